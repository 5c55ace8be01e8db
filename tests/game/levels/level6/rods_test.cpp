// The rod work of level 6: the hint when the truck reaches the cage, the drag of each rod
// from the truck into the open slot, misses, and the end of the rods in both stages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"
#include "game/levels/level6/drag_controller.h"
#include "game/levels/level6/drag_indicator.h"
#include "game/levels/level6/level6_manager.h"
#include "game/levels/level6/rod.h"
#include "tests/game/levels/level_unit_fixture.h"

using namespace engine;

namespace {

// Plays the rod work with simulated touches on a hand-built scene holding the truck, its rods, the
// cage slots and the stop area. The truck must first be driven into the stop area, where
// DragIndicator notices it and shows the hand; only then does a press on TruckCollider take a rod.
// DragController hides that rod, shows the single DraggedItem under the finger and offers the next
// slot, and Rod on the DraggedItem counts the landings. A miss undoes the press, and the last
// landing hands the truck back to the arrows. Tests therefore call Open, then DriveToTheCage, then
// drag.
constexpr float kCageStop = -2;  // where the truck meets the cage's stop area

class RodsTest : public levelstest::LevelUnitTest {
  protected:
    void Open(int stage) {
        Build("Level6", stage, [this](Scene& s) { Spawn(s); });
    }

    void Spawn(Scene& s) {
        auto managerObject = s.Spawn("Level6Manager");
        manager = managerObject.Add<Level6Manager>();
        manager->Left = Control(s, "Left", true);
        manager->Right = Control(s, "Right", true);
        manager->particle = s.Spawn("particle").Add<ParticleSystem>();

        auto truck = SpawnVehicle(s, "crane5", -6, 20).Box({2, 1});
        manager->Truck = truck.transform();
        controller->Vehicle = truck.transform();
        controller->StartPoint = -6;

        auto area = s.Spawn("TruckCollider").At(-6, -2.5f).Box({3, 1});
        drag = area.Add<DragController>();
        // The plane z = 0: it passes through the origin with its normal along z.
        drag->dragPlane = Plane({0, 0, -1}, Vector3{0, 0, 0});
        for (int i = 0; i < Rod::kBuildingRods; ++i)
            drag->Rods.push_back(truck.Child("Rods" + std::to_string(i)));
        // Hidden at the start while `Rods` are shown, so in the House stage the code under test
        // has to swap the two sets.
        for (int i = 0; i < Rod::kHouseRods; ++i)
            drag->ExtraRods.push_back(truck.Child("ExtraRods" + std::to_string(i)).Active(false));
        // Slots are 0.4 wide and 0.45 apart, so neighbours in a row do not overlap. The Building
        // row runs from x = 0 to 4.5 at height 2, the House row from x = -3 to 4.2 at height 3.5.
        for (int i = 0; i < Rod::kBuildingRods; ++i)
            drag->CageRods.push_back(Slot(s, "CageRods" + std::to_string(i), 0.45f * i, 2));
        for (int i = 0; i < Rod::kHouseRods; ++i)
            drag->CageRodsHouse.push_back(
                Slot(s, "CageRodsHouse" + std::to_string(i), 0.45f * i - 3, 3.5f));

        // One object serves for every rod and is hidden between drags; the count of landed rods
        // lives on its Rod component and is read through `rodCounter`.
        auto rod = s.Spawn("DraggedItem").Box({0.3f, 0.3f}).Trigger();
        rodCounter = rod.Add<Rod>();
        rod.Active(false);
        drag->DraggedItem = rod.transform();

        auto stop = s.Spawn("CageStop").At(kCageStop, 0).Box({1, 1}).Trigger();
        hint = stop.Add<DragIndicator>();
        hint->Left = manager->Left;
        hint->Right = manager->Right;
        hint->TruckCollider = area.Get<BoxCollider2D>();
        hint->Indicator = s.Spawn("Indicator").At(-6, -1).Active(false).transform();
        hint->pos = {2, 2, 0};
    }

    // The sprite's alpha shows the state of a slot: 0 while empty, 0.5 while offered to the rod
    // being dragged, and 1 once filled.
    ObjectBuilder Slot(Scene& s, const std::string& name, float x, float y) {
        auto slot = s.Spawn(name).At(x, y).Tag("rod").Box({0.4f, 1.5f});
        slot.Add<SpriteRenderer>()->color = Color(1, 1, 1, 0);
        return slot;
    }

    // The truck driven to the cage, as a child holding the forward arrow would.
    void DriveToTheCage() {
        controller->MoveForward();
        // The limit of 500 steps turns a truck that never arrives into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 500 && !hint->isTrigger; ++i) Steps(1);
        ASSERT_TRUE(hint->isTrigger) << "the truck never reached the cage";
    }

    // True means only that the gesture was carried out, not that a rod landed; `rodCounter` tells
    // that.
    bool DragRodTo(const std::string& slot) {
        return player->Drag(ScriptTarget::Named("TruckCollider"), ScriptTarget::Named(slot), 0.5f);
    }

    Ref<Level6Manager> manager;
    Ref<DragController> drag;
    Ref<DragIndicator> hint;
    Ref<Rod> rodCounter;
};

TEST_F(RodsTest, TheTruckStopsAtTheCageAndTheHandShowsUntilTheFirstPress) {
    Open(0);
    // Before the truck is there the rods cannot be touched.
    ASSERT_TRUE(player->Press(ScriptTarget::Named("CageStop")));
    ASSERT_TRUE(player->Release());
    // The centre of TruckCollider, given as a world point, so the press is refused because the
    // truck has not arrived and not because it missed.
    ASSERT_TRUE(player->Tap(ScriptTarget::World(-6, -2.5f)));
    EXPECT_FALSE(drag->isDragged);
    EXPECT_FALSE(Shown(drag->DraggedItem));

    DriveToTheCage();
    EXPECT_FALSE(controller->isRight);
    EXPECT_FALSE(Shown(manager->Left));
    EXPECT_FALSE(Shown(manager->Right));
    ASSERT_TRUE(Shown(hint->Indicator));
    Seconds(0.5f);
    const Vector3 halfway = hint->Indicator->localPosition();
    // The hand travels from x = -6 to the hint's `pos` at x = 2. After half a second it must be
    // more than one unit away from both ends, between -5 and 1, which shows that it glides and
    // does not jump.
    EXPECT_GT(halfway.x, -6 + 1);
    EXPECT_LT(halfway.x, 2 - 1);

    ASSERT_TRUE(player->Press(ScriptTarget::Named("TruckCollider")));
    EXPECT_FALSE(Shown(hint->Indicator));
    ASSERT_TRUE(player->Release());

    // The truck leaving the stop area and coming back shows nothing again.
    manager->Truck->SetPosition({-5, 0, 0});
    // Frames must pass at each place for the exit and the new entry to be noticed. At x = -5 the
    // truck's box reaches to -4, well clear of the stop area that starts at -2.5.
    Steps(2);
    manager->Truck->SetPosition({kCageStop, 0, 0});
    Steps(2);
    EXPECT_FALSE(Shown(hint->Indicator));
}

TEST_F(RodsTest, AMissPutsTheRodBackAndHidesTheSlotAgain) {
    Open(0);
    EXPECT_FALSE(Input::multiTouchEnabled()) << "a second finger must not take a rod";
    DriveToTheCage();
    // Kept to show that a miss also restores the slot's scale, not just its alpha.
    const Vector3 slotScale = drag->CageRods[0]->transform()->localScale();

    ASSERT_TRUE(player->Press(ScriptTarget::Named("TruckCollider")));
    EXPECT_FALSE(Shown(drag->Rods[0]));
    EXPECT_TRUE(Shown(drag->DraggedItem));
    EXPECT_FLOAT_EQ(Alpha(drag->CageRods[0]), 0.5f);
    // Well below both rows of slots, whose lowest edge is at y = 1.25, so the rod touches none of
    // them.
    ASSERT_TRUE(player->MoveTo(ScriptTarget::World(0, -3), 0.5f));
    ASSERT_TRUE(player->Release());

    EXPECT_TRUE(Playing("ItemMiss"));
    EXPECT_TRUE(Shown(drag->Rods[0]));
    EXPECT_FALSE(Shown(drag->DraggedItem));
    EXPECT_FLOAT_EQ(Alpha(drag->CageRods[0]), 0);
    const Vector3 after = drag->CageRods[0]->transform()->localScale();
    EXPECT_FLOAT_EQ(after.x, slotScale.x);
    EXPECT_FLOAT_EQ(after.y, slotScale.y);
    EXPECT_EQ(drag->ironRods.size(), 11u);
    EXPECT_EQ(drag->CageRods.size(), 11u);
    EXPECT_EQ(rodCounter->levelcompleteCount, 0);

    // The same slot is offered at the next press and takes the rod.
    const Ref<GameObject> slot = drag->CageRods[0];
    // `slot` had to be fetched before this drag: a landing removes the slot from CageRods, and
    // index 0 then means the next one.
    ASSERT_TRUE(DragRodTo("CageRods0"));
    EXPECT_FLOAT_EQ(Alpha(slot), 1) << "the rod is drawn in the cage";
    EXPECT_FALSE(slot->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(rodCounter->levelcompleteCount, 1);
    EXPECT_EQ(drag->ironRods.size(), 10u);
    EXPECT_EQ(drag->CageRods.size(), 10u);
}

TEST_F(RodsTest, ANewRodStartsUnderTheFingerNotWhereTheLastOneWasLetGo) {
    Open(0);
    DriveToTheCage();
    ASSERT_TRUE(DragRodTo("CageRods0"));
    ASSERT_EQ(rodCounter->levelcompleteCount, 1);
    // The next slot lies right where the last rod went: a tap on the truck must not fill it.
    drag->CageRods[0]->transform()->SetPosition(drag->DraggedItem->position());
    // DraggedItem is reused and keeps its last position while hidden. If it were shown before
    // being moved to the finger, it would overlap the slot placed there and count a second rod.
    ASSERT_TRUE(player->Tap(ScriptTarget::Named("TruckCollider")));
    EXPECT_EQ(rodCounter->levelcompleteCount, 1);
    EXPECT_TRUE(Playing("ItemMiss"));
}

// The rod arrives in a single frame and the finger lifts right after it, so landing and release
// nearly coincide. The landing has to win: one rod counted, one slot gone from the list, and no
// miss sound.
TEST_F(RodsTest, AFingerLiftedTheMomentTheRodReachesTheSlotLeavesItThere) {
    Open(0);
    DriveToTheCage();
    ASSERT_TRUE(player->Press(ScriptTarget::Named("TruckCollider")));
    ASSERT_TRUE(player->MoveTo(ScriptTarget::Named("CageRods0"), 0));  // one frame
    ASSERT_TRUE(player->Release());
    EXPECT_EQ(rodCounter->levelcompleteCount, 1);
    EXPECT_EQ(drag->CageRods.size(), 10u);
    EXPECT_FALSE(Playing("ItemMiss"));
}

// `slot` is a name prefix: for the House stage the drags go to CageRodsHouse0 up to
// CageRodsHouse16. The counts are written out as numbers, so changing the constants in Rod without
// this table fails the size check.
struct StageRods {
    int stage;
    int rods;
    const char* slot;
};

class RodsInEachStage : public RodsTest, public ::testing::WithParamInterface<StageRods> {};

TEST_P(RodsInEachStage, TheLastRodLetsTheTruckOutAndTheEmptyTruckTakesNoMorePresses) {
    const StageRods p = GetParam();
    Open(p.stage);
    // These lists keep all their entries, so index i stays the same rod throughout; `ironRods` is
    // the one that shrinks with each landing.
    const auto& truckRods = p.stage == 0 ? drag->Rods : drag->ExtraRods;
    const auto& otherRods = p.stage == 0 ? drag->ExtraRods : drag->Rods;
    for (const auto& rod : truckRods) EXPECT_TRUE(Shown(rod));
    for (const auto& rod : otherRods) EXPECT_FALSE(Shown(rod));
    // CageRods holds the open slots of the current stage: in the House stage it has 17 entries
    // after the start, although Spawn put 11 into it.
    ASSERT_EQ(static_cast<int>(drag->CageRods.size()), p.rods);
    DriveToTheCage();

    for (int i = 0; i < p.rods; ++i) {
        // Checked ahead of each drag, the last one included, so the truck cannot have been let out
        // one rod too early.
        EXPECT_FALSE(controller->TakeVehicleOut) << "before rod " << i;
        ASSERT_TRUE(DragRodTo(p.slot + std::to_string(i)));
        ASSERT_EQ(rodCounter->levelcompleteCount, i + 1);
        EXPECT_FALSE(Shown(truckRods[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);
    EXPECT_FLOAT_EQ(manager->Truck->GetComponent<Vehicle>()->EndPoint, 60);
    EXPECT_TRUE(Shown(manager->Left));
    EXPECT_TRUE(Shown(manager->Right));
    EXPECT_TRUE(Playing("WashItemWorkingComplete"));
    EXPECT_TRUE(drag->ironRods.empty());
    EXPECT_TRUE(drag->CageRods.empty());

    // Presses on the empty truck: nothing to take, nothing to let go.
    ASSERT_TRUE(player->Press(ScriptTarget::Named("TruckCollider")));
    EXPECT_FALSE(drag->isDragged);
    EXPECT_FALSE(Shown(drag->DraggedItem));
    ASSERT_TRUE(player->Release());
    ASSERT_TRUE(player->Tap(ScriptTarget::Named("TruckCollider")));
    EXPECT_EQ(rodCounter->levelcompleteCount, p.rods);
}

INSTANTIATE_TEST_SUITE_P(Stages, RodsInEachStage,
                         ::testing::Values(StageRods{0, 11, "CageRods"},
                                           StageRods{1, 17, "CageRodsHouse"}),
                         [](const auto& info) {
                             return std::string(info.param.stage == 0 ? "Building" : "House");
                         });

}  // namespace
