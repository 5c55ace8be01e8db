// The drill crane and its bit as level 1 sees them: the rock reached, the arm swung into
// place and moved by the pad, and 501 drilling steps with the hole's five stages.
#include "game/machines/drill_crane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/levels/level1/level1_manager.h"
#include "game/machines/drill.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// The boom's shoulder is the crane's root; the bit hangs 3 units out along the boom, so at
// 7 degrees it rests on the rock (3 units ahead of the root) and at 36 it is well above it.
constexpr float kRockAhead = 2.98f;

// Builds level 1 in code, with a crane, its boom and bit, a rock and the real level manager, then
// calls the crane's methods directly and steps time by hand. The helpers build on each other:
// ReachRock makes the contact, ArmInPlace also waits for the swing, and BitOnRock also lowers the
// arm until drilling can count. Steps advances single physics steps where a count matters, and
// StepSeconds lets the arm's timed moves run out. Completions are counted through the hub, so a
// test can tell one from two.
class DrillCraneTest : public MachinesTest {
  protected:
    void SetUp() override {
        MachinesTest::SetUp();
        rt().RegisterScene("Level1", [this](Scene& s) { Spawn(s); });
        ASSERT_TRUE(rt().LoadSceneImmediate("Level1"));
        rt().Step();
        // The scene spawns its own EventManager, so the listener is added after the load, to reach
        // the hub that came with it.
        EventManager::Instance->OnDrillCompleted.AddListener([this] { ++completions; });
        EventManager::Instance->OnLoadingComplete.Invoke();
    }

    // Drives the crane onto the rock (one step) and lets the arm swing up.
    void ReachRock() {
        // With the rock at 10 the root lands at 7.02. Its box is 5 wide and so reaches 9.52, just
        // past the rock's near edge at 9.5: an overlap of 0.02, enough for a contact.
        crane->SetPosition({rockX - kRockAhead, 0, 0});
        Steps(1);
    }
    void ArmInPlace() {
        ReachRock();
        // The extra 0.1 s makes sure the move has ended, not just come close, before a test goes
        // on.
        rt().StepSeconds(DrillCrane::kArmSeconds + 0.1f);
    }
    // The arm lowered until the bit sits on the rock.
    void BitOnRock() {
        ArmInPlace();
        drillCrane->MoveDown();
        rt().StepSeconds(DrillCrane::kArmSeconds + 0.1f);
    }
    bool Shown(const Ref<GameObject>& o) const { return o->activeSelf(); }
    // Counts the stages that show, not which ones; each activeSelf adds 0 or 1.
    int StagesShown() const {
        int n = 0;
        for (const auto& s : stages) n += s->activeSelf();
        return n;
    }
    float Boom() const { return item1->localEulerAngles().z; }

    const float rockX = 10;
    Ref<Transform> crane, item1, item2, rock;
    Ref<DrillCrane> drillCrane;
    Ref<Drill> drill;
    Ref<Level1Manager> level;
    Ref<BoxCollider2D> bitCollider;
    Ref<Animator> spin;
    std::vector<Ref<GameObject>> stages;
    int completions = 0;

  private:
    // Components are wired by hand in the order they depend on each other: the manager's controls
    // and the rock's stages must exist before the drill and the crane are given them.
    void Spawn(Scene& s) {
        s.Spawn("EventManager").Add<EventManager>();
        s.Spawn("AudioManager")
            .Add<AudioManager>()
            ->AssignNamedClips(Runtime::Current().Subsystem<AudioSystem>());
        auto cam = s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera");
        cam.Add<Camera>();

        auto canvas = SpawnCanvas(s, "Canvas");
        auto control = [&](const char* name) {
            // The controls all sit on the same spot, which does no harm here because the tests
            // never tap them.
            return canvas.Child(name).Anchor({0.5f, 0.5f}, {0, 0}, {50, 50}).Panel(Color::white());
        };
        auto managerObject = s.Spawn("Level1Manager");
        level = managerObject.Add<Level1Manager>();
        level->Left = control("Left");
        level->Right = control("Right");
        // Controls that the crane should bring up start hidden, so that seeing one later means
        // something turned it on.
        level->JoyPad = control("JoyPad").Active(false);
        level->TapIndicatior = control("TapIndicatior").Active(false);
        level->DrillButton = control("DrillButton").Active(false);
        auto bar = control("Progressbar").Active(false);
        level->Progressbar = bar.Add<Slider>();
        level->StonesParticle = managerObject.Child("StonesParticle").Add<ParticleSystem>();

        rock = s.Spawn("Rock").At(rockX, 0).Tag("Stone").Box({1, 0.5f}).transform();
        // The five stages hang under the rock, hidden, and are kept in order, because the drill is
        // given them one by one as Step1 to Step5.
        for (int i = 1; i <= 5; ++i)
            stages.push_back(
                ObjectBuilder(rock->gameObject()).Child("Step" + std::to_string(i)).Active(false));

        // At -20 the crane starts well clear of the rock at 10, so no contact happens before
        // ReachRock.
        auto root = s.Spawn("DrillCrane").At(-20, 0).Box({5, 1}).Trigger();
        crane = root.transform();
        // The end of the road lies beyond the rock, so it is the rock and not the end point that
        // stops the crane.
        root.Add<Vehicle>()->EndPoint = 40;
        auto wheeler = root.Add<FourWheeler>();
        // The boom starts at 60 degrees, away from both working angles, so the first swing has a
        // real distance to cover.
        auto boom = root.Child("Item1").Rotation(60);
        item1 = boom.transform();
        auto mast = boom.Child("Item2");
        item2 = mast.transform();
        // Lowered to 7 degrees, the bit's centre is 3 × sin 7, about 0.37, above the root and its
        // lower edge at about 0.2, under the rock's top at 0.25, so they touch. At 36 degrees the
        // centre is about 1.76 up, well clear.
        auto bit = boom.Child("Drill").At(3, 0).Box({0.3f, 0.3f}).Trigger();
        bitCollider = bit.Get<BoxCollider2D>();
        spin = bit.Add<Animator>();
        spin->BindBool("drill", {MotionKind::Spin, 1, 0.3f, 0});
        wheeler->Wheels = {root.Child("Wheel0").transform()};

        drill = bit.Add<Drill>();
        drill->DrillButton = level->DrillButton;
        drill->Step1 = {stages[0]};
        drill->Step2 = {stages[1]};
        drill->Step3 = {stages[2]};
        drill->Step4 = {stages[3]};
        drill->Step5 = {stages[4]};
        drill->DrillSound = root.Clip("stoneSound");

        drillCrane = root.Add<DrillCrane>();
        drillCrane->Item1 = item1;
        drillCrane->Item2 = item2;
        drillCrane->animator = spin;
        drillCrane->DrillCollider = bitCollider;
        // The crane and the bit share one clip, so a check on stoneSound covers both.
        drillCrane->DrillSound = drill->DrillSound;

        controller = s.Spawn("VehicleController").Add<VehicleController>();
        controller->Vehicle = crane;
        controller->Camera = cam.transform();
        controller->StartPoint = -20;
    }
};

TEST_F(DrillCraneTest, TheRockStopsTheCraneAndTheArmSwingsIntoPlace) {
    ReachRock();
    EXPECT_TRUE(drillCrane->isTrigger);
    EXPECT_FALSE(crane->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(Shown(level->Left));
    EXPECT_FALSE(Shown(level->Right));
    EXPECT_FALSE(bitCollider->enabled()) << "the bit stays out of it while the arm swings";
    EXPECT_TRUE(Playing("TruckIdle"));

    // The swing takes two seconds: after 1 s the pad must still be hidden, and after 2.1 s
    // everything must be in place.
    rt().StepSeconds(1.f);
    EXPECT_FALSE(Shown(level->JoyPad));
    rt().StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Boom(), DrillCrane::kRaised);
    EXPECT_FLOAT_EQ(item2->localEulerAngles().z, DrillCrane::kMastWorking);
    EXPECT_TRUE(bitCollider->enabled());
    EXPECT_TRUE(Shown(level->JoyPad));
    EXPECT_TRUE(Shown(level->TapIndicatior));
    EXPECT_TRUE(Playing("ItemPick"));
    EXPECT_FALSE(Playing("LiftUpSound"));
}

TEST_F(DrillCraneTest, ASecondContactWithARockDoesNothing) {
    ArmInPlace();
    // Hidden by hand, because a second swing would give itself away by bringing the pad back.
    level->JoyPad->SetActive(false);
    // The crane is taken off the rock for two steps, so that coming back is a new contact and not
    // the old one going on.
    crane->SetPosition({-20, 0, 0});
    Steps(2);
    ReachRock();
    rt().StepSeconds(DrillCrane::kArmSeconds + 0.1f);
    EXPECT_FALSE(Shown(level->JoyPad)) << "no second swing";
}

TEST_F(DrillCraneTest, LoweringTheArmPutsTheBitOnTheRockAndOffersTheDrill) {
    ArmInPlace();
    drillCrane->MoveDown();
    EXPECT_FALSE(Shown(level->TapIndicatior));
    EXPECT_TRUE(Playing("LiftUpSound"));
    rt().StepSeconds(DrillCrane::kArmSeconds + 0.1f);
    EXPECT_FLOAT_EQ(Boom(), DrillCrane::kLowered);
    EXPECT_TRUE(Shown(level->DrillButton));
    EXPECT_TRUE(Shown(level->Progressbar->gameObject()));
    EXPECT_FALSE(Shown(level->JoyPad)) << "the pad goes once the bit is on the rock";
    EXPECT_FALSE(Playing("LiftUpSound"));
}

TEST_F(DrillCraneTest, UpWhenTheArmIsAlreadyUpMakesNoLiftSoundButStillEndsIt) {
    ArmInPlace();
    // The arm is already at the raised angle, so there is nothing to hear, yet the move still runs
    // its full time and has to end by itself.
    drillCrane->MoveUp();
    EXPECT_FALSE(Playing("LiftUpSound"));
    rt().StepSeconds(DrillCrane::kArmSeconds + 0.1f);
    EXPECT_FLOAT_EQ(Boom(), DrillCrane::kRaised);
    EXPECT_FALSE(drillCrane->rotate.IsActive()) << "the 2 s move to the same angle ran out";
}

// Two quick moves must not leave two tweens on the boom: Stop has to hold it still.
TEST_F(DrillCraneTest, StopHoldsTheArmAfterQuickChangesOfDirection) {
    ArmInPlace();
    drillCrane->MoveDown();
    rt().StepSeconds(0.5f);
    // The direction changes while the first move is only a quarter done, so both moves would pull
    // on the boom if the first were not ended.
    drillCrane->MoveUp();
    rt().StepSeconds(0.5f);
    drillCrane->Stop();
    const float held = Boom();
    // Two seconds is as long as a whole move, so a tween left running would have shifted the boom
    // by then. The angle is compared exactly.
    rt().StepSeconds(2.f);
    EXPECT_EQ(Boom(), held);
    EXPECT_FALSE(Playing("LiftUpSound"));
}

TEST_F(DrillCraneTest, DrillingTakes501StepsAndShowsAStageEveryHundred) {
    BitOnRock();
    drillCrane->Drill();
    EXPECT_TRUE(DrillCrane::IsDrilling);
    EXPECT_TRUE(spin->GetBool("drill"));
    EXPECT_TRUE(level->StonesParticle->isEmitting());
    EXPECT_TRUE(Playing("stoneSound")) << "the crane's drill sound";

    int last = drill->count;
    std::vector<int> stageAt;
    // The limit of 600 ends the loop even if the drilling never completes; the checks below then
    // report it.
    for (int step = 0; step < 600 && completions == 0; ++step) {
        Steps(1);
        // The completing step does not add to the count, so the loop leaves before comparing it
        // with the last one.
        if (completions) break;
        EXPECT_EQ(drill->count, last + 1) << "one count per physics step";
        last = drill->count;
        // Notes the count at which each further stage appears. At most one entry is added per
        // step, so two stages appearing together would spoil the list.
        if (StagesShown() > static_cast<int>(stageAt.size())) stageAt.push_back(drill->count);
    }
    EXPECT_EQ(stageAt, (std::vector<int>{100, 200, 300, 400, 500}));
    EXPECT_EQ(drill->count, 501) << "the count passes 500, the next step completes";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(rock->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(spin->enabled()) << "the bit stops for good";
    EXPECT_FALSE(Playing("stoneSound"));
    EXPECT_TRUE(Playing("WashItemWorkingComplete"));
    // The bar is given 0.2 s to reach its end before it is read.
    rt().StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(level->Progressbar->value(), 1.f);
    Steps(20);
    EXPECT_EQ(completions, 1) << "raised once";
}

TEST_F(DrillCraneTest, ReleasingTheButtonPausesTheCount) {
    BitOnRock();
    drillCrane->Drill();
    Steps(50);
    drillCrane->StopDrill();
    EXPECT_FALSE(spin->GetBool("drill"));
    EXPECT_FALSE(level->StonesParticle->isEmitting());
    EXPECT_FALSE(Playing("stoneSound"));
    const int paused = drill->count;
    // 49 and not 50, which leaves room for one step before the first count. After the pause the
    // ten steps must all count.
    EXPECT_GE(paused, 49);
    Steps(100);
    EXPECT_EQ(drill->count, paused);
    drillCrane->Drill();
    Steps(10);
    EXPECT_EQ(drill->count, paused + 10) << "it goes on where it stopped";
}

// Pressing the drill is not enough: with the arm raised the bit does not touch the rock, so a
// hundred steps leave the count at 0.
TEST_F(DrillCraneTest, DrillingInTheAirCountsNothing) {
    ArmInPlace();
    drillCrane->Drill();
    Steps(100);
    EXPECT_EQ(drill->count, 0);
    EXPECT_FALSE(Shown(level->DrillButton));
}

}  // namespace
}  // namespace machinestest
