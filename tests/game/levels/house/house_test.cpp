// The house level through real input (the crane to the truck, the steps, the drive out),
// and its small components in scenes of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/particle_system.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "engine/ui_event_trigger.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/house/build_house_scene_manager.h"
#include "game/levels/house/building_scene_manager.h"
#include "game/levels/house/detect_house_items_truck.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/house/house_item.h"
#include "game/levels/site/work_site.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"
#include "tests/game/levels/building/levels_fixture.h"

using namespace engine;

namespace levelstest {
namespace {

// The tests of the full level open the real scene and drive it with the child's input; those of
// single components build a small scene with OpenBuilt and fill in just the references they need.
// In the full level the crane has to reach the truck first, since the tap on truckClick opens the
// list of steps only after that.
class HouseTest : public LevelsTest {
  protected:
    void OpenHouse() { OpenLevel("HouseConstruction", 1, 7); }
    // Holds the right arrow until the tap hint shows, with a limit of 40. If the crane never
    // arrives, FAIL ends this helper only, and the test goes on to its next check.
    void DriveToTheTruck() {
        try {
            worksite::HoldUntil(
                *child, "Right", "the hint on the truck",
                [&] { return child->Sees("TapIndicator"); }, 40);
        } catch (const PlaybookStuck& stuck) {
            FAIL() << stuck.waitedFor();
        }
    }
    // A missing object, or one without a Button, gives false instead of a null access, so a
    // misspelt name also reads as not pressable.
    static bool Pressable(const std::string& name) {
        auto object = GameObject::Find(name);
        auto button = object ? object->GetComponent<Button>() : nullptr;
        return button && button->IsInteractable();
    }
};

TEST_F(HouseTest, TheChildBuildsTheHouseAndDrivesTheCraneAwayToTheWashing) {
    OpenHouse();
    EXPECT_FALSE(IsShown("Scrollview"));
    DriveToTheTruck();
    EXPECT_FALSE(IsShown("Right")) << "the crane stops at the truck";
    ASSERT_TRUE(Tap("truckClick"));
    EXPECT_TRUE(IsShown("Scrollview"));
    EXPECT_FALSE(IsShown("TapIndicator"));
    for (int i = 0; i < 10; ++i) {
        const std::string step = "Buttons" + std::to_string(i);
        // A step opens 2 s after the press before it, so the limit of 3 s leaves some room and
        // still catches a step that never opens. The checks after the tap have no wait of their
        // own: button and load must go with the press.
        ASSERT_TRUE(WaitFor([&] { return child->CanPress(step); }, 3, step));
        ASSERT_TRUE(Tap(step));
        EXPECT_FALSE(IsShown(step)) << "a pressed step goes at once";
        EXPECT_FALSE(IsShown("TruckItems" + std::to_string(i))) << "and its load leaves the truck";
    }
    EXPECT_FALSE(IsShown("Scrollview")) << "the list closes after the last step";
    // The last opening step brings back the last button's trigger; the button stays hidden.
    player().Wait(2.2f);
    // If Scrollview can be found, the list is open again, and the null makes the ASSERT below
    // fail. Otherwise the scene's own lookup is used, because it also reaches Buttons9 while that
    // is hidden.
    auto last =
        GameObject::Find("Scrollview") ? nullptr : rt().activeScene()->FindObject("Buttons9");
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->activeSelf());
    EXPECT_TRUE(last->GetComponent<EventTrigger>()->enabled());
    // Every piece has come to its place and the house is back at its size.
    player().Wait(3);
    // The first piece stands for its whole group. Its position must equal the Pos kept in its
    // HouseItem exactly, while the scale may differ by 0.0001, so a piece still on its way fails
    // here.
    for (const char* group :
         {"Base", "Bricks", "FrontStructure", "BackStructure", "BackFull", "Tops",
          "FrontWoodPanels", "Hut", "HutWoods", "HutTop", "Windows", "Decoration"}) {
        auto piece = GameObject::Find(std::string("House/") + group + "0");
        ASSERT_TRUE(piece) << group;
        auto item = piece->GetComponent<HouseItem>();
        EXPECT_EQ(piece->transform()->localPosition(), item->Pos) << group;
        EXPECT_NEAR(piece->transform()->localScale().x, item->Scale.x, 1e-4f) << group;
    }
    // The house rests at a scale of 1.3, not 1. Bounces that did not come all the way back would
    // show here.
    EXPECT_NEAR(GameObject::Find("House")->transform()->localScale().x, 1.3f, 1e-4f);
    EXPECT_EQ(VehicleController::Instance->Vehicle->GetComponent<Vehicle>()->EndPoint, 24.96f);
    ASSERT_TRUE(WaitFor([&] { return child->CanPress("Right"); }, 3, "the drive arrows back"));
    // The press stays down through the wait, because the arrow's own disappearance marks the end
    // of the drive. The save is checked right after that, before the time to the washing has run
    // out.
    ASSERT_TRUE(player().Press(ScriptTarget::Named("Right")));
    ASSERT_TRUE(WaitFor([] { return !IsShown("Right"); }, 30, "the crane out of the picture"));
    player().Release();
    EXPECT_TRUE(SavedProgress().HouseStatus.Get(7)) << "saved as the crane leaves";
    player().Wait(1.5f);
    EXPECT_EQ(ActiveSceneName(), "HouseConstruction") << "the washing comes 2 s after";
    // By now 1.5 s have passed and up to 1 s more is allowed, so the washing has to open between
    // 1.5 and 2.5 s after the drive.
    ASSERT_TRUE(WaitForScene("WashScene", 1));
    EXPECT_TRUE(Reported("User/House-Level8/Completed"));
}

TEST_F(HouseTest, ThePlaybookBuildsTheHouse) {
    OpenHouse();
    Play(PlayHouseConstruction);
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(SavedProgress().HouseStatus.Get(7));
}

// Buttons1 is looked at 1 s after the press and again 1.1 s later, 2.1 s in all and just past the
// delay. The early tap in between must neither use up the step nor put off its opening.
TEST_F(HouseTest, TheNextStepOpensTwoSecondsAfterAPress) {
    OpenHouse();
    DriveToTheTruck();
    ASSERT_TRUE(Tap("truckClick"));
    EXPECT_FALSE(Pressable("Buttons1"));
    ASSERT_TRUE(Tap("Buttons0"));
    player().Wait(1);
    EXPECT_FALSE(Pressable("Buttons1")) << "not before its 2 s";
    ASSERT_TRUE(player().Tap(ScriptTarget::Named("Buttons1")));
    EXPECT_TRUE(IsShown("Buttons1")) << "a tap too early does nothing";
    EXPECT_TRUE(IsShown("TruckItems1"));
    player().Wait(1.1f);
    EXPECT_TRUE(Pressable("Buttons1"));
    ASSERT_TRUE(Tap("Buttons1"));
    EXPECT_FALSE(IsShown("Buttons1"));
}

TEST_F(HouseTest, ATapOnTheTruckBeforeTheCraneIsThereOpensNothing) {
    OpenHouse();
    // The loading overlay has to be gone first, or part of the 2.6 s hold could be lost and the
    // crane would stop somewhere else.
    player().Wait(2.5f);
    ASSERT_TRUE(Hold("Right", 2.6f));  // the truck comes into view, the crane not yet at it
    EXPECT_FALSE(IsShown("TapIndicator"));
    // Taps a point in the world instead of a named object, so what the tap meets is whatever the
    // scene has there. The hint still hidden above shows that the crane has not been detected yet.
    ASSERT_TRUE(player().Tap(ScriptTarget::World(15.5f, -1.0f)));  // the truck's load
    player().Wait(0.3f);
    EXPECT_FALSE(IsShown("Scrollview"));
}

// ---- the components on their own

TEST_F(HouseTest, OnlyTheCraneNamedCrane5OpensTheTruck) {
    Ref<GameObject> other, crane, hint, tap;
    OpenBuilt("HouseConstruction", [&](Scene& s) {
        s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>();
        hint = s.Spawn("TapIndicator").Active(false);
        // The truck's collider starts disabled and the hint hidden, so the checks at the end can
        // tell that the detector switched both on.
        tap = s.Spawn("Truck").At(6, 0).Box({2, 2});
        tap->GetComponent<BoxCollider2D>()->SetEnabled(false);
        auto detector = s.Spawn("Detector").Box({1, 1}).Trigger().Add<DetectHouseItemsTruck>();
        detector->TapIndicator = hint;
        detector->truckClick = tap->GetComponent<BoxCollider2D>();
        // Both machines start clear of the detector's box, which reaches 0.5 from the origin each
        // way: crane6 at x = -5 and crane5 at (5, 5). Each is then moved in by itself, so the
        // effect can be put down to one name.
        other = s.Spawn("crane6").At(-5, 0).Box({1, 1});
        crane = s.Spawn("crane5").At(5, 5).Box({1, 1});
    });
    other->transform()->SetPosition({0, 0, 0});
    player().Frame(3);
    EXPECT_FALSE(hint->activeSelf()) << "another machine does not count";
    EXPECT_TRUE(IsShown("Detector"));
    // Centred at y = 0.2, the crane's box runs from -0.3 to 0.7 and overlaps the detector's -0.5
    // to 0.5. The frames after the move give the overlap time to be noticed.
    crane->transform()->SetPosition({0, 0.2f, 0});
    player().Frame(3);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(tap->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(IsShown("Detector")) << "it acts once";
}

// A group flown in one by one bounces the house once per piece (two quick loops each).
TEST_F(HouseTest, EachPieceOfAOneByOneGroupBouncesTheHouse) {
    Ref<BuildHouseSceneManager> manager;
    Ref<Transform> house;
    OpenBuilt("HouseConstruction", [&](Scene& s) {
        s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>();
        auto root = s.Spawn("House").Scale(1.3f);
        house = root;
        manager = s.Spawn("BuildHouseSceneManager").Add<BuildHouseSceneManager>();
        manager->House = house;
        manager->StartPos = root.Child("StartPos").At(6, 2);
        for (int i = 0; i < 5; ++i) {
            // The five pieces get x = -2, -1, 0, 1 and 2 under the house and start hidden, to be
            // flown in by the manager.
            auto piece =
                root.Child("FrontWoodPanels" + std::to_string(i)).At(-2.f + i, 1).Active(false);
            piece.Add<HouseItem>();
            manager->FrontWoodPanels.push_back(piece);
        }
        auto button = SpawnCanvas(s, "Canvas")
                          .Child("Buttons0")
                          .Anchor({0.5f, 0.5f}, {0, 0}, {100, 100})
                          .Panel(Color::white());
        button.Button([] {});
        manager->Buttons.push_back(button.Get<Button>());
    });
    int bounces = 0;
    bool up = false;
    // Calls the step directly with its button's object in place of a tap; the button's own action
    // is empty, so nothing else can start the group.
    manager->SetFrontwood(manager->Buttons[0]->gameObject());
    for (int f = 0; f < 240; ++f) {
        player().Frame();
        // Counts rising edges: a bounce is added only when the scale passes 1.36 after a frame at
        // or below it. Scales of 1.30, 1.37, 1.40, 1.35 and 1.38 would count as two, however many
        // frames each bounce stays high.
        const bool high = house->localScale().x > 1.36f;
        if (high && !up) ++bounces;
        up = high;
    }
    EXPECT_EQ(bounces, 10) << "five pieces, each bouncing the house twice over";
    // The 240 frames have to cover the settling too, as the pieces must now be exactly at their
    // Pos and the house back at 1.3.
    for (const auto& piece : manager->FrontWoodPanels)
        EXPECT_EQ(piece->localPosition(), piece->GetComponent<HouseItem>()->Pos);
    EXPECT_NEAR(house->localScale().x, 1.3f, 1e-4f);
}

TEST_F(HouseTest, TheStageDressingChangesOnlyTheHouseStage) {
    for (int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        Ref<SpriteRenderer> background;
        Ref<GameObject> foreground;
        // The check below compares addresses, so the manager has to put this very sprite on the
        // background, not one that looks the same.
        const Sprite* houseSky = &art::Get("HousePlot");
        OpenBuilt(
            "Level3",
            [&](Scene& s) {
                s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>();
                background = s.Spawn("Bg")
                                 .Sprite("Level8Fence", SortingLayer::Scenery)
                                 .Get<SpriteRenderer>();
                foreground = s.Spawn("Front").Sprite("Level8Cone", SortingLayer::Props);
                s.Spawn("BuildingSceneManager")
                    .With<BuildingSceneManager>([&](BuildingSceneManager& m) {
                        m.Bgs = {background};
                        m.Foregrounds = {foreground};
                        m.Bg = houseSky;
                    });
            },
            stage, 2);
        // Comparing with the stage tests both directions: stage 1 must take the HousePlot sprite
        // and hide the foreground, while stage 0 must keep Level8Fence and leave the foreground
        // shown.
        EXPECT_EQ(background->sprite == houseSky, stage == 1);
        EXPECT_EQ(foreground->activeSelf(), stage == 0);
    }
}

}  // namespace
}  // namespace levelstest
