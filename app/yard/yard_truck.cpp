/*
 * Turns held directions into a signed speed that moves the truck once per fixed step, clamped to
 * the track. Press and Release keep a running sum, which Direction combines with the arrow keys.
 * FixedUpdate then moves the truck, turns the wheels and detects arrivals, while Update only reads
 * the resulting speed to drive animation, dust and sound.
 */
#include "app/yard/yard_truck.h"

#include <cmath>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/time.h"

namespace app::yard {

namespace {
constexpr float kIdleVolume = 0.55f;
constexpr float kIdleUnderDrive = 0.15f;
constexpr float kMoveVolume = 0.8f;
constexpr float kFadePerSecond = 3.f;
constexpr float kRearmDistance = 2.f;  // back this far from the end to celebrate again
}  // namespace

// Each Press needs one matching Release with the same direction, or the leftover sum keeps driving
// the truck; left and right held together cancel to 0.
void YardTruck::Press(int direction) {
    held_ += direction;
}

void YardTruck::Release(int direction) {
    held_ -= direction;
}

int YardTruck::Direction() const {
    int d = held_;
    if (engine::Input::GetKey(engine::KeyCode::RightArrow)) ++d;
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow)) --d;
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

float YardTruck::progress() const {
    float length = trackEnd - trackStart;
    if (length <= 0) return 0;
    return engine::Mathf::Clamp01((transform()->position().x - trackStart) / length);
}

void YardTruck::Start() {
    if (IdleSound) {
        IdleSound->SetLoop(true);
        IdleSound->SetVolume(kIdleVolume);
        IdleSound->Play();
    }
}

void YardTruck::FixedUpdate() {
    float target = static_cast<float>(Direction()) * maxSpeed;
    // At the default values, full speed takes 0.1 / 0.004 = 25 steps.
    speed_ = engine::Mathf::MoveTowards(speed_, target, acceleration);
    engine::Vector3 p = transform()->position();
    float x = engine::Mathf::Clamp(p.x + speed_, trackStart, trackEnd);
    // Clamping changed the position, so speed drops to 0 at either end; otherwise moving() would
    // stay true there and keep dust and the driving loop running.
    if (x != p.x + speed_) speed_ = 0;  // against the end stop
    // Uses the clamped distance, so the wheels don't spin against an end.
    TurnWheels(x - p.x);
    transform()->SetPosition({x, p.y, p.z});
    if (x >= trackEnd && armed_) Arrive();
    // With trackEnd 36, rearming needs x below 34, so holding against the end counts one arrival.
    if (x < trackEnd - kRearmDistance) armed_ = true;
}

void YardTruck::TurnWheels(float distance) {
    if (wheelRadius <= 0) return;
    // Rolling forward (+x) turns the wheels clockwise: a negative angle.
    float degrees = -distance / wheelRadius * engine::Mathf::Rad2Deg;
    for (const auto& wheel : {RearWheel, FrontWheel}) {
        if (!wheel) continue;
        engine::Vector3 e = wheel->localEulerAngles();
        wheel->SetLocalEulerAngles({e.x, e.y, std::fmod(e.z + degrees, 360.f)});
    }
}

void YardTruck::Arrive() {
    armed_ = false;
    ++arrivals_;
    if (Confetti) Confetti->Play();
    if (Jingle) Jingle->Play();
}

void YardTruck::Update() {
    bool now = moving();
    if (Frame) Frame->SetBool("moving", now);
    if (Dust) {
        if (now && !Dust->isEmitting()) Dust->Play();
        if (!now && Dust->isEmitting()) Dust->Stop();
    }
    if (now && !wasMoving_ && StartSound) StartSound->Play();
    wasMoving_ = now;
    FollowEngineSound();
}

// The idle rumble ducks under the driving loop, and the driving loop fades in and out, so
// the engine changes its voice without a jump.
void YardTruck::FollowEngineSound() {
    bool driving = moving();
    float step = kFadePerSecond * engine::Time::deltaTime();
    if (IdleSound) {
        float target = driving ? kIdleUnderDrive : kIdleVolume;
        IdleSound->SetVolume(engine::Mathf::MoveTowards(IdleSound->volume(), target, step));
    }
    if (!MoveSound) return;
    if (driving && !MoveSound->isPlaying()) {
        MoveSound->SetLoop(true);
        MoveSound->SetVolume(0);
        MoveSound->Play();
    }
    // Still playing while standing means fading out; driving again then raises the current volume
    // instead of restarting from 0.
    if (!MoveSound->isPlaying()) return;
    float volume = engine::Mathf::MoveTowards(MoveSound->volume(), driving ? kMoveVolume : 0, step);
    MoveSound->SetVolume(volume);
    if (!driving && volume <= 0) MoveSound->Stop();
}

void YardTruck::OnPointerDown(engine::PointerEventData&) {
    if (Frame) Frame->SetTrigger("hop");
}

}  // namespace app::yard
