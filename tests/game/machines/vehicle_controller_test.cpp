// The driving controller as a player and a level script see it: the truck's motion, the
// camera, the zoom, the engine sounds and the segment event, scene by scene.
#include "game/machines/vehicle_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

// Plays short driving scenes against the controller and checks what a player would see or hear.
// Each test builds its scene with Open or Drive, gives commands such as MoveForward or Stop,
// advances time with Steps, and then reads positions, flags, sounds or event counts. Open leaves
// the controls locked until FinishLoading, so it serves the tests about that lock, while after
// Drive commands work at once. GoogleTest runs SetUp once per test, so tests with several cases
// call it again by hand for a fresh scene. The `segments` member outlives such a restart and has
// to be zeroed separately.
class VehicleControllerTest : public MachinesTest {
  protected:
    // Counts the segment events from now on.
    void CountSegments() {
        // The listener adds to the member and does not reset it. It belongs to the current hub, so
        // call this after the scene is built and once per scene; a second call on the same hub
        // would count each event twice.
        EventManager::Instance->OnSegmnentCompleted.AddListener([this] { ++segments; });
    }
    // Steps until the truck stops moving (at most `limit` steps) and returns how many steps
    // it moved; every step but the landing one is `speed` long, the landing one no longer.
    int StepsToRest(float speed, int limit = 400) {
        std::vector<float> steps;
        for (int i = 0; i < limit; ++i) {
            float before = TruckX();
            Steps(1);
            float step = std::fabs(TruckX() - before);
            // An exact zero is the sign of rest: a truck held at its end keeps the very same x.
            // The motionless step is not recorded, so the result counts moving steps only.
            if (step == 0) break;
            steps.push_back(step);
        }
        // Empty means the truck never moved; a full list means it was still moving when the limit
        // ran out. Both return 0, so a caller's check on the step count fails as well.
        if (steps.empty() || steps.size() == static_cast<size_t>(limit)) {
            ADD_FAILURE() << "the truck did not drive and come to rest";
            return 0;
        }
        // The last step is left out because the distance remaining at the end may be shorter than
        // a full step. Writing `i + 1 < size` also avoids an unsigned subtraction.
        for (size_t i = 0; i + 1 < steps.size(); ++i)
            EXPECT_NEAR(steps[i], speed, 1e-4f) << "step " << i;
        EXPECT_LE(steps.back(), speed + 1e-4f);
        return static_cast<int>(steps.size());
    }

    int segments = 0;
};

TEST_F(VehicleControllerTest, TheTruckStartsOnStartPointAndTheControlsWaitForTheLoadingOverlay) {
    Open("Level1", {.startPoint = -4, .endPoint = 6});
    EXPECT_EQ(TruckX(), -4.f) << "placed on the track start on its first frame";
    EXPECT_EQ(truck->position().y, -1.8f);

    controller->MoveForward();
    Steps(10);
    EXPECT_FALSE(controller->isRight);
    EXPECT_EQ(TruckX(), -4.f) << "ignored before loading completes";
    EXPECT_FALSE(Playing("TruckMove"));

    // Setting the flag directly bypasses the check inside MoveForward, so the next steps test the
    // separate check in the physics step.
    controller->isRight = true;  // as if a command had slipped through
    Steps(5);
    EXPECT_EQ(TruckX(), -4.f) << "the physics step does nothing before loading completes";
    controller->Stop();
    EXPECT_FALSE(controller->isRight) << "Stop is carried out at any time";
    EXPECT_TRUE(Playing("TruckIdle"));

    FinishLoading();
    // Stop has cleared the flag set by hand, so the motion below comes from this command alone:
    // one step of 0.1 from -4 gives -3.9.
    controller->MoveForward();
    Steps(1);
    EXPECT_NEAR(TruckX(), -3.9f, 1e-5f);
}

TEST_F(VehicleControllerTest, ForwardGoesATenthPerStepAndReverseAFiftiethBothLandingExactly) {
    Drive("Level1", {.startPoint = 0, .endPoint = 3});
    controller->MoveForward();
    int forward = StepsToRest(0.1f);
    EXPECT_EQ(TruckX(), 3.f) << "exactly on EndPoint";
    // 3 units at 0.1 a step make 30 steps. One step of slack is allowed because 0.1 has no exact
    // float form, and the summed rounding can bring the landing a step earlier or later.
    EXPECT_NEAR(forward, 30, 1);
    Steps(20);
    EXPECT_EQ(TruckX(), 3.f) << "held against the end it stays there";

    controller->MoveReverse();
    int reverse = StepsToRest(0.05f);
    EXPECT_EQ(TruckX(), 0.f) << "exactly on StartPoint";
    // The same 3 units at 0.05 a step take 60 steps, again give or take one.
    EXPECT_NEAR(reverse, 60, 1);
}

TEST_F(VehicleControllerTest, TheLastCommandsFlagsWin) {
    Drive("Level1", {.startPoint = 0, .endPoint = 10});
    controller->MoveForward();
    Steps(20);
    float x = TruckX();
    controller->MoveReverse();  // no Stop in between
    EXPECT_FALSE(controller->isRight);
    EXPECT_TRUE(controller->isLeft);
    // Four reverse steps of 0.05 undo 0.2 units, and the two forward steps of 0.1 further down win
    // them back, which is why the truck is expected at the old x again.
    Steps(4);
    EXPECT_NEAR(TruckX(), x - 0.2f, 1e-4f) << "drives backward";
    controller->MoveForward();
    Steps(2);
    EXPECT_NEAR(TruckX(), x, 1e-4f) << "forward again, twice as fast";
    controller->Stop();
    Steps(4);
    EXPECT_NEAR(TruckX(), x, 1e-4f);
}

TEST_F(VehicleControllerTest, TakeOutRaisesOneSegmentEventPerArrivalAndAgainAfterTheFlagIsCleared) {
    Drive("Level1", {.startPoint = 0, .endPoint = 2, .takeOut = true});
    CountSegments();
    controller->MoveForward();
    // 19 steps of 0.1 bring the truck to about 1.9, just short of 2. The two steps after that
    // cover the landing even if rounding delays it by one.
    Steps(19);
    EXPECT_EQ(segments, 0) << "not before the end";
    Steps(2);
    EXPECT_EQ(TruckX(), 2.f);
    EXPECT_EQ(segments, 1);
    EXPECT_TRUE(controller->isLevelComplete);
    Steps(100);
    EXPECT_EQ(segments, 1) << "staying on the end point raises nothing more";

    // The level's next segment: the same vehicle out again.
    controller->isLevelComplete = false;
    controller->TakeVehicleOut = true;
    Steps(1);
    EXPECT_EQ(segments, 2);

    // And a new vehicle for the segment after that.
    controller->TakeVehicleOut = false;
    controller->isLevelComplete = false;
    controller->MoveReverse();
    // 50 reverse steps could cover 2.5 units, more than the 2 of the track, so the truck is back
    // on its start. The 60 forward steps later are three times what the return needs.
    Steps(50);
    controller->TakeVehicleOut = true;
    controller->MoveForward();
    Steps(60);
    EXPECT_EQ(segments, 3);
}

// Scenes group a vehicle with its load or its platform under a parent object; its world x
// then goes through the parent and back, which must not cost it its arrival.
TEST_F(VehicleControllerTest, AVehicleUnderAMovedOrScaledParentStillArrives) {
    struct Case {
        Vector3 parentAt;
        float parentScale;
        float endPoint;
    };
    // The values make the trip through the parent inexact. With the parent at 1.7 and scale 0.8,
    // world x 24.96 becomes local (24.96 - 1.7) / 0.8 = 29.075, and converting back may miss 24.96
    // by a last float digit. An arrival test for exact equality could then fail for good.
    const Case cases[] = {{{0.3f, 0.2f, 0}, 1, 24.96f},
                          {{1.7f, 0.2f, 0}, 0.8f, 24.96f},
                          {{-2.45f, 0.2f, 0}, 1.3f, 17.51f},
                          {{10.35f, 0.2f, 0}, 0.8f, 40.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endPoint);
        SetUp();
        segments = 0;
        Drive("Level1", {.startPoint = 0, .endPoint = c.endPoint, .takeOut = true});
        CountSegments();
        auto platform = GameObject::Create("Platform");
        platform->transform()->SetLocalPosition(c.parentAt);
        platform->transform()->SetLocalScale({c.parentScale, c.parentScale, 1});
        truck->SetParent(platform->transform());
        // At one unit a step the longest track, 40.7, takes 41 steps, so 60 are enough for every
        // case.
        controller->forwardSpeed = 1;
        controller->MoveForward();
        Steps(60);
        // A tolerance here, unlike the exact checks elsewhere, because the world x is recomputed
        // through the parent. The event count below is the real proof of arrival.
        EXPECT_NEAR(TruckX(), c.endPoint, 1e-4f);
        EXPECT_EQ(segments, 1);
    }
}

TEST_F(VehicleControllerTest, NormalModeRaisesNothingAndSetsTheFlagExceptInLevel2) {
    struct Case {
        const char* scene;
        bool flagSet;
    };
    for (const Case c : {Case{"Level1", true}, Case{"Level2", false}, Case{"Level6", true}}) {
        SCOPED_TRACE(c.scene);
        SetUp();
        Drive(c.scene, {.startPoint = 0, .endPoint = 1});
        CountSegments();
        controller->MoveForward();
        Steps(30);
        EXPECT_EQ(TruckX(), 1.f);
        EXPECT_EQ(segments, 0);
        EXPECT_EQ(controller->isLevelComplete, c.flagSet);
        // A switch to take-out mode without clearing the flag.
        controller->TakeVehicleOut = true;
        Steps(5);
        // Where normal mode has already set the flag, it blocks the event after the switch. Level2
        // leaves it clear, so the truck waiting on the end point raises one event as soon as
        // take-out is on.
        EXPECT_EQ(segments, c.flagSet ? 0 : 1);
        segments = 0;
    }
}

TEST_F(VehicleControllerTest,
       TheCameraFollowsHalfAUnitPerStepAndInTakeOutStopsFifteenBeforeTheEnd) {
    Drive("Level1", {.startPoint = 0, .endPoint = 30, .offsetCamera = 2, .takeOut = true});
    controller->forwardSpeed = 1;  // faster than the camera
    controller->MoveForward();
    Steps(1);
    // The truck is faster than the camera here, so the camera lags behind its target and the step
    // limit itself shows.
    EXPECT_FLOAT_EQ(CameraX(), 0.5f) << "at most 0.5 a step";
    EXPECT_EQ(camera->position().y, 0.f);
    EXPECT_EQ(camera->position().z, -10.f);
    Steps(200);
    EXPECT_EQ(TruckX(), 30.f);
    // The stopping point is 30 - 15 = 15. The camera is not placed on it exactly: it may pass it
    // by less than one 0.5 step, hence the half-open range.
    EXPECT_GE(CameraX(), 15.f);
    EXPECT_LT(CameraX(), 15.5f) << "it stops as soon as it reaches EndPoint - 15";

    // Normal mode keeps following to the vehicle plus its offset, landing on it exactly.
    SetUp();
    Drive("Level1", {.startPoint = 0, .endPoint = 30, .offsetCamera = 2});
    controller->MoveForward();
    // The truck needs 300 steps for its 30 units; the rest let the camera settle on 30 + 2 = 32.
    Steps(400);
    EXPECT_EQ(CameraX(), 32.f);
}

TEST_F(VehicleControllerTest, AnimatedModeStopsTheDrivingAndParksTheCameraInThreeScenes) {
    struct Case {
        const char* scene;
        bool parks;
        float k;
    };
    // `k` is a world x to which the scene's camera offset is added: in Level4 the camera ends at
    // 17.51 + 1 = 18.51 although the truck stands at 0. Level1 has no such spot, so its `k` goes
    // unused.
    const Case cases[] = {{"Level4", true, 17.51f},
                          {"Level7", true, -11.78f},
                          {"Level5", true, -8.7f},
                          {"Level1", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SetUp();
        Drive(c.scene, {.startPoint = 0, .endPoint = 30, .offsetCamera = 1, .cameraX = 3});
        controller->AnimateVehicle = true;
        controller->MoveForward();
        EXPECT_TRUE(controller->isRight) << "the command is still taken";
        Steps(200);
        EXPECT_EQ(TruckX(), 0.f) << "but does not move the vehicle";
        if (c.parks)
            EXPECT_EQ(CameraX(), c.k + 1) << "a fixed spot, not relative to the vehicle";
        else
            EXPECT_EQ(CameraX(), 3.f) << "the camera stays";

        // Take-out wins over animated for the camera and the segment test.
        controller->TakeVehicleOut = true;
        // Animated mode is still on and keeps the truck from driving, so the test puts it on the
        // end point by hand.
        truck->SetPosition({30, -1.8f, 0});
        Steps(1);
        EXPECT_TRUE(controller->isLevelComplete);
    }
}

TEST_F(VehicleControllerTest, ZoomInOnlyOutsideTheWideScenesAndZoomOutEverywhere) {
    struct Case {
        const char* scene;
        bool zoomsIn;
    };
    // Scene names must match exactly. Level4 zooms in while Level4.1 does not, and the lower-case
    // level3 does not count as Level3.
    const Case cases[] = {{"Level1", true},    {"Level4", true},  {"Level3", false},
                          {"Level4.1", false}, {"Level5", false}, {"Level7", false},
                          {"level3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SetUp();
        Drive(c.scene, {.endPoint = 30});
        controller->MoveForward();
        Steps(30);
        EXPECT_FLOAT_EQ(CameraSize(), c.zoomsIn ? 4.3f : 5.f);
        EXPECT_EQ(Source("ZoomIn") != nullptr, c.zoomsIn);

        // A known starting size, set after the zoom in has finished and before Stop starts the
        // zoom out. From 4 to 5 in 0.5 s, 12 steps of 0.02 s give 4 + 0.24 / 0.5 = 4.48, within
        // the tolerance of 4.5.
        camera->GetComponent<Camera>()->orthographicSize = 4;
        controller->Stop();
        Steps(12);
        EXPECT_NEAR(CameraSize(), 4.5f, 0.03f) << "linear over half a second";
        Steps(18);
        EXPECT_FLOAT_EQ(CameraSize(), 5.f);
        EXPECT_TRUE(Source("ZoomOut") != nullptr);
    }
}

TEST_F(VehicleControllerTest, QuickPressesNeverLeaveTwoZoomsFighting) {
    Drive("Level1", {.endPoint = 30});
    for (int i = 0; i < 10; ++i) {
        controller->MoveForward();
        Steps(2);
        controller->Stop();
        Steps(2);
    }
    controller->MoveForward();
    // The wheel animation runs tweens of its own, so they are subtracted; what remains is the
    // camera's zoom. Presses two steps apart interrupt each zoom midway, and a leftover zoom out
    // would pull the size away from 4.3.
    EXPECT_LE(DOTween::TotalActiveTweens() - wheeler->RunningTweenCount(), 1);
    Steps(30);
    EXPECT_FLOAT_EQ(CameraSize(), 4.3f);
}

TEST_F(VehicleControllerTest, TheEngineSoundsSwitchBetweenDrivingAndIdle) {
    struct Case {
        const char* scene;
        float idleVolume;
    };
    for (const Case c :
         {Case{"Level1", 0.3f}, Case{"Level5", 0.15f}, Case{"HouseConstruction", 0.15f}}) {
        SCOPED_TRACE(c.scene);
        SetUp();
        Drive(c.scene, {.endPoint = 30});
        controller->Stop();
        // An ASSERT, because Source can return null and the next lines dereference it.
        ASSERT_TRUE(Playing("TruckIdle"));
        EXPECT_FLOAT_EQ(Source("TruckIdle")->volume(), c.idleVolume);
        EXPECT_TRUE(Source("TruckIdle")->loop());

        for (bool forward : {true, false}) {
            forward ? controller->MoveForward() : controller->MoveReverse();
            // No step has run since the command, so the sounds must switch inside the call itself.
            EXPECT_FALSE(Playing("TruckIdle"));
            ASSERT_TRUE(Playing("TruckMove"));
            EXPECT_FLOAT_EQ(Source("TruckMove")->volume(), 1.f);
            EXPECT_TRUE(Source("TruckMove")->loop());
            Steps(5);
            controller->Stop();
            EXPECT_FALSE(Playing("TruckMove"));
            EXPECT_TRUE(Playing("TruckIdle"));
        }
    }
}

TEST_F(VehicleControllerTest, WithoutASoundManagerEverythingButTheSoundsHappens) {
    // The track is one unit long, so 30 steps cover both the ten-step drive and the zoom in.
    Drive("Level1", {.startPoint = 0, .endPoint = 1, .sound = false, .takeOut = true});
    CountSegments();
    controller->MoveForward();
    Steps(30);
    EXPECT_EQ(TruckX(), 1.f);
    EXPECT_EQ(segments, 1);
    EXPECT_FLOAT_EQ(CameraSize(), 4.3f);
    controller->Stop();
    Steps(30);
    EXPECT_FLOAT_EQ(CameraSize(), 5.f);
}

TEST_F(VehicleControllerTest, TheCommandsRaiseTheirEventsWhenTaken) {
    Open("Level3", {.endPoint = 30});
    int forward = 0, reverse = 0;
    EventManager::Instance->OnMoveForward.AddListener([&] { ++forward; });
    EventManager::Instance->OnMoveReverse.AddListener([&] { ++reverse; });
    controller->MoveForward();
    controller->MoveReverse();
    EXPECT_EQ(forward + reverse, 0) << "not before loading completes";
    FinishLoading();
    controller->MoveForward();
    controller->MoveReverse();
    // A second reverse while already reversing raises its event again: the count follows commands,
    // not changes of direction.
    controller->MoveReverse();
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(reverse, 2);
}

// Levels 7 and 8 take the vehicle away (Vehicle = none) and still call the commands; a
// scene may also hand the controller an object with no animation. Only the animation call
// is skipped.
TEST_F(VehicleControllerTest, CommandsWithoutAVehicleOrWithoutItsAnimationDoAllButAnimate) {
    for (bool vehicleGone : {true, false}) {
        SCOPED_TRACE(vehicleGone ? "Vehicle = none" : "no VehicleInterface");
        SetUp();
        // Created before the scene so that set-up messages are caught too, and anew for each case
        // so that the count starts at zero.
        LogCapture log;
        Drive("Level1", {.startPoint = 0, .endPoint = 3, .animated = false});
        if (vehicleGone) controller->Vehicle = nullptr;
        int forward = 0, reverse = 0;
        EventManager::Instance->OnMoveForward.AddListener([&] { ++forward; });
        EventManager::Instance->OnMoveReverse.AddListener([&] { ++reverse; });

        controller->MoveForward();
        EXPECT_TRUE(controller->isRight);
        EXPECT_EQ(forward, 1);
        EXPECT_TRUE(Playing("TruckMove"));
        Steps(40);
        EXPECT_FLOAT_EQ(CameraSize(), 4.3f);
        // Without a Vehicle the controller has nothing to move and the truck stays at 0. With only
        // the animation missing, it covers its 3 units in 30 of the 40 steps.
        EXPECT_EQ(TruckX(), vehicleGone ? 0.f : 3.f);

        controller->MoveReverse();
        EXPECT_TRUE(controller->isLeft);
        EXPECT_EQ(reverse, 1);
        controller->Stop();
        EXPECT_FALSE(controller->isLeft || controller->isRight);
        EXPECT_TRUE(Playing("TruckIdle"));
        Steps(30);
        EXPECT_FLOAT_EQ(CameraSize(), 5.f);
        // Forward, reverse and Stop each skip the animation, yet the line appears once. An empty
        // Vehicle is a normal state and logs nothing.
        EXPECT_EQ(log.Count("has no VehicleInterface"), vehicleGone ? 0 : 1)
            << "one line for the scene's set-up error, not one per press";
    }
}

TEST_F(VehicleControllerTest, ADrivenObjectWithoutATrackEndIsOneConsoleLineAndNoMotion) {
    LogCapture log;
    Drive("Level1", {.endPoint = 3});
    // Only the component holding the track end goes; the truck object stays assigned to the
    // controller.
    Destroy(Ref<Object>(truck->GetComponent<Vehicle>()));
    Steps(1);
    controller->MoveForward();
    Steps(10);
    EXPECT_EQ(TruckX(), 0.f);
    // Eleven steps and a command have run without a track end, so the message must be given once
    // and not on every step.
    EXPECT_EQ(log.Count("has no Vehicle (track end)"), 1);
}

TEST_F(VehicleControllerTest, TheLatestControllerIsTheInstanceAndANewRunForgetsIt) {
    Open("Level1");
    EXPECT_EQ(VehicleController::Instance.get(), controller.get());
    // Instance is static and would otherwise carry over from one run to the next, so the reset has
    // to clear it.
    ResetGameRunState();
    EXPECT_FALSE(VehicleController::Instance);
}

}  // namespace
}  // namespace machinestest
