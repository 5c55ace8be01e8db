// Level 7: the lifter aligned at the pile and at the mixer, the raise hint, the lifter
// backing out and the bag offered, the bag's drag, the pump's strokes, the change to the
// pouring and the end of the level.

#include <gtest/gtest.h>

#include <string>

#include "engine/collider2d.h"
#include "engine/particle_system.h"
#include "engine/sprite_renderer.h"
#include "game/levels/level7/cement_making_scene_manager.h"
#include "game/levels/level7/drag_cement.h"
#include "game/levels/level7/water_hand_pump.h"
#include "game/machines/stones_lifter.h"
#include "tests/game/levels/level_unit_fixture.h"

using namespace engine;

namespace {

using M = CementMakingSceneManager;

// The fixture builds a small Level7 scene by hand and drives it from two sides: machine events are
// raised on the hub, while the bag and the pump are worked by a scripted finger. OfferTheBag and
// MixTheCement form a chain, so a pump test first passes through the lifter's leaving and the
// bag's drop. The manager, bag and pump fields are filled while the scene is being built and stay
// readable for the checks.
class CementTest : public levelstest::LevelUnitTest {
  protected:
    void Open(int stage = 0, float lifterX = -10) {
        Build("Level7", stage, [this, lifterX](Scene& s) { Spawn(s, lifterX); });
    }

    // The references are wired here because Build runs the scene's first frame afterwards, and by
    // then the components need their fields.
    void Spawn(Scene& s, float lifterX) {
        auto managerObject = s.Spawn("CementMakingSceneManager");
        manager = managerObject.Add<M>();
        auto lifter = SpawnVehicle(s, "Crane2", lifterX, -6);
        manager->Crane2 = lifter.transform();
        manager->crane = lifter.Child("Gaurd2").Add<StonesLifter>();
        manager->CementLoader = SpawnVehicle(s, "CementLoader", 3, 30).transform();
        manager->FilledCementLoader = SpawnVehicle(s, "FilledCementLoader", -8, 20).transform();
        manager->CementScene = s.Spawn("CementScene");
        manager->CementFillScene = s.Spawn("CementFillScene").Active(false);
        manager->Left = Control(s, "Left", true);
        manager->Right = Control(s, "Right", true);
        manager->Joypad = Control(s, "Joypad", false);
        manager->Container = Control(s, "Container", false);
        // Container and its button are one object in this scene, so a single Shown check covers
        // both.
        manager->ContainerButton = manager->Container;
        manager->FillButton = Control(s, "FillButton", false);
        manager->mudtapupIndicator = Control(s, "mudtapupIndicator", false);
        manager->mudtapdownIndicator = Control(s, "mudtapdownIndicator", false);
        manager->Camera = camera;
        manager->HandpumpIndicator = s.Spawn("HandpumpIndicator").Active(false);
        manager->CementIndicator = s.Spawn("CementIndicator").At(-4, 0).Active(false).transform();
        manager->Indicator = s.Spawn("Indicator").At(-3, 2);
        manager->Indicator1 = s.Spawn("Indicator1").At(3, 2);
        // The index into Digs is the stage number: 0 for Building, 1 for House.
        manager->Digs = {s.Spawn("Digs0"), s.Spawn("Digs1")};
        manager->particle = s.Spawn("particle").Add<ParticleSystem>();
        manager->LevelCompletedParticle = s.Spawn("LevelCompletedParticle").Add<ParticleSystem>();
        manager->Level7 = managerObject.Clip("UnlockItem");

        // The mixer's hopper, the bag and the pump.
        s.Spawn("crane10").At(3, 1).Box({1.4f, 1.2f}).Trigger();
        auto bag = s.Spawn("Cement").At(-5, -2).Box({0.9f, 1.1f}).Trigger();
        bag.Add<SpriteRenderer>();
        cement = bag.Add<DragCement>();
        // The plane z = 0 faces the camera and holds the bag, so a finger position on the screen
        // maps to a point at the bag's own depth.
        cement->dragPlane = Plane({0, 0, -1}, Vector3{0, 0, 0});
        // The resting place lies inside the hopper's box, which spans x 2.3 to 3.7 and y 0.4 to
        // 1.6.
        cement->Pos = {3, 1.2f, 0};
        cement->Buff = bag.Clip("stoneSound");
        cement->CementParticle = s.Spawn("CementParticle").At(3, 1).Add<ParticleSystem>();
        manager->Cement = bag.transform();
        auto handle = s.Spawn("HandPump").At(5, -2).Box({1.8f, 1.0f});
        pump = handle.Add<WaterHandPump>();
        pump->PumpSound = handle.Clip("ItemPick");
        pump->LiquidSound = handle.Clip("LiftUpSound");
        pump->WaterParticle = s.Spawn("WaterParticle").Add<ParticleSystem>();
        // The manager holds the pump's collider, not its object, so enabled() on it tells whether
        // the pump is open to presses.
        manager->HandPump = handle.Get<BoxCollider2D>();
        // A control over the bag's place (the bag lies at screen (280, 216)).
        blocker = ObjectBuilder(canvas).Child("Blocker").Anchor({0, 0}, {280, 216}, {160, 160});
        blocker.Panel(Color::white()).Button([] {});
        // Hidden from the start, since it would otherwise take the presses meant for the bag in
        // the other tests.
        blocker.Active(false);

        // The controller begins with the lifter. Later it holds no vehicle once the lifter has
        // left, then CementLoader after the third stroke, and FilledCementLoader for the pouring.
        controller->Vehicle = lifter.transform();
        controller->StartPoint = lifterX;
    }

    EventManager& hub() { return *EventManager::Instance; }
    float LiftX() const { return manager->Crane2->position().x; }
    Vector3 BagAt() const { return manager->Cement->position(); }
    float HandleAngle() const { return pump->transform()->localEulerAngles().z; }

    // The lifter's job is done and it has backed out: the bag is offered.
    void OfferTheBag() {
        hub().OnItemWorkingCompleted.Invoke();
        Seconds(4.6f);  // backed out, and the camera back at the middle
        // A failed ASSERT in a helper leaves the helper alone, not the calling test, so the test
        // runs on and may report further failures that follow from this one.
        ASSERT_FALSE(Shown(manager->Crane2));
    }
    // The bag dropped on the mixer and mixed: the pump is offered.
    void MixTheCement() {
        OfferTheBag();
        // The bag floats one unit above the finger, so a finger at (3, 0.2) holds it at (3, 1.2),
        // which is both inside the hopper and equal to cement->Pos.
        ASSERT_TRUE(
            player->Drag(ScriptTarget::Named("Cement"), ScriptTarget::World(3, 0.2f), 0.5f));
        Seconds(4.1f);
        ASSERT_TRUE(Shown(manager->HandpumpIndicator));
    }

    Ref<M> manager;
    Ref<DragCement> cement;
    Ref<WaterHandPump> pump;
    ObjectBuilder blocker{nullptr};
};

// ---- the lifter

TEST_F(CementTest, TheLifterIsAlignedAtThePileAndAtTheMixer) {
    Open(0, -10);
    controller->AnimateVehicle = true;  // as the lifter sets it at the pile
    hub().OnCraneHitTarget.Invoke(-8);
    EXPECT_TRUE(Shown(manager->Container));
    EXPECT_FALSE(Shown(manager->Left) || Shown(manager->Right) || Shown(manager->Joypad));
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(LiftX(), M::kPileX);
    EXPECT_FALSE(controller->AnimateVehicle);

    // The lifter is put to the right of kMixerX and driven forward, so ending at kMixerX takes a
    // move back to the left.
    manager->Crane2->SetPosition({-7.1f, 0, 0});
    controller->MoveForward();
    hub().OnCraneHitDropTarget.Invoke();
    EXPECT_FALSE(controller->isRight);
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(LiftX(), M::kMixerX);
}

TEST_F(CementTest, ALifterAlreadyAtThePileIsGivenBackToTheArrowsAtOnce) {
    // Starting exactly at kPileX leaves no distance to cover, so the flag is checked straight
    // after the event with no time passing.
    Open(0, M::kPileX);
    controller->AnimateVehicle = true;
    hub().OnCraneHitTarget.Invoke(-8);
    EXPECT_TRUE(Shown(manager->Container));
    EXPECT_FALSE(controller->AnimateVehicle) << "nothing could be driven again";
}

// One row of the table: the first four fields set the scene up, and shown is what the first check
// expects. The second check works out its own expectation.
struct RaiseHint {
    bool loaded;
    float x;
    bool raisePressed;
    bool padShown;
    bool shown;
};

class RaiseHintTest : public CementTest, public ::testing::WithParamInterface<RaiseHint> {};

TEST_P(RaiseHintTest, ShownOnlyForALoadedLifterAtTheMixerWhoseArmTheChildHasNotRaised) {
    // ... and only while the pad it points at is there.
    const RaiseHint c = GetParam();
    Open(0, c.x);
    // The load is set directly on the lifter, which spares the test a whole digging run.
    manager->crane->isfullrot = c.loaded;
    manager->Joypad->SetActive(c.padShown);
    if (c.raisePressed) manager->UpPressed();
    Steps(2);
    EXPECT_EQ(Shown(manager->mudtapupIndicator), c.shown);
    // The next bucket action forgets the press.
    hub().OnCranePickItem.Invoke(false);
    Steps(2);
    // The press drops out of the condition here. The case with x -7.2 and raisePressed hides the
    // hint at first, then shows it after the event, because the lifter is loaded, at the mixer and
    // has its pad.
    EXPECT_EQ(Shown(manager->mudtapupIndicator), c.loaded && c.x >= M::kMixerX && c.padShown);
}

// The values -7.5 and -7.6 lie on either side of the mixer's limit. The rows at -7.2 are past it,
// so there the press, the load or the pad alone decides.
INSTANTIATE_TEST_SUITE_P(Cases, RaiseHintTest,
                         ::testing::Values(RaiseHint{true, -7.5f, false, true, true},
                                           RaiseHint{true, -6.9f, false, true, true},
                                           RaiseHint{true, -7.6f, false, true, false},
                                           RaiseHint{true, -7.2f, true, true, false},
                                           RaiseHint{false, -7.2f, false, true, false},
                                           RaiseHint{true, -7.2f, false, false, false}));

TEST_F(CementTest, TheShownPointersGoOneAtATime) {
    Open();
    hub().OnShowndicator.Invoke();
    EXPECT_FALSE(Shown(manager->Indicator));
    EXPECT_TRUE(Shown(manager->Indicator1));
    EXPECT_TRUE(Playing("ItemDrop"));
    // The event carries no argument, so which pointer goes next has to come from what the manager
    // has already done.
    hub().OnShowndicator.Invoke();
    EXPECT_FALSE(Shown(manager->Indicator1));
}

TEST_F(CementTest, TheLifterDoneBacksOutAndTheBagIsOffered) {
    Open(0, M::kMixerX);
    auto box = manager->Cement->GetComponent<BoxCollider2D>();
    EXPECT_FALSE(box->enabled()) << "the bag waits for the lifter";
    EXPECT_FALSE(manager->HandPump->enabled());
    // The camera is moved off the middle so that its return to x 0 can be seen.
    camera->SetPosition({-3, 0, -10});
    hub().OnItemWorkingCompleted.Invoke();
    EXPECT_FALSE(Shown(manager->Left));
    Seconds(0.6f);
    EXPECT_TRUE(manager->particle->isEmitting());
    // Times add up from the event: 0.6 s for the particles, 3.1 s for a lifter well on its way,
    // 4.2 s for it gone and the bag open, 4.8 s for the camera at the middle.
    Seconds(1.5f + 1);
    EXPECT_LT(LiftX(), M::kMixerX - 1) << "backing out";
    Seconds(1.1f);
    EXPECT_FALSE(Shown(manager->Crane2));
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(manager->Cement->GetComponent<SpriteRenderer>()->sortingOrder, 15);
    EXPECT_TRUE(Shown(manager->CementIndicator));
    // With no vehicle set, the arrows have nothing to drive while the bag and the pump are worked.
    EXPECT_FALSE(controller->Vehicle);
    Seconds(0.6f);
    EXPECT_NEAR(camera->position().x, 0, 1e-3f);
    Seconds(0.6f);  // nearly the end of the hand's slide
    // The hand started at (-4, 0) and slides towards the hopper. The tolerance of 0.1 allows for
    // the slide not being quite over.
    EXPECT_NEAR(manager->CementIndicator->position().x, 2.82f, 0.1f);
    EXPECT_NEAR(manager->CementIndicator->position().y, 1.78f, 0.1f);
}

TEST_F(CementTest, AHiddenLifterIgnoresTheJobDone) {
    Open();
    manager->Crane2->gameObject()->SetActive(false);
    hub().OnItemWorkingCompleted.Invoke();
    // A visible lifter is gone and the bag open by 4.2 s, so a closed bag after 4.5 s means the
    // event was ignored, not that the check came too early.
    Seconds(4.5f);
    EXPECT_FALSE(manager->Cement->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(Shown(manager->Left));
}

// ---- the bag

TEST_F(CementTest, ABagDroppedAnywhereButOnTheMixerGoesBack) {
    Open();
    OfferTheBag();
    const Vector3 start = BagAt();
    ASSERT_TRUE(player->Press(ScriptTarget::Named("Cement")));
    EXPECT_FALSE(Shown(manager->CementIndicator));
    // The bag hangs at (0, 1) here and reaches x 0.45, well short of the hopper's left edge at
    // 2.3.
    ASSERT_TRUE(player->MoveTo(ScriptTarget::World(0, 0), 0.4f));
    EXPECT_NEAR(BagAt().y, 1, 0.05f) << "the bag floats a unit above the finger";
    ASSERT_TRUE(player->Release());
    // The comparison is exact and follows the release without a wait, so the bag has to jump back
    // and not slide.
    EXPECT_EQ(BagAt(), start);
    EXPECT_TRUE(Playing("ItemMiss"));
    EXPECT_TRUE(Shown(manager->CementIndicator));
}

TEST_F(CementTest, APressOverAControlTakesNothingAndALiftOverOneStillLetsGo) {
    Open();
    OfferTheBag();
    const Vector3 start = BagAt();
    // A control lies over the bag: a press there is for the control.
    blocker.Active(true);
    ASSERT_TRUE(player->Tap(ScriptTarget::Named("Cement")));
    EXPECT_FALSE(cement->isDragged);
    EXPECT_FALSE(Playing("ItemPick"));

    // Picked up and let go over the control: the bag goes back, not stuck to the finger.
    blocker.Active(false);
    ASSERT_TRUE(player->Press(ScriptTarget::Named("Cement")));
    ASSERT_TRUE(cement->isDragged);
    // Held from (2, 2) the bag is centred at (2, 3), above the hopper, so this stop does not count
    // as reaching the mixer.
    ASSERT_TRUE(player->MoveTo(ScriptTarget::World(2, 2), 0.3f));
    // The control may appear only after the pick-up, or it would take the press as in the first
    // half.
    blocker.Active(true);
    ASSERT_TRUE(player->MoveTo(ScriptTarget::Named("Blocker"), 0.3f));
    ASSERT_TRUE(player->Release());
    EXPECT_FALSE(cement->isDragged);
    // The finger let go at the bag's old place, but the bag hung a unit above it, so being at
    // start proves that it was put back.
    EXPECT_EQ(BagAt(), start);
    EXPECT_TRUE(Shown(manager->CementIndicator));
}

TEST_F(CementTest, TheBagOnTheMixerTipsMixesAndOffersThePump) {
    Open();
    OfferTheBag();
    ASSERT_TRUE(player->Press(ScriptTarget::Named("Cement")));
    ASSERT_TRUE(player->MoveTo(ScriptTarget::World(3, 0.2f), 0));  // lifted the frame it arrives
    ASSERT_TRUE(player->Release());
    EXPECT_TRUE(cement->isDetected);
    EXPECT_EQ(BagAt(), cement->Pos);
    EXPECT_FALSE(cement->enabled()) << "no more dragging";
    EXPECT_TRUE(Playing("ItemDrop"));
    // Brushing the hopper again while it tips starts nothing over.
    manager->Cement->SetPosition({-5, -2, 0});
    Steps(2);
    // This spot overlaps the hopper again after a stay outside it. A second detection would snap
    // the bag to Pos at (3, 1.2), which the next check would catch.
    manager->Cement->SetPosition({3.3f, 0.8f, 0});
    Steps(2);
    EXPECT_EQ(BagAt(), Vector3(3.3f, 0.8f, 0));
    manager->Cement->SetPosition(cement->Pos);
    Seconds(1.0f);
    // Angles are read signed here: a tip to the right gives -120, not 240.
    EXPECT_NEAR(manager->Cement->localEulerAngles().z, -120, 0.5f);
    EXPECT_TRUE(Playing("stoneSound")) << "the mixing sound";
    // The pump stays closed while the cement mixes and opens once the bag is gone, which keeps the
    // two steps in order.
    EXPECT_FALSE(manager->HandPump->enabled());
    Seconds(3);
    EXPECT_FALSE(Shown(manager->Cement));
    EXPECT_TRUE(manager->HandPump->enabled());
    EXPECT_TRUE(Shown(manager->HandpumpIndicator));
    EXPECT_FALSE(Playing("stoneSound"));
    EXPECT_FALSE(Shown(manager->CementIndicator));
}

// ---- the pump

TEST_F(CementTest, ThreeStrokesMakeTheMixerReadyAndPressesDuringAStrokeDoNothing) {
    Open();
    MixTheCement();
    for (int stroke = 1; stroke <= 3; ++stroke) {
        ASSERT_TRUE(player->Tap(ScriptTarget::Named("HandPump")));
        EXPECT_FALSE(Shown(manager->HandpumpIndicator));
        Seconds(0.4f);
        // Mid-stroke the handle takes no press.
        ASSERT_TRUE(player->Tap(ScriptTarget::World(5, -2)));
        // The waits split one stroke: the handle is down about 0.85 s after the tap and back at
        // rest about 2 s after it.
        Seconds(0.45f);
        EXPECT_GT(HandleAngle(), 16) << "pushed down";
        Seconds(1.15f);
        // The extra tap in the middle would push the count ahead of the loop if it were taken.
        EXPECT_EQ(pump->count, stroke);
        EXPECT_NEAR(HandleAngle(), 0, 0.3f);
        // The hint returns after the first two strokes. The third one hands over to the mixer
        // instead, which is checked after the loop.
        if (stroke < 3) {
            EXPECT_TRUE(Shown(manager->HandpumpIndicator));
            EXPECT_FALSE(controller->TakeVehicleOut);
        }
    }
    EXPECT_EQ(controller->Vehicle, manager->CementLoader);
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FLOAT_EQ(manager->CementLoader->GetComponent<Vehicle>()->offsetCamera, 5.91f);
    EXPECT_FALSE(manager->HandPump->enabled());
    // The arrows were hidden when the lifter's job was done and come back now that there is a
    // vehicle to drive.
    EXPECT_TRUE(Shown(manager->Left) && Shown(manager->Right));
    EXPECT_FALSE(Shown(manager->HandpumpIndicator));
    EXPECT_TRUE(Playing("WashItemWorkingComplete"));
    // Every later press is ignored.
    ASSERT_TRUE(player->Tap(ScriptTarget::World(5, -2)));
    // A stroke takes about 2 s, so 2.5 s is long enough for a fourth one to be counted if the
    // press had worked.
    Seconds(2.5f);
    EXPECT_EQ(pump->count, 3);
}

// ---- the pouring and the end

class CementStages : public CementTest, public ::testing::WithParamInterface<int> {};

TEST_P(CementStages, TheMixerDrivenOutOpensThePouringAndTheFullMixerEndsTheLevel) {
    const bool house = GetParam() == 1;
    Open(GetParam());
    EXPECT_EQ(Shown(manager->Digs[0]), !house);
    EXPECT_EQ(Shown(manager->Digs[1]), house);
    // The same event is raised twice in this test. The first time it changes the scene to the
    // pouring, and after the hole is filled it ends the level.
    hub().OnSegmnentCompleted.Invoke();
    EXPECT_FALSE(Shown(manager->Left));
    Seconds(2.05f);
    EXPECT_TRUE(Shown(manager->Left) && Shown(manager->Right));
    EXPECT_FALSE(Shown(manager->CementScene));
    EXPECT_TRUE(Shown(manager->CementFillScene));
    EXPECT_EQ(controller->Vehicle, manager->FilledCementLoader);
    // The full mixer may not drive out yet; the filling of the hole is what allows it.
    EXPECT_FALSE(controller->TakeVehicleOut);
    EXPECT_FLOAT_EQ(manager->FilledCementLoader->GetComponent<Vehicle>()->offsetCamera, 4.22f);

    hub().OnDigFillingComplete.Invoke();
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);

    hub().OnSegmnentCompleted.Invoke();
    // The two waits bracket the change of scene, which must fall between 2.9 s and 3.1 s after the
    // event.
    Seconds(2.9f);
    EXPECT_EQ(ActiveScene(), "Level7");
    Seconds(0.2f);
    EXPECT_EQ(ActiveScene(), "WashScene");
}

INSTANTIATE_TEST_SUITE_P(BuildingAndHouse, CementStages, ::testing::Values(0, 1),
                         [](const auto& info) {
                             // Names the cases in the test output by stage instead of by a bare
                             // number.
                             return std::string(info.param == 0 ? "Building" : "House");
                         });

}  // namespace
