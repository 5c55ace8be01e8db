// The fueling scene through real input: every level's vehicle filled and sent on to its
// work scene by the table, the four pump strokes with the gauge and the meter, the nozzle's
// flight back after a miss, plugging in before the finger lifts, and the buttons.

#include <cmath>
#include <string>

#include "engine/math.h"
#include "game/prep/prep_vehicles.h"
#include "tests/game/prep/prep_fixture.h"

namespace preptest {
namespace {

// Drives the fueling scene with scripted touches and reads back positions, shown objects, sounds,
// saved progress and events. Most cases start with Into, which ends when the hand hint is up;
// CarryNozzleIn then plugs the nozzle in, and taps on the pump do the filling. Needle and Bars
// turn the gauge and the meter into numbers that can be compared after each stroke. The order
// matters: the nozzle must be plugged in before the pump shows its own hint.
class FuelingTest : public PrepTest {
  protected:
    // The default save has the assembling finished because EnterScene leaves that scene by its
    // SkipButton. A failed ASSERT in a helper returns from the helper alone, so callers wrap this
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Into(int stage, int level, LevelStatus save = Save(/*assembled=*/true)) {
        ASSERT_NO_FATAL_FAILURE(EnterScene(stage, level, scenes::Fueling, save));
        ASSERT_TRUE(WaitFor([] { return IsShown("PetrolGunIndicator"); }, 12, "the hand hint"));
    }
    // The nozzle, riding a unit above the finger, carried over the fuel inlet.
    void CarryNozzleIn(bool lift = true) {
        Press("petrolPumpPipe");
        const engine::Vector2 inlet = ScreenOf("FuelInlet");
        // The finger aims one world unit below the inlet so that the nozzle itself meets it. With
        // 70 pixels to a unit, an inlet at y 300 puts the finger at y 230.
        SlideTo({inlet.x, inlet.y - Unit()}, 0.6f);
        player().Wait(0.1f);
        if (lift) Lift();
    }
    // DeltaAngle folds the angle into a signed one, so a z read as 335 becomes -25 and can be
    // compared with the expected values on both sides of zero.
    float Needle() {
        float z = Find("Needle")->transform()->localEulerAngles().z;
        return engine::Mathf::DeltaAngle(0, z);
    }
    // Counts the bars without looking at which ones they are, so a gap in the row would not show
    // here.
    int Bars() {
        int shown = 0;
        for (int i = 0; i < 7; ++i) shown += IsShown("Meter" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
};

// Stage 0 is Building and 1 is House; level counts from zero, so {1, 3} is House level 4.
struct Destination {
    int stage, level;
    const char* workScene;
};

class FuelEveryVehicle : public FuelingTest, public ::testing::WithParamInterface<Destination> {};

TEST_P(FuelEveryVehicle, IsFilledAndDrivesOffToItsWorkScene) {
    const Destination d = GetParam();
    ASSERT_NO_FATAL_FAILURE(Into(d.stage, d.level));
    EXPECT_FALSE(IsShown("SkipButton")) << "never fueled before";
    PlayFueling(*child);
    // There is no wait before this check: PlayFueling has to last until the scene has changed.
    EXPECT_EQ(ActiveSceneName(), d.workScene);
    EXPECT_TRUE(SavedProgress().FuelingStatus);
    const std::string done = std::string("User/") + (d.stage ? "House" : "Building") + "-Level" +
                             std::to_string(d.level + 1) + "-Fueling/Completed";
    EXPECT_TRUE(HasEvent(done)) << done;
}

// Levels 1 to 7 run with one stage each, alternating between the two. Levels 8 to 10 run with
// both, because there the House stage has work scenes of its own.
INSTANTIATE_TEST_SUITE_P(TheTable, FuelEveryVehicle,
                         ::testing::Values(Destination{0, 0, "Level1"}, Destination{1, 1, "Level2"},
                                           Destination{0, 2, "Level3"}, Destination{1, 3, "Level4"},
                                           Destination{0, 4, "Level5"}, Destination{1, 5, "Level6"},
                                           Destination{0, 6, "Level7"}, Destination{0, 7, "Level8"},
                                           Destination{0, 8, "Level9"},
                                           Destination{0, 9, "Level10"},
                                           Destination{1, 7, "HouseConstruction"},
                                           Destination{1, 8, "HousePaint"},
                                           Destination{1, 9, "HouseDescoration"}),
                         [](const ::testing::TestParamInfo<Destination>& info) {
                             return std::string(info.param.stage ? "House" : "Building") +
                                    std::to_string(info.param.level + 1);
                         });

TEST_F(FuelingTest, TheVehicleDrivesUpAndTheHandShowsTheWayFourSecondsAfterTheBar) {
    // Enters directly instead of through Into, which would wait for the hand and miss the drive.
    ASSERT_NO_FATAL_FAILURE(EnterScene(0, 6, scenes::Fueling, Save(/*assembled=*/true)));
    ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingPanel"); }, 3, "the loading bar"));
    const engine::Vector3 arrivingAt = WorldOf("Cranes6");
    EXPECT_LT(arrivingAt.x, -9) << "it comes in from off the screen";
    // The times count from the end of the loading bar. The two position samples fall at 3.6 s and
    // 3.8 s, after the 3.5 s drive and before the hand is due at 4 s, so equal x values mean the
    // vehicle has stopped.
    player().Wait(3.6f);
    const engine::Vector3 waiting = WorldOf("Cranes6");
    player().Wait(0.2f);
    EXPECT_NEAR(WorldOf("Cranes6").x, waiting.x, 1e-4f) << "at the pump after 3.5 s";
    EXPECT_TRUE(Playing("TruckIdle"));
    EXPECT_FALSE(IsShown("PetrolGunIndicator"));
    ASSERT_TRUE(WaitFor([] { return IsShown("PetrolGunIndicator"); }, 0.4f, "the hand at 4 s"));
}

TEST_F(FuelingTest, FourStrokesFillTheTankWhileTheNeedleAndTheBarsClimb) {
    ASSERT_NO_FATAL_FAILURE(Into(0, 4));
    EXPECT_NEAR(Needle(), 100, 0.5f);
    EXPECT_EQ(Bars(), 0);
    CarryNozzleIn();
    ASSERT_TRUE(WaitFor([] { return IsShown("PumpIndicator"); }, 2, "the pump's hint"));
    // Needle angles after each stroke, starting from 100. The steps are uneven (70, 55, 50, 25),
    // so each stroke needs its own expected value.
    const float needle[] = {30, -25, -75, -100};
    const int bars[] = {2, 4, 6, 7};  // the seventh bar only at full
    for (int stroke = 0; stroke < 4; ++stroke) {
        SCOPED_TRACE("stroke " + std::to_string(stroke + 1));
        // The hint coming back marks the end of the previous stroke; a tap before that would be
        // ignored and the counts would fall behind.
        ASSERT_TRUE(WaitFor([] { return IsShown("PumpIndicator"); }, 3, "the pump ready"));
        ASSERT_TRUE(Tap("PetrolPump"));
        EXPECT_FALSE(IsShown("PumpIndicator")) << "the hint goes while the pump works";
        EXPECT_TRUE(IsShown("pumpBubble"));
        // Presses during a stroke are ignored.
        player().Wait(0.3f);
        // Were this second tap counted, the needle and the bars would be ahead of the values
        // expected for this stroke.
        ASSERT_TRUE(Tap("PetrolPump"));
        player().Wait(1.4f);
        EXPECT_NEAR(Needle(), needle[stroke], 0.5f);
        EXPECT_EQ(Bars(), bars[stroke]);
        EXPECT_TRUE(IsShown("PetrolpipeBubble"));
    }
    EXPECT_TRUE(IsShown("Meter6"));
    ASSERT_TRUE(WaitForScene("Level5", 10));
    // One log line for the whole fill shows that the extra taps did not complete the level again.
    EXPECT_EQ(console.Count("Level Completed!"), 1);
}

TEST_F(FuelingTest, ADropBesideTheVehicleSendsTheNozzleBackAndTheHandComesAgain) {
    ASSERT_NO_FATAL_FAILURE(Into(0, 1));
    const engine::Vector3 holster = WorldOf("petrolPumpPipe");
    Press("petrolPumpPipe");
    EXPECT_FALSE(IsShown("PetrolGunIndicator")) << "picking it up hides the hand";
    EXPECT_TRUE(IsShown("Indicator")) << "the arrow over the inlet shows";
    SlideTo({640, 640}, 0.3f);  // up in the sky, far from the inlet
    Lift();
    EXPECT_TRUE(Playing("ItemMiss"));
    EXPECT_FALSE(IsShown("Indicator"));
    // A new grab in the nozzle's flight home holds it: the flight stops.
    player().Wait(0.3f);
    Press("petrolPumpPipe");
    const engine::Vector2 finger = player().pointer();
    // Long enough for the interrupted flight to have ended at the holster, had the grab not
    // stopped it.
    player().Wait(0.8f);
    // Read before the lift, since letting go here is another miss and starts a new flight home.
    const engine::Vector3 held = WorldOf("petrolPumpPipe");
    Lift();
    // Turns the finger's pixels into world units; the nozzle should then be at the same x and one
    // unit higher.
    engine::Vector3 expect = engine::Camera::main()->ScreenToWorldPoint({finger.x, finger.y, 0});
    EXPECT_NEAR(held.x, expect.x, 0.05f) << "the nozzle stays with the finger";
    EXPECT_NEAR(held.y, expect.y + 1, 0.05f);
    player().Wait(1.1f);
    EXPECT_NEAR(WorldOf("petrolPumpPipe").x, holster.x, 1e-3f) << "back home after the flight";
    EXPECT_NEAR(WorldOf("petrolPumpPipe").y, holster.y, 1e-3f);
    // The second miss is 1.1 s old here and the hand is still hidden; the next line gives it 3.2 s
    // more to appear.
    EXPECT_FALSE(IsShown("PetrolGunIndicator"));
    ASSERT_TRUE(WaitFor([] { return IsShown("PetrolGunIndicator"); }, 3.2f, "the hand again"));
}

TEST_F(FuelingTest, TheNozzlePlugsInOnContactBeforeTheFingerLifts) {
    ASSERT_NO_FATAL_FAILURE(Into(0, 7));
    CarryNozzleIn(/*lift=*/false);
    EXPECT_TRUE(player().pressed());
    EXPECT_TRUE(IsShown("PumpIndicator")) << "plugged in while still held";
    EXPECT_TRUE(Playing("ItemDrop"));
    const engine::Vector3 plugged = WorldOf("petrolPumpPipe");
    // Drags the finger far from the inlet while still pressed. A nozzle still tied to it would
    // leave with it, well beyond the 0.2 allowed below.
    SlideTo({200, 500}, 0.3f);
    EXPECT_NEAR(WorldOf("petrolPumpPipe").x, plugged.x, 0.2f) << "it no longer follows the finger";
    Lift();
    player().Wait(1);
    EXPECT_TRUE(IsShown("PumpIndicator"));
    EXPECT_FALSE(IsShown("PetrolGunIndicator")) << "no hand hint once plugged in";
}

class FuelButtons : public FuelingTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(FuelButtons, LeaveForTheMenuTheAssemblingSceneOrTheWorkScene) {
    const Leave c = GetParam();
    // Saved as fueled so that the SkipButton exists for the third case. Level index 8 of stage 1
    // is House level 9, whose work scene is HousePaint.
    ASSERT_NO_FATAL_FAILURE(Into(1, 8, Save(true, /*fueled=*/true)));
    ASSERT_TRUE(IsShown("SkipButton")) << "fueled before";
    ASSERT_TRUE(Tap(c.button));
    ASSERT_TRUE(WaitForScene(c.scene, 2));
    EXPECT_TRUE(HasEvent(std::string("User/House-Level9-Fueling/") + c.status));
}

// Each status also names its test through LeaveName, so the statuses in this list must differ.
INSTANTIATE_TEST_SUITE_P(HomeBackSkip, FuelButtons,
                         ::testing::Values(Leave{"Home", "MainMenu", "home"},
                                           Leave{"Back", "AssemblingScene", "back"},
                                           Leave{"SkipButton", "HousePaint", "skip"}),
                         LeaveName);

}  // namespace
}  // namespace preptest
