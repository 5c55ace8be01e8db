/*
 * Plays the yard through its own controls and checks what a player would see and hear: where the
 * vehicle and camera stand, what is shown, which sounds play. YardTest opens the scene for each
 * test and counts the segment events. A Press stays down until Release while Wait lets game time
 * pass, so many checks run with the arrow still held, and their place between those calls matters.
 * Scripts given to Play hold and let go by themselves. Distances follow from the driving pace of 5
 * units a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/yard/drive_hint.h"
#include "app/yard/yard_art.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/physics2d.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/railing_vehicle.h"
#include "tests/app/yard_fixture.h"

namespace apptest {
namespace {

using app::yard::kCameraOffset;
using app::yard::kFleet;
using app::yard::kTakeOutEnd;
using app::yard::kTrackStart;
using engine::AudioSource;
using engine::KeyCode;
using engine::ParticleSystem;

engine::ScriptTarget Named(const char* name) {
    return engine::ScriptTarget::Named(name);
}

// Screen x of a world x through the main camera.
float ScreenX(float worldX) {
    // Only x is of use here, so y and z are left at 0. The result is comparable with
    // Screen::width(): below 0 is off to the left, above the width is off to the right.
    return engine::Camera::main()->WorldToScreenPoint({worldX, 0, 0}).x;
}

// Takes the vehicle's place in kFleet, which is also its place among the ground's Vehicles. It
// returns a reference because tests compare sprites by address, and a copy would never match.
const engine::Sprite& PictureOf(int index) {
    return app::yard::drawings::FleetPicture(kFleet[static_cast<size_t>(index)]);
}

TEST_F(YardTest, ATakeOutDrivesOutOfThePictureAndTheFinishCelebratesOnce) {
    auto ground = Ground();
    auto controller = Controller();
    auto jingle = Find<AudioSource>("Jingle");
    ASSERT_TRUE(ground && controller && jingle && jingle->clip);
    EXPECT_FALSE(IsShown("LoadingPanel")) << "the yard runs no loading overlay";
    ASSERT_TRUE(ground->takeOut()) << "the yard opens on the take-out track";
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_TRUE(IsShown("Finish"));
    EXPECT_FALSE(IsShown("EndStop"));

    // DriveOut returns with the forward arrow still held, so everything up to the Release below is
    // checked while the vehicle is being pushed against its end.
    ASSERT_TRUE(DriveOut());
    EXPECT_EQ(segmentEvents, 1);
    EXPECT_FLOAT_EQ(DrivenX(), kTakeOutEnd) << "the event comes as the vehicle lands on its end";
    EXPECT_TRUE(controller->isLevelComplete);
    EXPECT_TRUE(jingle->isPlaying());
    EXPECT_TRUE(Find<ParticleSystem>("Confetti")->isPlaying());
    EXPECT_TRUE(Find<ParticleSystem>("Confetti3")->isPlaying()) << "the last colour too";
    EXPECT_TRUE(IsShown("Stars0"));
    EXPECT_FALSE(IsShown("Stars1"));

    // The camera stopped following 15 units before the end: the flag is in the picture, the
    // whole vehicle has left it.
    float camera = Camera()->position().x;
    EXPECT_GE(camera, kTakeOutEnd - VehicleController::kTakeOutCameraStop);
    // The camera moves in steps, so it may come to rest up to one step beyond the stopping point.
    EXPECT_LE(camera,
              kTakeOutEnd - VehicleController::kTakeOutCameraStop + VehicleController::kCameraStep);
    float flag = ScreenX(Find("Finish")->transform()->position().x);
    EXPECT_GT(flag, 0);
    EXPECT_LT(flag, engine::Screen::width());
    // bounds().x is the picture's left edge measured from the vehicle's position, so this is the
    // rear end. Once the rear is past the right side of the screen, the rest is too.
    EXPECT_GT(ScreenX(DrivenX() + PictureOf(0).bounds().x), engine::Screen::width());

    // The arrow is still down for this second, so an event raised on every step at the end would
    // be counted here.
    player().Wait(1);
    EXPECT_EQ(segmentEvents, 1) << "standing on the end raises it once";
    ASSERT_TRUE(player().Release());
    EXPECT_EQ(segmentEvents, 1);
}

// The level's way: driving forward again clears isLevelComplete and sets take-out mode.
TEST_F(YardTest, DrivenBackAndOutAgainTheFinishCelebratesAgain) {
    auto controller = Controller();
    ASSERT_TRUE(DriveOut());
    ASSERT_TRUE(player().Release());
    ASSERT_TRUE(player().Press(Named("Left")));
    // Read straight after the press, before any waiting: the mode changes with the press itself,
    // not when the vehicle has come some way back.
    EXPECT_FALSE(controller->TakeVehicleOut) << "driving back, the camera comes along";
    player().Wait(4);
    EXPECT_LT(DrivenX(), kTakeOutEnd - 8);
    EXPECT_NEAR(Camera()->position().x, DrivenX() + kCameraOffset, 0.1f);
    EXPECT_EQ(segmentEvents, 1);
    ASSERT_TRUE(player().Release());

    ASSERT_TRUE(player().Press(Named("Right")));
    // The same press has to restore take-out mode and clear the finished flag. With the flag left
    // set, a second finish could not be told from the first.
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);
    ASSERT_TRUE(WaitFor([&] { return segmentEvents == 2; }, 10, "the second segment event"));
    EXPECT_TRUE(IsShown("Stars1"));
    ASSERT_TRUE(player().Release());

    // Pressing forward while already out finishes nothing more.
    Play("hold Right 0.5\n");
    EXPECT_EQ(segmentEvents, 2);
}

TEST_F(YardTest, TheNormalTrackEndsAtTheEndStopRaisingNothing) {
    auto ground = Ground();
    auto controller = Controller();
    ASSERT_TRUE(Tap("NormalMode"));
    EXPECT_FALSE(ground->takeOut());
    EXPECT_FALSE(controller->TakeVehicleOut);
    EXPECT_FALSE(IsShown("Finish"));
    ASSERT_TRUE(IsShown("EndStop"));

    // Read after the track was switched, because the end point depends on the track: back on the
    // take-out track it equals kTakeOutEnd again.
    const float end = EndPoint();
    const float endStop = Find("EndStop")->transform()->position().x;
    ASSERT_TRUE(player().Press(Named("Right")));
    // An exact comparison works because the vehicle is set down on its end point. If it stopped a
    // fraction short or beyond, this wait would run out.
    ASSERT_TRUE(WaitFor([&] { return DrivenX() == end; }, 12, "the end stop"));
    // Forward stays pressed for another second to show that the end holds and that no late event
    // comes.
    player().Wait(1);
    EXPECT_FLOAT_EQ(DrivenX(), end);
    EXPECT_EQ(segmentEvents, 0);
    EXPECT_FALSE(IsShown("Stars0"));
    EXPECT_FALSE(ground->Jingle->isPlaying());
    EXPECT_TRUE(controller->isLevelComplete) << "the controller marks the end reached";
    EXPECT_FLOAT_EQ(Camera()->position().x, end + kCameraOffset) << "followed all the way";
    // The picture's right edge: position plus left edge plus width. With a left edge of -2 and a
    // width of 5, the nose would be 3 ahead of the position. It has to stop before the post, but
    // less than 1.5 units from it.
    float nose = end + PictureOf(0).bounds().x + PictureOf(0).bounds().width;
    EXPECT_LT(nose, endStop);
    EXPECT_GT(nose, endStop - 1.5f);
    ASSERT_TRUE(player().Release());

    // Back to the take-out track: a fresh segment from the start.
    ASSERT_TRUE(Tap("TakeOutMode"));
    EXPECT_FLOAT_EQ(DrivenX(), kTrackStart);
    EXPECT_FLOAT_EQ(Camera()->position().x, kTrackStart + kCameraOffset);
    EXPECT_FLOAT_EQ(EndPoint(), kTakeOutEnd);
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);
    ASSERT_TRUE(DriveOut());
    EXPECT_EQ(segmentEvents, 1);
}

// Each vehicle of the picker: shown alone, at the start, driven by the controller with its
// own animation; the one before it is put away with nothing left running on it.
TEST_F(YardTest, EveryVehicleOfThePickerDrivesWithItsOwnAnimation) {
    auto ground = Ground();
    ASSERT_EQ(ground->Vehicles.size(), kFleet.size());
    // The vehicle driven in the round before, empty in the first round. It is kept so that its
    // animations can be checked after the next pick has put it away.
    engine::Ref<FourWheeler> before;
    int tracked = 0;
    for (int i = 0; i < static_cast<int>(kFleet.size()); ++i) {
        SCOPED_TRACE(std::string(kFleet[static_cast<size_t>(i)]));
        // The vehicle already driven is not picked again, so the opening one is tested as the yard
        // set it up.
        if (i != ground->current()) {
            // A failed ASSERT inside PickVehicle only leaves that helper. This wrapper makes it
            // end the test too, instead of going on with the wrong vehicle.
            ASSERT_NO_FATAL_FAILURE(PickVehicle(i));
        }
        ASSERT_EQ(Driven().get(), ground->Vehicles[static_cast<size_t>(i)].get());
        for (size_t j = 0; j < ground->Vehicles.size(); ++j) {
            EXPECT_EQ(ground->Vehicles[j]->gameObject()->activeSelf(), static_cast<int>(j) == i);
        }
        if (before) {
            EXPECT_EQ(before->RunningTweenCount(), 0);
        }
        EXPECT_FLOAT_EQ(DrivenX(), kTrackStart);

        auto wheeler = Driven()->GetComponent<FourWheeler>();
        ASSERT_TRUE(wheeler);
        ASSERT_FALSE(wheeler->Wheels.empty());
        EXPECT_FALSE(wheeler->MovingParts.empty());
        auto wheel = wheeler->Wheels.front();
        ASSERT_TRUE(player().Press(Named("Right")));
        player().Wait(1);
        // One second is 50 steps of 0.1, so 5 units. The tolerance allows for two steps more or
        // less.
        EXPECT_NEAR(DrivenX(), kTrackStart + 5.f, 0.21f) << "0.1 a step, 50 steps a second";
        EXPECT_GT(wheeler->RunningTweenCount(), 0);
        EXPECT_NE(wheel->localEulerAngles().z, 0.f) << "the wheels turn";
        if (auto railing = Driven()->GetComponent<RailingVehicle>()) {
            ++tracked;
            // Collects the different sprites shown over twelve frames. Exactly two means that both
            // pictures came up and no third one did.
            std::set<const engine::Sprite*> shown;
            for (int f = 0; f < 12; ++f) {
                shown.insert(railing->Railing->sprite);
                player().Frame();
            }
            EXPECT_EQ(shown.size(), 2u) << "the track flips between its two frames";
        }
        ASSERT_TRUE(player().Release());
        // The wheels get a moment to come to rest before the angle is read. From then on it may
        // not change at all, hence the exact comparison.
        player().Wait(0.2f);
        float angle = wheel->localEulerAngles().z;
        player().Wait(0.3f);
        EXPECT_EQ(wheel->localEulerAngles().z, angle) << "idle wheels stand still";
        before = wheeler;
    }
    // Makes sure the check inside the loop really ran, and for one vehicle only. Without the
    // count, a fleet without tracks would pass unnoticed.
    EXPECT_EQ(tracked, 1) << "the leveler drives on its tracks";
}

TEST_F(YardTest, APickPutsTheNewVehicleAtTheStartWithItsEngineStarted) {
    auto ground = Ground();
    // Drives away from the start first, so that finding the new vehicle and the camera at the
    // start proves that the pick put them there.
    Play("hold Right 1.5\n");
    const int leveler = app::yard::FleetIndex("LevelerCrane");
    // Has to come before the index is used: a negative one cast to size_t would become a huge
    // index.
    ASSERT_GE(leveler, 0);
    auto root = ground->Vehicles[static_cast<size_t>(leveler)];
    auto sprocket = root->Find("RailingWheel/Wheels0");
    ASSERT_TRUE(sprocket);
    EXPECT_FALSE(sprocket->gameObject()->activeSelf()) << "the wheels wait for the engine";
    auto before = Driven();
    ASSERT_NO_FATAL_FAILURE(PickVehicle(leveler));

    EXPECT_FALSE(IsShown("Picker"));
    EXPECT_FALSE(before->gameObject()->activeSelf());
    EXPECT_EQ(Driven().get(), root.get());
    EXPECT_FLOAT_EQ(DrivenX(), kTrackStart);
    EXPECT_FLOAT_EQ(Camera()->position().x, kTrackStart + kCameraOffset);
    EXPECT_TRUE(sprocket->gameObject()->activeSelf()) << "the engine start shows the wheels";
    EXPECT_TRUE(Find<AudioSource>("AudioManager/TruckStartMove")->isPlaying());
    // Sprites are compared by address: the button has to show the very picture that the fleet
    // drawings hand out for this vehicle.
    EXPECT_EQ(Find<engine::Image>("OpenPicker/DrivenPicture")->sprite, &PictureOf(leveler));
    // The pick closed the picker, so it is opened again to look at its cards.
    ASSERT_TRUE(Tap("OpenPicker"));
    EXPECT_EQ(Find<engine::Image>("Pick" + std::to_string(leveler))->sprite,
              &app::yard::drawings::CardChosen());
    EXPECT_EQ(Find<engine::Image>("Pick0")->sprite, &app::yard::drawings::Card());
}

TEST_F(YardTest, ThePickerCoversTheArrowsAndClosesWithItsButtonOrAPick) {
    ASSERT_TRUE(Tap("OpenPicker"));
    ASSERT_TRUE(IsShown("Picker"));
    // Holding a covered arrow is no script error, as Play would fail on one. The press simply does
    // not reach the arrow.
    Play("hold Right 1\n");
    EXPECT_FLOAT_EQ(DrivenX(), kTrackStart) << "the arrow lies under the picker";
    EXPECT_FALSE(Controller()->isRight);
    ASSERT_TRUE(Tap("ClosePicker"));
    EXPECT_FALSE(IsShown("Picker"));

    auto driven = Driven();
    ASSERT_NO_FATAL_FAILURE(PickVehicle(0));
    EXPECT_FALSE(IsShown("Picker"));
    EXPECT_EQ(Driven().get(), driven.get()) << "the vehicle already driven stays";
    // With the picker gone the same arrow has to work again, which also shows that the earlier
    // press was stopped by the picker and not by a dead button.
    Play("hold Right 0.5\n");
    EXPECT_GT(DrivenX(), kTrackStart);
}

TEST_F(YardTest, EngineSoundsAndZoomFollowTheDrive) {
    auto camera = Find<engine::Camera>("Main Camera");
    Play("wait 1\n");
    auto idle = Find<AudioSource>("AudioManager/TruckIdle");
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->isPlaying()) << "the engine idles once started";
    EXPECT_FLOAT_EQ(camera->orthographicSize, VehicleController::kStandingSize);

    ASSERT_TRUE(player().Press(Named("Right")));
    // Long enough for the engine sound to change over and the zoom to finish. The camera size is
    // compared with its final value, so a shorter wait would catch it on the way.
    player().Wait(0.7f);
    auto move = Find<AudioSource>("AudioManager/TruckMove");
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->isPlaying());
    EXPECT_TRUE(move->loop());
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_TRUE(IsShown("AudioManager/ZoomIn"));
    EXPECT_FLOAT_EQ(camera->orthographicSize, VehicleController::kDrivingSize);

    ASSERT_TRUE(player().Release());
    player().Wait(0.7f);
    EXPECT_FALSE(move->isPlaying());
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_TRUE(IsShown("AudioManager/ZoomOut"));
    EXPECT_FLOAT_EQ(camera->orthographicSize, VehicleController::kStandingSize);
}

TEST_F(YardTest, ArrowKeysDriveBothWaysAndTheCameraFollows) {
    // The keys go straight into the input system and time is moved by the runtime, so the scripted
    // player's pointer has no part in this drive.
    auto& input = rt().Subsystem<engine::InputSystem>();
    // On this track the camera follows all the way to the end, so its offset from the vehicle
    // holds wherever the drive stops.
    ASSERT_TRUE(Tap("NormalMode"));
    input.PushKey(KeyCode::RightArrow, true);
    rt().StepSeconds(2);
    input.PushKey(KeyCode::RightArrow, false);
    rt().StepSeconds(1);
    float far = DrivenX();
    // Two seconds at 5 units a second. The position itself is compared with 10, so this counts on
    // the track starting at about 0.
    EXPECT_NEAR(far, 10.f, 0.3f);
    EXPECT_FLOAT_EQ(Camera()->position().x, far + kCameraOffset);
    EXPECT_FALSE(Controller()->isRight) << "letting go of the key stops";
    input.PushKey(KeyCode::LeftArrow, true);
    rt().StepSeconds(1);
    EXPECT_LT(DrivenX(), far);
    EXPECT_TRUE(Controller()->isLeft);
}

TEST_F(YardTest, LettingGoOffTheArrowStillStops) {
    ASSERT_TRUE(player().Press(Named("Right")));
    player().Wait(0.5f);
    // Slides the held pointer off the arrow, so the release happens over another part of the
    // screen. A button that only noticed releases above itself would leave the vehicle driving.
    ASSERT_TRUE(player().MoveTo(engine::ScriptTarget::Screen(640, 500), 0.2f));
    ASSERT_TRUE(player().Release());
    EXPECT_FALSE(Controller()->isRight);
    float x = DrivenX();
    player().Wait(0.5f);
    EXPECT_FLOAT_EQ(DrivenX(), x);
}

TEST_F(YardTest, TheForwardArrowPulsesOnlyWhileTheVehicleWaits) {
    auto hint = Find<app::yard::DriveHint>("Right");
    auto right = Find("Right")->transform();
    Play("wait 0.3\n");
    EXPECT_TRUE(hint->pulsing());
    // The pulse enlarges the arrow, so its scale is above 1 at this moment. Once the drive starts
    // it has to be back at exactly 1, not stuck at the size it had when pressed.
    EXPECT_GT(right->localScale().x, 1.01f);
    ASSERT_TRUE(player().Press(Named("Right")));
    player().Wait(0.5f);
    EXPECT_FALSE(hint->pulsing());
    EXPECT_FLOAT_EQ(right->localScale().x, 1.f);
    ASSERT_TRUE(player().Release());
    player().Wait(1);
    EXPECT_TRUE(hint->pulsing());
}

TEST_F(YardTest, TheArrowsLookDisabledAtTheirEndsOfTheTrack) {
    auto left = Find<engine::Button>("Left");
    auto right = Find<engine::Button>("Right");
    Play("wait 0.1\n");
    EXPECT_FALSE(left->interactable) << "nothing behind the start";
    EXPECT_TRUE(right->interactable);
    Play("hold Right 1\n");
    EXPECT_TRUE(left->interactable);
    ASSERT_TRUE(DriveOut());
    // One more frame lets the button take up the state that the finish has just changed.
    player().Frame();
    EXPECT_FALSE(right->interactable) << "out at the end of the take-out track";
    ASSERT_TRUE(player().Release());
}

TEST_F(YardTest, TappingTheStandingVehicleStartsItsEngineAgain) {
    auto roar = Find<AudioSource>("AudioManager/TruckStartMove");
    ASSERT_TRUE(roar);
    // The engine start from opening the yard is still sounding. It has to end first, or the check
    // after the tap would pass on the old sound.
    ASSERT_TRUE(WaitFor([&] { return !roar->isPlaying(); }, 6, "the first start to end"));
    ASSERT_TRUE(Tap("Vehicles0"));
    EXPECT_TRUE(roar->isPlaying());
    player().Wait(1);
    EXPECT_TRUE(Find<AudioSource>("AudioManager/TruckIdle")->isPlaying());
}

TEST_F(YardTest, TheSoundButtonMutesAndUnmutesEverything) {
    Play("tap SoundButton\n");
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);
    // The second tap checks the way back and leaves the volume, which is read for the listener and
    // not for a single source, at full.
    Play("tap SoundButton\n");
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(YardTest, TheBackKeyLeavesTheGameEvenMidDrive) {
    ASSERT_TRUE(player().Press(Named("Right")));
    player().Wait(0.3f);
    ASSERT_TRUE(Back());
    EXPECT_TRUE(rt().quitRequested());
    // Quitting is only a request, so the runtime still steps and the arrow can be let go.
    ASSERT_TRUE(player().Release());
}

TEST_F(YardTest, PressesFindTheObjectWhoseSpriteIsDrawnOnTop) {
    // Two overlapping solid boxes: the one drawn later in order must answer the press.
    auto make = [](const char* name, int order) {
        // Both boxes are left where they are created and overlap fully, so only the sorting order
        // tells them apart.
        auto go = engine::GameObject::Create(name);
        go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        auto sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sortingOrder = order;
        return go;
    };
    make("High", 50);
    make("Low", 1);
    auto hits = engine::Physics2D::OverlapPointAll({0, 0});
    // The yard is loaded as well and may have colliders of its own at this point, so more than two
    // hits are fine. The box with order 50 still has to come first.
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits.front()->gameObject()->name(), "High");
}

}  // namespace
}  // namespace apptest
