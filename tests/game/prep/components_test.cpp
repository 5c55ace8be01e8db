// The preparation scenes' components on their own, in tiny scenes: which vehicle counts the
// snaps when ten stand in one scene, a part with no slot, the fueling scene without the
// persistent panels, the hints a second miss leaves behind, and the washing's first tool.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/prep/assembling_scene_manager.h"
#include "game/prep/drag_item.h"
#include "game/prep/fuel_scene_manager.h"
#include "game/prep/items_working.h"
#include "game/prep/scroll_view_item.h"
#include "game/prep/vehicle_fueling.h"
#include "game/prep/vehicle_items_controller.h"
#include "game/prep/washing_scene_manager.h"
#include "game/run_reset.h"

using namespace engine;

namespace preptest {
namespace {

class ComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameRunState();
        runtime_ = std::make_unique<Runtime>();
        rt().SetFrameTime(Time::fixedDeltaTime);
    }
    void TearDown() override { runtime_.reset(); }
    Runtime& rt() { return *runtime_; }
    void Open(std::function<void(Scene&)> build) {
        rt().RegisterScene("Tiny", [build](Scene& s) {
            s.Spawn("EventManager").Add<EventManager>();
            s.Spawn("PersistableSO").Add<PersistableSO>();
            build(s);
        });
        ASSERT_TRUE(rt().LoadSceneImmediate("Tiny")) << console.Joined();
        rt().Step();
    }
    void Seconds(float s) { rt().StepSeconds(s); }
    LogCapture console;

  private:
    std::unique_ptr<Runtime> runtime_;
};

// Ten vehicles of two slots each, the assembling manager showing level 3; the manager made
// before the vehicles or after them (so the vehicles start before or after it hides them).
class TenVehicles : public ComponentsTest, public ::testing::WithParamInterface<bool> {
  protected:
    void Build(Scene& s) {
        const bool managerFirst = GetParam();
        Ref<AssemblingSceneManager> manager;
        if (managerFirst) manager = s.Spawn("AssemblingSceneManager").Add<AssemblingSceneManager>();
        std::vector<Ref<GameObject>> cranes, rows;
        for (int i = 0; i < 10; ++i) {
            auto vehicle = s.Spawn("Cranes" + std::to_string(i));
            auto slots = vehicle.Add<VehicleItemsController>();
            for (int j = 0; j < 2; ++j)
                slots->Items.push_back(vehicle.Child("Slot" + std::to_string(j))
                                           .Sprite(art::Wheel(), SortingLayer::VehicleBody)
                                           .transform());
            controllers.push_back(slots);
            cranes.push_back(vehicle);
            rows.push_back(s.Spawn("Row" + std::to_string(i)));
        }
        if (!managerFirst)
            manager = s.Spawn("AssemblingSceneManager").Add<AssemblingSceneManager>();
        manager->Cranes = cranes;
        manager->AssemblingScenesItems = rows;
    }
    std::vector<Ref<VehicleItemsController>> controllers;
};

TEST_P(TenVehicles, OnlyTheShownVehicleCountsTheSnapsAndIsCompleteOnce) {
    Singleton::SelectedLevel = 3;
    Open([this](Scene& s) { Build(s); });
    int completed = 0;
    EventManager::Instance->OnTruckAssemblyCompleted.AddListener([&] { ++completed; });
    EXPECT_EQ(VehicleItemsController::Instance.get(), controllers[3].get());
    EventManager::Instance->OnItemAssemble.Invoke(0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(controllers[3]->LevelCompleteCount, 1);
    for (int i = 0; i < 10; ++i)
        if (i != 3) EXPECT_EQ(controllers[i]->LevelCompleteCount, 2) << "hidden vehicle " << i;
    EventManager::Instance->OnItemAssemble.Invoke(1);
    EXPECT_EQ(completed, 1);
    EventManager::Instance->OnItemAssemble.Invoke(1);
    EXPECT_EQ(completed, 1) << "a stray snap after the last completes nothing again";
    EXPECT_EQ(console.Count("Assembling Truck Completed!"), 1);
}

INSTANTIATE_TEST_SUITE_P(ManagerFirstOrLast, TenVehicles, ::testing::Bool());

// A part with no slot on the vehicle (a scene set-up slip) picks no slot; its miss must not
// undo the part placed before it.
TEST_F(ComponentsTest, APartWithoutASlotLeavesThePlacedPartsAlone) {
    Ref<VehicleItemsController> slots;
    Ref<GameObject> wheelPart, strayPart;
    Open([&](Scene& s) {
        auto vehicle = s.Spawn("Vehicle");
        slots = vehicle.Add<VehicleItemsController>();
        slots->Items = {
            vehicle.Child("Slot0").Sprite(art::Rock(), SortingLayer::VehicleBody).transform()};
        auto canvas = SpawnCanvas(s, "Canvas");
        wheelPart = canvas.Child("Part0").Anchor({0.5f, 0.5f}, {}, {100, 100}).Image(art::Wheel());
        wheelPart->AddComponent<ScrollViewItem>()->Item = 0;
        strayPart = canvas.Child("Part7").Anchor({0.5f, 0.5f}, {}, {100, 100}).Image(art::Tree());
        strayPart->AddComponent<ScrollViewItem>()->Item = 7;
    });
    auto slot = slots->Items[0]->GetComponent<SpriteRenderer>();
    // Part 0 picked and snapped.
    EventSystem::current()->SetSelectedGameObject(wheelPart);
    slots->AssembleItemIndicator();
    slot->sprite = &art::Wheel();
    EventManager::Instance->OnItemAssemble.Invoke(0);
    slots->StopAllTweens(false);
    // The stray part picked and dropped anywhere.
    EventSystem::current()->SetSelectedGameObject(strayPart);
    slots->AssembleItemIndicator();
    slots->StopAllTweens(false);
    EXPECT_EQ(slot->sprite, &art::Wheel()) << "the placed wheel stays";
    EXPECT_EQ(rt().device().vibrations, 0);
}

// The fueling scene opened without the persistent objects (no sound manager, no shared
// panels): the whole fill runs and completes once.
TEST_F(ComponentsTest, FuelingRunsWithoutTheSoundManagerOrTheSharedPanels) {
    Ref<FuelSceneManager> manager;
    Open([&](Scene& s) {
        manager = s.Spawn("FuelSceneManager").Add<FuelSceneManager>();
        auto pump = s.Spawn("PumpGroup").Child("PetrolPump").Circle(0.5f);
        manager->PetrolPump = pump;
        auto vehicle = s.Spawn("Cranes0").At(2, 0);
        vehicle.Add<VehicleFueling>()->StartPos = {-10, 0, 0};
        vehicle.Child("Indicator");
        manager->Cranes = {vehicle.transform()};
    });
    int filled = 0;
    EventManager::Instance->OnLevelCompleted.AddListener([&] { ++filled; });
    EventManager::Instance->OnNativeAdShow.Invoke();
    EventManager::Instance->OnLoadingComplete.Invoke();
    Seconds(4);
    EXPECT_NEAR(manager->selectedVehicle->position().x, 2, 1e-4f) << "driven up to the pump";
    manager->PetrolWorking(nullptr);
    for (int stroke = 0; stroke < 4; ++stroke) {
        manager->FillPetrol();
        manager->FillPetrol();  // during the stroke: ignored
        Seconds(2.4f);
    }
    EXPECT_EQ(manager->petrolcount, 8);
    EXPECT_EQ(filled, 1);
    for (const LogLine& line : console.lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.Text();
}

// Two misses in a row: the pick-up after them cancels every hint still to come.
TEST_F(ComponentsTest, APickUpAfterTwoMissesCancelsEveryHintStillToCome) {
    Ref<FuelSceneManager> manager;
    Open([&](Scene& s) {
        manager = s.Spawn("FuelSceneManager").Add<FuelSceneManager>();
        manager->PetrolGunIndicator = s.Spawn("PetrolGunIndicator").Active(false);
        auto vehicle = s.Spawn("Cranes0");
        vehicle.Add<VehicleFueling>();
        vehicle.Child("Indicator");
        manager->Cranes = {vehicle.transform()};
    });
    EventManager::Instance->OnLoadingComplete.Invoke();
    manager->StartIndicator(3);
    Seconds(1);
    manager->StartIndicator(3);
    manager->HideIndicator();
    Seconds(6);
    EXPECT_FALSE(manager->PetrolGunIndicator->activeSelf());
}

// Whichever tool the strip starts with stays at its place when the loading ends.
TEST_F(ComponentsTest, TheStripsFirstToolStaysWhenTheLoadingHidesTheOthers) {
    Ref<WashingSceneManager> manager;
    Open([&](Scene& s) {
        manager = s.Spawn("WashingSceneManager").Add<WashingSceneManager>();
        int tool = 0;
        for (auto field :
             {&WashingSceneManager::PaintGun, &WashingSceneManager::Buff,
              &WashingSceneManager::Blur, &WashingSceneManager::Sponge, &WashingSceneManager::Cream,
              &WashingSceneManager::Brush, &WashingSceneManager::WaterGun})
            (*manager).*field = s.Spawn("Tool" + std::to_string(tool++));
        auto canvas = SpawnCanvas(s, "Canvas");
        for (WashingItems item : {WashingItems::Sponge, WashingItems::Blur}) {
            auto icon = canvas.Child("Icon" + std::to_string(static_cast<int>(item)));
            icon.Add<WashingSceneItems>()->Item = item;
            manager->ScrollViewItems.push_back(icon);
        }
    });
    EventManager::Instance->OnLoadingComplete.Invoke();
    EXPECT_TRUE(manager->Sponge->activeSelf());
    EXPECT_FALSE(manager->Blur->activeSelf());
    EXPECT_FALSE(manager->WaterGun->activeSelf());
}

}  // namespace
}  // namespace preptest
