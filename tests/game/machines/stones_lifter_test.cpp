// The stones lifter as a level sees it: what it shows, what it raises and when, load by
// load, at a truck, at the crusher and with mud.
#include "game/machines/stones_lifter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/flow/main_menu.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// Where things stand: the pile at x 10, the truck body at x 20 and high up (only the raised
// bucket reaches it), the crusher at x 30. The lifter's root is moved by hand; its bucket
// sits 2 units ahead of the root.
constexpr float kPileX = 10, kTruckX = 20, kCrusherX = 30;
// BucketTo subtracts this from the wanted x: to put the bucket on the pile at 10, the root goes to
// 8.
constexpr float kBucketAhead = 2;

// The defaults describe a plain stone level: six loose stones, a truck to fill and no crusher. A
// test names just the fields that differ, as in {.crane = Crane::Mud, .pileChildren = 1}.
struct LifterSetup {
    Crane crane = Crane::Stone;
    int pileChildren = 6;
    bool crusher = false;
    // When false, both the fixture's joyPad and the lifter's StoneLiftJoyPad stay null, and Shown
    // reports a null object as hidden.
    bool joyPad = true;
    // When true the lifter gets two piles in Digs and no Stones, so it has to choose its pile from
    // the selected stage.
    bool digs = false;
};

// Hub events are recorded as strings in the order they are raised, so a test can compare a whole
// sequence as well as single counts. Tests move the bucket by hand and let time pass; the lifter's
// public fields show the state it reached.
class StonesLifterTest : public MachinesTest {
  protected:
    // The order matters. The first step lets the components start before Record reaches for the
    // event hub, so events of that first frame are not in the list; loading is announced last,
    // with the recorder already listening. The setup is captured by value because the scene
    // function is kept and run later.
    void Build(const std::string& sceneName, LifterSetup setup = {}) {
        rt().RegisterScene(sceneName, [this, setup](Scene& s) { Spawn(s, setup); });
        // A failed ASSERT in a helper leaves just this helper, so the calling test would run on
        // without a scene.
        ASSERT_TRUE(rt().LoadSceneImmediate(sceneName));
        rt().Step();
        Record();
        EventManager::Instance->OnLoadingComplete.Invoke();
    }

    // Puts the lifter's bucket at x (on the ground, or high when `raised`) and runs a step.
    void BucketTo(float x, bool raised = false) {
        // The root always stays on the ground; height comes from the bucket's local position, set
        // next. Both have to be in place before the step, or the trigger would be tested at a spot
        // in between.
        lifterRoot->SetPosition({x - kBucketAhead, 0, 0});
        // The arm raises the bucket by moving its object: the test's stand-in for the joints.
        bucket->SetLocalPosition({kBucketAhead, raised ? 4.f : 0.f, 0});
        // One step gives the trigger a chance to meet whatever stands at the new place before the
        // caller looks at the result.
        Steps(1);
    }
    void AtPile() { BucketTo(kPileX); }
    // Raised means y 4, the height of the truck body. At y 0 the bucket would pass beneath it
    // without touching.
    void AtTruck() { BucketTo(kTruckX, true); }

    // One whole load: scoop at the pile, tip at the truck.
    void OneLoadIntoTruck() {
        // Needs a bucket that is empty and away from the pile. Each wait runs 0.1 s past the
        // length it covers, so a step that falls just short of the end does not matter.
        AtPile();
        lifter->AnimateContainer();
        rt().StepSeconds(StonesLifter::kScoopSeconds + 0.1f);
        AtTruck();
        // The button for tipping appears after this delay, so the tap below comes when a player
        // could make it.
        rt().StepSeconds(StonesLifter::kDropDelay + 0.1f);
        lifter->AnimateContainer();
        // Two stages follow one another here: the bucket tips, then the heap in the truck grows
        // for ScaleTruckStoneTime. Waiting for the first alone would leave the heap at an
        // intermediate height.
        rt().StepSeconds(StonesLifter::kTipSeconds + lifter->ScaleTruckStoneTime + 0.1f);
        BucketTo(0);  // away from both
    }

    // Compares whole strings, so "Pick true" and "Pick false" are counted apart, and "HitTarget"
    // would not match "HitTarget 10".
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
    void ClearEvents() { events.clear(); }
    // Reads the object's own flag, not that of its parents, and takes null as hidden, so it can be
    // asked about parts that a setup leaves out.
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    bool PileColliderOn() const { return pile->GetComponent<BoxCollider2D>()->enabled(); }
    // Counts the children's own flags, so the number does not change when the pile object itself
    // is hidden.
    int PileChildrenShown() const {
        int n = 0;
        for (Transform* c : pile->children()) n += c->gameObject()->activeSelf();
        return n;
    }

    Ref<StonesLifter> lifter;
    // mudPile is the same object as pile and is set for a mud crane alone; in other setups it
    // stays null.
    Ref<Transform> lifterRoot, bucket, pile, gaurd, gaurd2, nextVehicle, mudPile;
    Ref<GameObject> stack1, button, joyPad, stoneInTruck, stonesAnimation;
    // Null unless the setup asks for a crusher, as is stonesAnimation.
    Ref<StoneCrusherLevelManager> crusher;
    Ref<ParticleSystem> dust;
    // Oldest first. ClearEvents starts a new stretch, so that a later comparison need not repeat
    // what came before.
    std::vector<std::string> events;

  private:
    void Record() {
        EventManager& hub = *EventManager::Instance;
        // The listener keeps the bare char pointer, which is fine for string literals; a name
        // built at run time would have to be captured as a std::string.
        auto add = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        hub.OnHideIndicator.AddListener(add("HideIndicator"));
        hub.OnShowndicator.AddListener(add("ShowIndicator"));
        hub.OnHideVehicleControls.AddListener(add("HideControls"));
        // The x is cut to a whole number to give a stable string: the pile at 10.0 is logged as
        // "HitTarget 10".
        hub.OnCraneHitTarget.AddListener(
            [this](float x) { events.push_back("HitTarget " + std::to_string(int(x))); });
        hub.OnCraneHitDropTarget.AddListener(add("HitDrop"));
        // One event carries both ends of a bucket movement: false when it starts, true when it is
        // done. Logging the flag lets tests check the order of the two.
        hub.OnCranePickItem.AddListener(
            [this](bool done) { events.push_back(done ? "Pick true" : "Pick false"); });
        hub.OnItemWorkingCompleted.AddListener(add("WorkDone"));
        hub.OnStoneLifterCompleted.AddListener(add("LifterDone"));
    }

    // The heap's own sprite sits on the pile object and the loose stones are its children, so the
    // first scoop can switch off the sprite and still leave stones in view.
    Ref<Transform> Pile(Scene& s, const std::string& name, float x, int children) {
        auto p = s.Spawn(name).At(x, 0).Tag("Stone").Box({1, 1});
        p.object()->AddComponent<SpriteRenderer>();
        for (int i = 0; i < children; ++i) p.Child("Stone" + std::to_string(i));
        return p.transform();
    }

    // Objects that the lifter refers to are made first and the lifter is wired last, from the
    // fixture's fields. A part added to the scene needs its field set before that block.
    void Spawn(Scene& s, const LifterSetup& setup) {
        s.Spawn("EventManager").Add<EventManager>();
        s.Spawn("AudioManager")
            .Add<AudioManager>()
            ->AssignNamedClips(Runtime::Current().Subsystem<AudioSystem>());
        auto cam = s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
        cam.Add<Camera>();
        camera = cam.transform();

        auto root = s.Spawn("StoneLifterCrane").At(0, 0);
        lifterRoot = root.transform();
        root.Add<Vehicle>()->EndPoint = 40;
        auto wheeler = root.Add<FourWheeler>();
        auto g1 = root.Child("Gaurd");
        // Gaurd2 hangs under Gaurd, so turning the outer joint carries the inner one along. Tests
        // read local angles to see the turn of each joint by itself.
        auto g2 = g1.Child("Gaurd2");
        gaurd = g1.transform();
        gaurd2 = g2.transform();
        wheeler->RotationParts = {root.Child("Beacon").transform()};
        // The bucket's object carries the trigger; the arm joints do not move it in this
        // test, BucketTo does.
        auto b = root.Child("Container").At(kBucketAhead, 0).Box({0.5f, 0.5f}).Trigger();
        bucket = b.transform();
        // The load starts hidden, so seeing it later proves that a scoop showed it.
        auto load = b.Child("Stack1").Active(false);
        stack1 = load;

        auto canvas = SpawnCanvas(s, "Canvas");
        auto cb = canvas.Child("ContainerButton").Anchor({0.5f, 0}, {0, 100}, {100, 100});
        cb.Panel(Color::white()).Button([] {});
        // Hidden from the start for the same reason: whenever a test finds the button shown, the
        // lifter has shown it.
        cb.Active(false);
        button = cb;
        if (setup.joyPad) joyPad = canvas.Child("StoneLiftJoyPad").Active(false);

        pile = Pile(s, "Stones", kPileX, setup.pileChildren);
        if (setup.crane == Crane::Mud) {
            mudPile = pile;
            // The first child is the hole, which starts at half size. This needs at least one
            // child, so a mud setup must not ask for pileChildren 0.
            pile->GetChild(0)->SetLocalScale({0.5f, 0.5f, 1});
        }
        auto truck = s.Spawn("crane10").At(kTruckX, 4).Box({2, 1}).Trigger();
        // The heap starts with no height and inactive. Each tipped load adds 0.5 to its y scale,
        // so two loads reach 1 and three reach 1.5.
        auto heap = truck.Child("StoneInTruck").Scale(1, 0).Active(false);
        stoneInTruck = heap;
        dust = truck.Child("DustParticle").Add<ParticleSystem>();
        auto next = s.Spawn("Trali").At(kTruckX, 0);
        next.Add<Vehicle>()->EndPoint = 60;
        nextVehicle = next.transform();

        // The crusher stands at the raised bucket's height, like the truck. Truck and heap exist
        // in this setup too, as the lifter still grows StoneInTruck when it tips here.
        if (setup.crusher) {
            auto machine = s.Spawn("stonemachine").At(kCrusherX, 4).Box({2, 1}).Trigger();
            auto manager = s.Spawn("StoneCrusherLevelManager");
            crusher = manager.Add<StoneCrusherLevelManager>();
            crusher->Particle = manager.Child("Particle").Add<ParticleSystem>();
            crusher->StoneParticle = manager.Child("StoneParticle").Add<ParticleSystem>();
            stonesAnimation = machine.Child("StonesAnimation").Active(false);
            crusher->StonesAnimation = stonesAnimation;
            auto crane4 = s.Spawn("Crane4").At(kCrusherX, 0);
            crane4.Add<Vehicle>()->EndPoint = 60;
            crusher->Crane4 = crane4.transform();
        }

        // The lifter goes on the bucket's object, not the root, because that object carries the
        // trigger box.
        lifter = b.Add<StonesLifter>();
        lifter->crane = setup.crane;
        lifter->Stack1 = stack1;
        lifter->Container = bucket;
        lifter->Gaurd = gaurd;
        lifter->Gaurd2 = gaurd2;
        lifter->ContainerButton = button;
        lifter->StoneLiftJoyPad = joyPad;
        lifter->fourWheeler = wheeler;
        lifter->StoneInTruck = stoneInTruck;
        lifter->NextVehicle = nextVehicle;
        lifter->DustParticle = dust;
        // Both piles stand at the same x, so position cannot tell them apart; which one ends up in
        // Stones depends on the stage alone.
        if (setup.digs) {
            lifter->Digs = {pile, Pile(s, "HouseStones", kPileX, 4)};
        } else {
            lifter->Stones = pile;
        }

        controller = s.Spawn("VehicleController").Add<VehicleController>();
        // The lifter starts as the driven vehicle. Tests of the hand-over look for this field to
        // change to the next one.
        controller->Vehicle = lifterRoot;
        controller->Camera = camera;
        controller->StartPoint = 0;
    }
};

// One arrival is checked from all sides: the lifter's flags, the controls, the sound and the exact
// order of events, in which the hint and the controls go before the hit is reported.
TEST_F(StonesLifterTest, ArrivingAtThePileStopsTheDriveAndOffersTheBucketButton) {
    Build("Level1");
    AtPile();
    EXPECT_TRUE(lifter->isTrigger);
    EXPECT_TRUE(controller->AnimateVehicle);
    EXPECT_TRUE(button->GetComponent<Button>()->interactable);
    EXPECT_TRUE(Shown(joyPad)) << "the arm pad comes up at the pile outside level 4";
    EXPECT_TRUE(lifter->isSetupforLifting);
    EXPECT_TRUE(Playing("ItemPick"));
    EXPECT_EQ(events, (std::vector<std::string>{"HideIndicator", "HideControls", "HitTarget 10"}));
}

// The setup is the same as in the test above and just the scene name differs, so the pad staying
// hidden comes from the name.
TEST_F(StonesLifterTest, InLevel4TheLevelShowsTheArmPadItself) {
    Build("Level4");
    AtPile();
    EXPECT_TRUE(lifter->isTrigger);
    EXPECT_FALSE(Shown(joyPad));
}

TEST_F(StonesLifterTest, ASecondTapWhileTheBucketMovesDoesNothing) {
    Build("Level1");
    AtPile();
    ClearEvents();
    lifter->AnimateContainer();
    // Ten steps put the next two taps inside the running scoop.
    Steps(10);
    lifter->AnimateContainer();
    lifter->AnimateContainer();
    EXPECT_EQ(Count("Pick false"), 1);
    // A full scoop length on top of the ten steps already taken, so the first scoop is certain to
    // be over; a restarted or queued one would show in the counts.
    rt().StepSeconds(StonesLifter::kScoopSeconds);
    EXPECT_EQ(lifter->tries, 1) << "one scoop, not three";
    EXPECT_EQ(Count("Pick true"), 1);
}

// The test walks through both loads in order and each part relies on the state left by the one
// before, so a check cannot be moved without its waits.
TEST_F(StonesLifterTest, TwoStoneLoadsEmptyThePileFillTheTruckAndHandOverTheTruck) {
    Build("Level1");
    AtPile();
    ClearEvents();
    lifter->AnimateContainer();
    rt().StepSeconds(StonesLifter::kScoopSeconds + 0.1f);
    // The first scoop: heap sprite off, the first three of six stones gone.
    EXPECT_EQ(lifter->tries, 1);
    EXPECT_TRUE(lifter->isfullrot);
    EXPECT_FALSE(pile->GetComponent<SpriteRenderer>()->enabled());
    // Half of the six stones go with the first of two loads: children 0 to 2 are hidden, 3 to 5
    // remain.
    EXPECT_EQ(PileChildrenShown(), 3);
    EXPECT_FALSE(pile->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(pile->GetChild(5)->gameObject()->activeSelf());
    EXPECT_FALSE(PileColliderOn()) << "the loaded lifter must not find the pile again";
    EXPECT_TRUE(Shown(stack1));
    EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(Playing("LiftUpSound"));
    EXPECT_EQ(events, (std::vector<std::string>{"Pick false", "ShowIndicator", "Pick true"}));

    ClearEvents();
    AtTruck();
    EXPECT_TRUE(lifter->isCrane10Trigger);
    EXPECT_EQ(events, (std::vector<std::string>{"HideIndicator", "HideControls", "HitDrop"}));
    EXPECT_TRUE(Playing("LiftUpSound")) << "the arm rises";
    // The waits add up from the arrival: at 0.9 s no button yet, at 1.1 s it is there, and at 1.3
    // s both joints are up, the slower one taking 1.2 s.
    rt().StepSeconds(0.9f);
    EXPECT_FALSE(Shown(button)) << "the button waits a second";
    rt().StepSeconds(0.2f);
    EXPECT_TRUE(Shown(button));
    rt().StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(gaurd->localEulerAngles().z, lifter->Guard1Rot);
    EXPECT_FLOAT_EQ(gaurd2->localEulerAngles().z, lifter->Guard2Rot);

    ClearEvents();
    lifter->AnimateContainer();
    // Stops between the two stages: the bucket has tipped and the heap is shown, but its growth is
    // checked after the next wait.
    rt().StepSeconds(StonesLifter::kTipSeconds + 0.1f);
    EXPECT_FLOAT_EQ(bucket->localEulerAngles().z, StonesLifter::kTipAngle);
    EXPECT_TRUE(Shown(stoneInTruck));
    rt().StepSeconds(lifter->ScaleTruckStoneTime);
    EXPECT_FLOAT_EQ(stoneInTruck->transform()->localScale().y, 0.5f);
    EXPECT_TRUE(dust->isPlaying());
    EXPECT_FALSE(Shown(stack1));
    // False for the whole expression means that all three flags are down, which readies the lifter
    // for another visit to the pile.
    EXPECT_FALSE(lifter->isfullrot || lifter->isCrane10Trigger || lifter->isTrigger);
    // The scoop switched this collider off; without it back on, the second load could never start.
    EXPECT_TRUE(PileColliderOn());
    EXPECT_EQ(events, (std::vector<std::string>{"Pick false", "Pick true", "ShowIndicator"}));
    EXPECT_FALSE(controller->TakeVehicleOut) << "one load does not finish the job";

    // The second load: the pile vanishes, the truck is full and becomes the driven vehicle.
    BucketTo(0);
    // Cleared so that the counts of one below belong to the second load.
    ClearEvents();
    OneLoadIntoTruck();
    EXPECT_EQ(lifter->tries, 2);
    EXPECT_FALSE(pile->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stoneInTruck->transform()->localScale().y, 1.f);
    EXPECT_EQ(Count("LifterDone"), 1);
    EXPECT_EQ(Count("WorkDone"), 1);
    EXPECT_EQ(controller->Vehicle, nextVehicle);
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete || controller->isLeft || controller->isRight);
    EXPECT_FALSE(Shown(joyPad));
    rt().StepSeconds(0.6f);
    EXPECT_TRUE(Playing("WorkingCompleteSound")) << "half a second after the job";
}

// Arriving without a load must not raise the arm. The exact list rules out HitDrop and
// HideControls, and 1.5 s is longer than both the button's delay and the slower joint's 1.2 s.
TEST_F(StonesLifterTest, AnEmptyBucketAtTheTruckOnlyHidesTheHint) {
    Build("Level1");
    AtTruck();
    EXPECT_EQ(events, (std::vector<std::string>{"HideIndicator"}));
    EXPECT_FALSE(Playing("LiftUpSound"));
    rt().StepSeconds(1.5f);
    EXPECT_FALSE(Shown(button));
    EXPECT_EQ(gaurd->localEulerAngles().z, 0.f);
}

// Traced from 0.5: 0.8333 after the first scoop, 1.1666 after the second, 1.4999 after the third.
// The completion count is read before each load, so finishing after two, as stone does, would fail
// on the third pass.
TEST_F(StonesLifterTest, MudTakesThreeLoadsAndTheHoleWidensByAThirdEachScoop) {
    Build("Level5", {.crane = Crane::Mud, .pileChildren = 1});
    Ref<Transform> hole = mudPile->GetChild(0);
    for (int load = 1; load <= 3; ++load) {
        EXPECT_EQ(Count("LifterDone"), 0) << "before load " << load;
        OneLoadIntoTruck();
        EXPECT_NEAR(hole->localScale().x, 0.5f + 0.3333f * load, 1e-4f);
        EXPECT_NEAR(hole->localScale().y, 0.5f + 0.3333f * load, 1e-4f);
        EXPECT_TRUE(mudPile->gameObject()->activeSelf()) << "a mud patch stays";
    }
    EXPECT_EQ(lifter->tries, 3);
    EXPECT_EQ(Count("LifterDone"), 1);
    EXPECT_EQ(controller->Vehicle, nextVehicle);
    EXPECT_FLOAT_EQ(stoneInTruck->transform()->localScale().y, 1.5f);
}

TEST_F(StonesLifterTest, InTheSandSceneTheLoadRisesOutOfTheBucketWhileItScoops) {
    Build("Level5");
    // A width other than 1 shows that just the height is animated: x must still be 0.8 at the end,
    // while y goes from near 0 to 1.
    stack1->transform()->SetLocalScale({0.8f, 1, 1});
    AtPile();
    lifter->AnimateContainer();
    Steps(1);
    EXPECT_TRUE(Shown(stack1));
    EXPECT_LT(stack1->transform()->localScale().y, 0.1f) << "it starts from nothing";
    rt().StepSeconds(StonesLifter::kScoopSeconds + 0.1f);
    EXPECT_FLOAT_EQ(stack1->transform()->localScale().y, 1.f);
    EXPECT_FLOAT_EQ(stack1->transform()->localScale().x, 0.8f);
}

// The two joints take different times, which leaves a window between 1 s and 1.2 s where one is on
// target and the other is not. The test stops the arm inside it.
TEST_F(StonesLifterTest, AnArmStoppedLateInARaiseStaysPutOnUpButLowers) {
    Build("Level1");
    lifter->MoveUp();
    rt().StepSeconds(1.1f);  // Gaurd2 (1 s) is up, Gaurd (1.2 s) is not yet
    lifter->Stop();
    EXPECT_FALSE(Playing("LiftUpSound"));
    const float stopped = gaurd->localEulerAngles().z;
    // These two are ASSERTs because the rest means nothing unless the arm really stopped with just
    // one joint up.
    ASSERT_LT(stopped, lifter->Guard1Rot);
    ASSERT_FLOAT_EQ(gaurd2->localEulerAngles().z, lifter->Guard2Rot);

    ClearEvents();
    lifter->MoveUp();
    rt().StepSeconds(1.5f);
    EXPECT_EQ(gaurd->localEulerAngles().z, stopped) << "one joint on target: nothing moves";
    EXPECT_EQ(Count("HideControls"), 1) << "but the controls are hidden all the same";

    lifter->MoveDown();
    // Longer than the slower joint's 1.2 s, so both have had time to land.
    rt().StepSeconds(1.3f);
    EXPECT_FLOAT_EQ(gaurd->localEulerAngles().z, 0.f);
    EXPECT_FLOAT_EQ(gaurd2->localEulerAngles().z, 0.f);
    EXPECT_FALSE(Playing("LiftUpSound")) << "stopped when the inner joint lands";
}

TEST_F(StonesLifterTest, TheHouseStageWorksTheSecondPile) {
    MainMenu::SelectedLevel = 1;
    Build("Level1", {.digs = true});
    // Compared by name because the fixture keeps no reference to the second pile.
    EXPECT_EQ(lifter->Stones->name(), "HouseStones");
}

TEST_F(StonesLifterTest, TheBuildingStageWorksTheFirstPile) {
    // The stage is a static that outlives a scene, so it is set here even though 0 is the first
    // stage.
    MainMenu::SelectedLevel = 0;
    Build("Level1", {.digs = true});
    EXPECT_EQ(lifter->Stones, pile);
}

TEST_F(StonesLifterTest, TheSecondStoneLoadInTheCrusherHandsTheLevelToTheCrusher) {
    Build("Level4.1", {.crusher = true});
    // The same round as OneLoadIntoTruck, but it ends 0.05 s after the tip and leaves the bucket
    // at the crusher, so the crusher can be checked while it is still working.
    auto toCrusher = [this] {
        AtPile();
        lifter->AnimateContainer();
        rt().StepSeconds(StonesLifter::kScoopSeconds + 0.1f);
        BucketTo(kCrusherX, true);
        EXPECT_TRUE(lifter->isStoneMachineTrigger);
        rt().StepSeconds(StonesLifter::kDropDelay + 0.1f);
        EXPECT_TRUE(Shown(button));
        lifter->AnimateContainer();
        rt().StepSeconds(StonesLifter::kTipSeconds + 0.05f);
    };
    toCrusher();
    EXPECT_TRUE(Shown(stonesAnimation)) << "the crusher chews the load";
    EXPECT_TRUE(crusher->StoneParticle->isPlaying());
    // Enough for the crusher's animation to end and for the heap to grow by its half.
    rt().StepSeconds(1.0f);
    EXPECT_FALSE(Shown(stonesAnimation));
    EXPECT_FLOAT_EQ(stoneInTruck->transform()->localScale().y, 0.5f);
    EXPECT_FALSE(crusher->isLevelCmpleted);
    // The bucket has to leave the trigger, or the second visit would not count as a new arrival.
    BucketTo(0);

    toCrusher();
    // Two loads finish the job here as at the truck, but the result goes to the crusher manager:
    // its flag is set and Crane4, not nextVehicle, becomes the driven vehicle.
    EXPECT_TRUE(crusher->isLevelCmpleted);
    EXPECT_TRUE(crusher->Particle->isPlaying());
    EXPECT_EQ(controller->Vehicle, crusher->Crane4);
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_EQ(Count("LifterDone"), 0) << "the crusher manager finishes the visit";
    EXPECT_FALSE(Shown(joyPad));
}

}  // namespace
}  // namespace machinestest
