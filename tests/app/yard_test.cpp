#include <gtest/gtest.h>

#include <cmath>

#include "app/yard/drive_hint.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/physics2d.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "tests/app/yard_fixture.h"

namespace apptest {
namespace {

using engine::AudioSource;
using engine::KeyCode;

engine::ScriptTarget Named(const char* name) {
    return engine::ScriptTarget::Named(name);
}

TEST_F(YardTest, HoldingTheRightButtonDrivesToTheFinishWhereTheJingleAndConfettiStart) {
    auto truck = Truck();
    auto jingle = Find<AudioSource>("Jingle");
    ASSERT_TRUE(truck && jingle && jingle->clip) << "the jingle clip comes from the clip library";
    Play("wait 0.2\n");
    ASSERT_TRUE(player().Press(Named("Right")));
    ASSERT_TRUE(player().WaitUntil([&] { return jingle->isPlaying(); }, 15, "the jingle"));
    EXPECT_FLOAT_EQ(truck->progress(), 1.f);
    EXPECT_EQ(truck->arrivals(), 1);
    EXPECT_TRUE(truck->Confetti->isPlaying());
    EXPECT_TRUE(Find<engine::ParticleSystem>("Confetti3")->isPlaying()) << "the last colour too";
    player().Wait(0.5f);
    ASSERT_TRUE(player().Release());
    EXPECT_EQ(truck->arrivals(), 1) << "holding against the end stop celebrates once";
}

TEST_F(YardTest, DrivingBackAndReturningCelebratesAgain) {
    auto truck = Truck();
    truck->transform()->SetPosition(
        {app::yard::kTrackEnd - 0.5f, truck->transform()->position().y, 0});
    Play("hold Right 1\nhold Left 1.5\nhold Right 3\n");
    EXPECT_EQ(truck->arrivals(), 2);
}

TEST_F(YardTest, TheEngineSoundFollowsTheTruckBetweenIdleAndMoving) {
    auto idle = Find<AudioSource>("IdleSound");
    auto move = Find<AudioSource>("MoveSound");
    auto frame = Truck()->Frame;
    Play("wait 0.5\n");
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_FALSE(move->isPlaying());
    EXPECT_FALSE(frame->GetBool("moving"));

    ASSERT_TRUE(player().Press(Named("Right")));
    player().Wait(1);
    EXPECT_TRUE(move->isPlaying());
    EXPECT_GT(move->volume(), idle->volume()) << "the driving loop is louder than the idle";
    EXPECT_TRUE(frame->GetBool("moving")) << "the body bobs while driving";

    ASSERT_TRUE(player().Release());
    player().Wait(1.5f);
    EXPECT_FALSE(move->isPlaying()) << "the driving loop fades out and stops";
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_FALSE(frame->GetBool("moving"));
}

TEST_F(YardTest, WheelsTurnClockwiseByTheDistanceRolled) {
    auto truck = Truck();
    auto wheel = Find("FrontWheel")->transform();
    float x0 = truck->transform()->position().x;
    Play("hold Right 0.5\nwait 1\n");
    float rolled = truck->transform()->position().x - x0;
    ASSERT_GT(rolled, 0.5f);
    ASSERT_LT(rolled, 3.5f) << "less than one turn, so the angle says it all";
    // Clockwise is a negative angle, however the transform keeps it.
    float turned = std::fmod(720.f - wheel->localEulerAngles().z, 360.f);
    EXPECT_NEAR(turned, rolled / truck->wheelRadius * engine::Mathf::Rad2Deg, 0.5f);
}

TEST_F(YardTest, ArrowKeysDriveBothWaysAndTheCameraFollows) {
    auto& input = rt().Subsystem<engine::InputSystem>();
    auto truck = Truck();
    auto camera = Find("Main Camera")->transform();
    input.PushKey(KeyCode::RightArrow, true);
    rt().StepSeconds(2);
    input.PushKey(KeyCode::RightArrow, false);
    rt().StepSeconds(2);
    float far = truck->transform()->position().x;
    EXPECT_GT(far, 5.f);
    EXPECT_NEAR(camera->position().x, far + 2.5f, 0.3f) << "the camera settles a little ahead";
    input.PushKey(KeyCode::LeftArrow, true);
    rt().StepSeconds(1);
    EXPECT_LT(truck->transform()->position().x, far);
}

TEST_F(YardTest, TheForwardButtonPulsesOnlyWhileTheTruckWaits) {
    auto hint = Find<app::yard::DriveHint>("Right");
    auto right = Find("Right")->transform();
    Play("wait 0.3\n");
    EXPECT_TRUE(hint->pulsing());
    EXPECT_GT(right->localScale().x, 1.01f);
    ASSERT_TRUE(player().Press(Named("Right")));
    player().Wait(0.5f);
    EXPECT_FALSE(hint->pulsing());
    EXPECT_FLOAT_EQ(right->localScale().x, 1.f);
    ASSERT_TRUE(player().Release());
    player().Wait(1);
    EXPECT_TRUE(hint->pulsing());
}

TEST_F(YardTest, TheDriveButtonsLookDisabledAtTheirEndStop) {
    auto left = Find<engine::Button>("Left");
    auto right = Find<engine::Button>("Right");
    Play("wait 0.1\n");
    EXPECT_FALSE(left->interactable) << "nothing behind the start";
    EXPECT_TRUE(right->interactable);
    Play("hold Right 1\n");
    EXPECT_TRUE(left->interactable);
}

TEST_F(YardTest, TappingTheTruckMakesItHop) {
    auto frame = Truck()->Frame;
    Play("wait 0.1\ntap Truck\n");
    EXPECT_EQ(frame->TriggerCount("hop"), 1);
}

TEST_F(YardTest, TheSoundButtonMutesAndUnmutesEverything) {
    Play("tap SoundButton\n");
    EXPECT_EQ(engine::AudioListener::volume(), 0.f);
    Play("tap SoundButton\n");
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(YardTest, TheBackKeyLeavesTheGame) {
    Play("wait 0.1\nkey back\n");
    EXPECT_TRUE(rt().quitRequested());
}

TEST_F(YardTest, PressesFindTheObjectWhoseSpriteIsDrawnOnTop) {
    // Two overlapping solid boxes: the one drawn later in order must answer the press.
    auto make = [](const char* name, int order) {
        auto go = engine::GameObject::Create(name);
        go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        auto sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sortingOrder = order;
        return go;
    };
    make("High", 50);
    make("Low", 1);
    auto hits = engine::Physics2D::OverlapPointAll({0, 0});
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits.front()->gameObject()->name(), "High");
}

}  // namespace
}  // namespace apptest
