// The leveler as the child holds its flatten button: five held seconds, the bar by fifths,
// the heap sinking and the flat ground fading in, pauses that keep the steps, and the stages'
// heaps and grounds.
#include "game/machines/leveler_crane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/sprite_renderer.h"
#include "tests/game/machines/work_machine_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

constexpr float kHeapX = 10;

// The stage goes into MainMenu::SelectedLevel: 0 is the Building stage, anything else the House
// stage.
struct LevelerSetup {
    int stage = 0;
    bool houseGround = true;  // the scene has a FlatGroundHouse
};

// Builds a small scene with the leveler, the heap at kHeapX and the flat grounds hidden at the
// same x. The Refs below are filled by Spawn, so a test has to call Open before it touches them.
class LevelerCraneTest : public WorkMachineTest {
  protected:
    void Open(const std::string& sceneName = "Level4", LevelerSetup setup = {}) {
        MainMenu::SelectedLevel = setup.stage;
        Build(sceneName, [this, setup](Scene& s) { Spawn(s, setup); });
    }

    void DriveToTheHeap() {
        DriveForwardUntil([this] { return leveler->isTrigger; });
        controller->Stop();  // the level stops it (OnLevelerStart)
        Steps(2);
    }
    // Presses the button and holds it: half a second into position, then the steps.
    void HoldFor(float seconds) {
        // Nothing here lets go: the button is still held on return, so a following Seconds
        // continues the same press until StopFlattern.
        leveler->FlatterStone();
        Seconds(seconds);
    }
    float Alpha(const Ref<GameObject>& ground) const {
        return ground->GetComponent<SpriteRenderer>()->color.a;
    }
    float Bar() const { return bar->value(); }
    float ArmAngle() const {
        // Angles come back from 0 to 360; folding the upper half makes 350 read as -10, so that
        // low and high can be compared across zero.
        float z = guard->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Ref<LevelerCrane> leveler;
    Ref<Transform> root, guard, stones;
    Ref<GameObject> button, sandHeap, flatGround, flatGroundHouse;
    Ref<BoxCollider2D> heapTrigger;
    std::vector<Ref<ParticleSystem>> dust;
    Ref<Slider> bar;

  private:
    Ref<GameObject> Ground(Scene& s, const std::string& name) {
        auto ground = s.Spawn(name).At(kHeapX, -1).Active(false);
        ground.Add<SpriteRenderer>();
        return ground;
    }

    void Spawn(Scene& s, const LevelerSetup& setup) {
        button = Control(s, "FlatternButton", false);
        auto progress = s.Spawn("ProgressBar", canvas->transform());
        bar = progress.Add<Slider>();
        bar->interactable = false;

        auto heap = s.Spawn("Stones").At(kHeapX, 0).Tag("Stone").Box({1, 1}).Trigger();
        stones = heap.transform();
        heapTrigger = heap.Get<BoxCollider2D>();
        sandHeap = s.Spawn("sandHeap").At(kHeapX, 0);
        flatGround = Ground(s, "FlatGround");
        // Without it the Ref stays null and is handed to the leveler that way, which is the case
        // where the House stage falls back to FlatGround.
        if (setup.houseGround) flatGroundHouse = Ground(s, "FlatGroundHouse");

        auto vehicle = SpawnVehicle(s, "LevelerCrane", 0, 30).Box({1, 1}).Trigger();
        root = vehicle.transform();
        guard = vehicle.Child("Guard").transform();
        dust = {vehicle.Child("Dust0").Add<ParticleSystem>(),
                vehicle.Child("Dust1").Add<ParticleSystem>()};

        leveler = vehicle.Add<LevelerCrane>();
        leveler->Guard = guard;
        leveler->FlatternButton = button;
        // Stone and Stones are two sides of one object: the trigger that is switched off when the
        // ground is flat, and the transform that shrinks.
        leveler->Stone = heapTrigger;
        leveler->DustParticle = dust;
        leveler->Stones = stones;
        leveler->sandHeap = sandHeap;
        leveler->FlatGround = flatGround;
        leveler->FlatGroundHouse = flatGroundHouse;
        leveler->ProgressBar = bar;

        controller->Vehicle = root;
        controller->StartPoint = 0;
    }
};

TEST_F(LevelerCraneTest, AtTheHeapTheButtonIsOfferedAndTheLevelToldOnce) {
    Open();
    EXPECT_EQ(Alpha(flatGround), 0.f) << "the flat ground starts transparent";
    DriveToTheHeap();
    EXPECT_TRUE(Shown(button));
    EXPECT_TRUE(Playing("ItemPick"));
    EXPECT_EQ(Count("LevelerStart"), 1);
    // Backs off for 0.6 s and comes forward for 1.2 s, so a second arrival would raise the count.
    // The button is not pressed here, because that raises LevelerStart as well.
    controller->MoveReverse();
    Steps(30);
    controller->MoveForward();
    Steps(60);
    EXPECT_EQ(Count("LevelerStart"), 1) << "the heap is reached once";
}

// What the child sees every frame while holding the button.
struct Frame {
    float t;
    int steps;
    float bar, ground, heap, arm;
};

TEST_F(LevelerCraneTest, FiveHeldSecondsLevelTheHeapAStepASecondWithTheBarByFifths) {
    Open();
    DriveToTheHeap();
    leveler->FlatterStone();
    EXPECT_TRUE(Playing("stoneSound"));
    std::vector<Frame> seen;
    // 330 frames of 0.02 s are 6.6 s: half a second into position, five steps until 5.5 s, and
    // enough time after the fifth for the last look at 6.3 s.
    for (int f = 1; f <= 330; ++f) {
        Steps(1);
        seen.push_back({0.02f * static_cast<float>(f), leveler->flatCount, Bar(), Alpha(flatGround),
                        stones->localScale().y, ArmAngle()});
    }
    EXPECT_EQ(Count("LevelerStart"), 2) << "reaching the heap, then the start of flattening";

    // A step a second from the moment the blade is in position (half a second).
    std::vector<float> stepAt;
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i].steps != seen[i - 1].steps) {
            EXPECT_EQ(seen[i].steps, seen[i - 1].steps + 1);
            stepAt.push_back(seen[i].t);
        }
    ASSERT_EQ(stepAt.size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(stepAt[k], 1.5f + k, 0.05f) << "step " << k + 1;

    // The bar climbs 0.01 a frame and rests on each fifth; the heap loses 0.45 a step but
    // never goes below the ground; the flat ground gets 0.2 more opacity each step.
    const float heapAfter[] = {0.55f, 0.10f, 0, 0, 0};
    for (size_t i = 1; i < seen.size(); ++i) {
        // 0.01 a frame (twice in the frame of the step: the fill starts there and goes on at
        // the end of the same frame).
        float rise = seen[i].bar - seen[i - 1].bar;
        EXPECT_GE(rise, 0.f);
        EXPECT_LE(rise, 0.0201f) << "at " << seen[i].t;
        EXPECT_GE(seen[i].heap, 0.f);
        int k = seen[i].steps;
        EXPECT_NEAR(seen[i].ground, k == 5 ? 1.f : 0.2f * k, 1e-5f);
        // For the first half second the blade is still travelling into position, so the rocking
        // range holds from then on.
        if (seen[i].t > 0.55f) {
            EXPECT_GE(seen[i].arm, LevelerCrane::kRockAngle - 0.01f);
            EXPECT_LE(seen[i].arm, LevelerCrane::kFlattenAngle + 0.01f);
        }
    }
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("after step " + std::to_string(k));
        // seen[0] is the frame at 0.02 s, so a time is divided by 0.02 and reduced by one: 0.3 s
        // after the first step is 1.8 s, frame 90, index 89. The cast cuts down, so rounding can
        // pick the frame before.
        auto at = [&](float after) -> const Frame& {
            return seen[static_cast<size_t>((stepAt[k - 1] + after) / 0.02f) - 1];
        };
        // A fifth takes 20 frames, or 0.4 s: after 0.3 s the bar is short of it, after 0.8 s it
        // has stopped. The stop may lie up to one 0.01 increment above the fifth, hence the wider
        // upper limit.
        EXPECT_LT(at(0.3f).bar, 0.2f * k - 0.01f) << "still climbing";
        const Frame& f = at(0.8f);
        EXPECT_GE(f.bar, 0.2f * k - 1e-4f);
        EXPECT_LT(f.bar, 0.2f * k + 0.0101f);
        // From 1, steps of 0.45 give 0.55 and 0.10; the third would give -0.35 and is held at 0.
        EXPECT_NEAR(f.heap, heapAfter[k - 1], 1e-4f);
    }
    // Start values outside the blade's working range, so the first sample replaces both. The
    // window leaves out the move into position and the end of the work at 5.5 s.
    float low = 90, high = -90;
    for (const Frame& f : seen)
        if (f.t > 0.6f && f.t < 5.4f) low = std::min(low, f.arm), high = std::max(high, f.arm);
    EXPECT_NEAR(low, LevelerCrane::kRockAngle, 0.5f) << "the blade rocks";
    EXPECT_NEAR(high, LevelerCrane::kFlattenAngle, 0.5f);

    // Flat: the heap goes, the machine may drive out to 70.
    EXPECT_EQ(Count("LevelerDone"), 1);
    EXPECT_FALSE(Shown(stones));
    EXPECT_TRUE(Shown(flatGround));
    EXPECT_FALSE(heapTrigger->enabled());
    EXPECT_FALSE(Playing("stoneSound"));
    EXPECT_TRUE(Source("WashItemWorkingComplete")) << "the finished sound played";
    EXPECT_EQ(root->GetComponent<Vehicle>()->EndPoint, LevelerCrane::kDriveOutEnd);
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);
    EXPECT_TRUE(Shown(sandHeap)) << "the sand heap is the House stage's";
}

TEST_F(LevelerCraneTest, LettingGoKeepsTheStepsAndTheNextPressWaitsAWholeSecondAgain) {
    Open();
    DriveToTheHeap();
    // 0.5 s into position, steps at 1.5 s and 2.5 s, and 0.2 s of a third second that the release
    // throws away.
    HoldFor(2.7f);  // into position, then two steps and a bit
    leveler->StopFlattern();
    EXPECT_EQ(leveler->flatCount, 2);
    EXPECT_FALSE(Playing("stoneSound"));
    Seconds(0.4f);
    EXPECT_NEAR(ArmAngle(), LevelerCrane::kFlattenAngle, 1e-3f) << "the blade rests in position";
    Seconds(3);
    EXPECT_EQ(leveler->flatCount, 2) << "nothing happens while the button is up";

    int startsBefore = Count("LevelerStart");
    // 0.5 s into position and 0.9 s of the new second. With the old 0.2 s carried over, the third
    // step would have come at 1.3 s.
    HoldFor(1.4f);
    EXPECT_EQ(Count("LevelerStart"), startsBefore + 1);
    EXPECT_EQ(leveler->flatCount, 2) << "the partial second before the release was lost";
    Seconds(0.2f);
    EXPECT_EQ(leveler->flatCount, 3);
    Seconds(2.1f);
    EXPECT_EQ(leveler->flatCount, 5);
    EXPECT_EQ(Count("LevelerDone"), 1);
}

TEST_F(LevelerCraneTest, APressAfterTheFifthStepOnlyRocksTheBlade) {
    Open();
    DriveToTheHeap();
    HoldFor(5.6f);
    leveler->StopFlattern();
    // Gives the bar time to finish its last fifth, so the value remembered below is the final one.
    Seconds(1);
    ASSERT_EQ(Count("LevelerDone"), 1);
    float bar = Bar();
    float endPoint = root->GetComponent<Vehicle>()->EndPoint;

    HoldFor(2);
    float low = 90, high = -90;
    for (int f = 0; f < 50; ++f) {
        Steps(1);
        low = std::min(low, ArmAngle());
        high = std::max(high, ArmAngle());
    }
    EXPECT_LT(low, 11.f);
    EXPECT_GT(high, 14.f);
    EXPECT_EQ(leveler->flatCount, 5);
    EXPECT_EQ(Bar(), bar);
    EXPECT_EQ(Count("LevelerDone"), 1);
    EXPECT_EQ(root->GetComponent<Vehicle>()->EndPoint, endPoint);
}

TEST_F(LevelerCraneTest, TwoFingersOnTheButtonRunOneFlatteningAtATime) {
    Open();
    DriveToTheHeap();
    leveler->FlatterStone();
    Seconds(0.7f);
    leveler->FlatterStone();  // a second finger
    // Much longer than one run needs, so a second routine beside the first would show as a sixth
    // step or a second LevelerDone.
    Seconds(10);
    EXPECT_EQ(leveler->flatCount, 5);
    EXPECT_EQ(Count("LevelerDone"), 1);
    EXPECT_LE(Bar(), 1.f);
}

struct StageCase {
    const char* scene;
    LevelerSetup setup;
    bool heapShrinks;
    bool stonesHidden;  // the Building stage hides the heap
    bool houseGround;   // FlatGroundHouse fades in (else FlatGround)
    // Found by GoogleTest through the argument type; failures then print the stage in words
    // instead of the raw bytes of the struct.
    friend void PrintTo(const StageCase& c, std::ostream* os) {
        *os << c.scene << (c.setup.stage ? " House" : " Building")
            << (c.setup.houseGround ? "" : " without a garden ground");
    }
};

class LevelerStageTest : public LevelerCraneTest,
                         public ::testing::WithParamInterface<StageCase> {};

TEST_P(LevelerStageTest, TheStageChoosesTheGroundThatFadesInAndTheHeapThatGoes) {
    const StageCase& c = GetParam();
    Open(c.scene, c.setup);
    Ref<GameObject> ground = c.houseGround ? flatGroundHouse : flatGround;
    EXPECT_EQ(Alpha(ground), 0.f);
    DriveToTheHeap();
    // One step at 1.5 s and 0.8 s for the heap to settle; the second step would come at 2.5 s.
    HoldFor(2.3f);
    EXPECT_TRUE(Shown(ground));
    EXPECT_NEAR(Alpha(ground), 0.2f, 1e-5f);
    EXPECT_NEAR(stones->localScale().y, c.heapShrinks ? 0.55f : 1.f, 1e-4f);
    Seconds(4);
    EXPECT_EQ(Alpha(ground), 1.f);
    // One heap goes and the other stays: the stones go in the Building stage, the sand heap in the
    // House stage.
    EXPECT_EQ(Shown(stones), !c.stonesHidden);
    EXPECT_EQ(Shown(sandHeap), c.stonesHidden);
    if (flatGroundHouse && !c.houseGround) EXPECT_FALSE(Shown(flatGroundHouse));
    EXPECT_EQ(Count("LevelerDone"), 1);
}

// The third row is a House stage without its own ground, where FlatGround takes over. Level6 keeps
// the heap at full height while the ground still fades in the same way.
INSTANTIATE_TEST_SUITE_P(Stages, LevelerStageTest,
                         ::testing::Values(StageCase{"Level4", {0, true}, true, true, false},
                                           StageCase{"Level4", {1, true}, true, false, true},
                                           StageCase{"Level4", {1, false}, true, false, false},
                                           StageCase{"Level6", {0, true}, false, true, false},
                                           StageCase{"Level6", {1, true}, false, false, true}),
                         [](const auto& info) {
                             // GoogleTest names take letters, digits and underscores and must
                             // differ per case, so the spaced text of PrintTo cannot serve; row
                             // three becomes Level4HouseWithoutGardenGround.
                             const StageCase& c = info.param;
                             return std::string(c.scene) + (c.setup.stage ? "House" : "Building") +
                                    (c.setup.houseGround ? "" : "WithoutGardenGround");
                         });

TEST_F(LevelerCraneTest, TheArmPadRaisesAndLowersTheBladeAndStopLeavesItWhereItIs) {
    Open();
    leveler->MoveUp();
    EXPECT_TRUE(Playing("LiftUpSound"));
    // Half of the three second sweep, and so half the angle, because the movement is linear.
    Seconds(1.5f);
    EXPECT_NEAR(ArmAngle(), LevelerCrane::kRaisedAngle / 2, 0.5f);
    leveler->Stop();
    EXPECT_FALSE(Playing("LiftUpSound"));
    float held = ArmAngle();
    Seconds(1);
    EXPECT_EQ(ArmAngle(), held);
    leveler->MoveUp();
    Seconds(3.1f);
    EXPECT_NEAR(ArmAngle(), LevelerCrane::kRaisedAngle, 1e-3f);
    leveler->MoveDown();
    Seconds(3.1f);
    EXPECT_NEAR(ArmAngle(), 0, 1e-3f);
}

}  // namespace
}  // namespace machinestest
