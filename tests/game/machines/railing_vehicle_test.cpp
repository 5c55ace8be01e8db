// The tracked vehicle: its two-frame track while it drives, the track wheel at engine
// start, and that only one track routine ever flips the frames.
#include "game/machines/railing_vehicle.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "tests/game/machines/machines_fixture.h"

using namespace engine;

namespace machinestest {
namespace {

class RailingVehicleTest : public MachinesTest {
  protected:
    void SetUp() override {
        MachinesTest::SetUp();
        rt().RegisterScene("Level8", [this](Scene& s) {
            auto root = s.Spawn("Crane");
            auto track = s.Spawn("Railing", root.transform()).Rotation(8);
            railing = track.Add<SpriteRenderer>();
            railing->sprite = &resting;
            auto wheel = s.Spawn("RailingWheel", root.transform());
            wheel.Add<SpriteRenderer>();
            // The spokes start inactive, so the engine start test can see them being switched on.
            for (const char* name : {"Spoke0", "Spoke1"})
                s.Spawn(name, wheel.transform()).Active(false);
            auto cabin = s.Spawn("MovingParts0", root.transform()).At(0, 1);
            vehicle = root.Add<RailingVehicle>();
            vehicle->Railing = railing;
            vehicle->Frames = {&frame0, &frame1};
            vehicle->wheelbase = &wheelbase;
            vehicle->RailingWheel = wheel.transform();
            vehicle->MovingParts = {cabin.transform()};
        });
        ASSERT_TRUE(rt().LoadSceneImmediate("Level8"));
        rt().SetFrameTime(0.01f);  // the track's 0.05 s is five frames
        rt().Step();
    }
    // How often the track sprite changes over `frames` frames.
    int FrameChanges(int frames) {
        // Compares each frame with the one before, so a sprite that flips and flips back within
        // one step is not counted.
        int changes = 0;
        const Sprite* last = railing->sprite;
        for (int i = 0; i < frames; ++i) {
            rt().Step();
            if (railing->sprite != last) ++changes;
            last = railing->sprite;
        }
        return changes;
    }

    // The renderer and the vehicle are given plain pointers to these sprites, so they live in the
    // fixture, and TearDown drops the runtime before they go.
    Sprite resting{"Resting"}, frame0{"Frame0"}, frame1{"Frame1"}, wheelbase{"Wheelbase"};
    Ref<SpriteRenderer> railing;
    Ref<RailingVehicle> vehicle;
};

TEST_F(RailingVehicleTest, IdleBeforeItEverMovedLeavesTheTrackSpriteAlone) {
    vehicle->Idle();
    rt().Step(20);
    EXPECT_EQ(railing->sprite, &resting);
    // Spawned at 8 degrees, so a zero here shows that the vehicle straightened the track although
    // it had not moved yet.
    EXPECT_EQ(railing->transform()->localEulerAngles().z, 0.f) << "the track is still levelled";
    EXPECT_GT(vehicle->RunningTweenCount(), 0) << "and the body idles";
}

TEST_F(RailingVehicleTest, DrivingFlipsTheTwoFramesEveryTwentiethOfASecondUntilIdle) {
    vehicle->Forward();
    // The first frame is shown at once, without waiting for the first 0.05 s; after that a flip
    // comes every five steps.
    EXPECT_EQ(railing->sprite, &frame0);
    rt().Step(5);
    EXPECT_EQ(railing->sprite, &frame1);
    rt().Step(5);
    EXPECT_EQ(railing->sprite, &frame0);
    // 100 steps of 0.01 s are 1 s, and 1 s / 0.05 s gives 20 flips.
    EXPECT_EQ(FrameChanges(100), 20);

    vehicle->Idle();
    EXPECT_EQ(railing->sprite, &frame0);
    EXPECT_EQ(FrameChanges(50), 0);
}

// A child's quick presses start the track again and again; the earlier routine must not
// go on flipping frames beside the new one, nor after Idle.
TEST_F(RailingVehicleTest, StartingTheTrackAgainStopsTheOneAlreadyRunning) {
    vehicle->Forward();
    rt().Step(2);
    // Restarted two steps into a five-step frame and again three steps later: the second routine
    // is out of beat with the third, so if it went on running, extra flips would change the count
    // of 20.
    vehicle->Forward();
    rt().Step(3);
    vehicle->Reverse();
    EXPECT_EQ(FrameChanges(100), 20) << "one routine's pace, not two";
    vehicle->Idle();
    EXPECT_EQ(railing->sprite, &frame0);
    EXPECT_EQ(FrameChanges(50), 0);
    EXPECT_FALSE(vehicle->railing.IsRunning());
}

TEST_F(RailingVehicleTest, AHiddenVehicleDoesNotRunItsTrack) {
    vehicle->gameObject()->SetActive(false);
    // The track routine does not start on an inactive object, and showing the vehicle again must
    // not start it late, so both the count and the sprite stay untouched.
    vehicle->Forward();
    vehicle->gameObject()->SetActive(true);
    EXPECT_EQ(FrameChanges(20), 0);
    EXPECT_EQ(railing->sprite, &resting);
}

TEST_F(RailingVehicleTest, TheEngineStartPutsOnTheTrackWheelAndShudders) {
    Ref<Transform> wheel = vehicle->RailingWheel;
    vehicle->StartVehicle();
    EXPECT_EQ(wheel->GetComponent<SpriteRenderer>()->sprite, &wheelbase);
    for (Transform* spoke : wheel->children()) EXPECT_TRUE(spoke->gameObject()->activeSelf());
    EXPECT_GT(vehicle->RunningTweenCount(), 0);
    EXPECT_EQ(railing->sprite, &resting) << "the track does not run at engine start";
}

TEST_F(RailingVehicleTest, AMissingFrameIsOneConsoleLineAndNothingElse) {
    LogCapture log;
    vehicle->Frames = {&frame0};
    vehicle->Forward();
    EXPECT_EQ(railing->sprite, &frame0);
    EXPECT_EQ(FrameChanges(30), 0) << "nothing to flip to";
    vehicle->Idle();
    // The track had 0.3 s, six flip times, and Idle came on top, yet the missing frame is reported
    // once and not at each flip.
    EXPECT_EQ(log.Count("has no track frame 1"), 1);
}

}  // namespace
}  // namespace machinestest
