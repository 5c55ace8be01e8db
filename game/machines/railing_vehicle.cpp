/*
 * Adds a running track to FourWheeler. Each driving override calls the base first and then starts
 * an endless coroutine that swaps two sprites; Idle stops it and goes back to frame 0. Starting
 * the engine also dresses the track wheel.
 */
#include "game/machines/railing_vehicle.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"

using namespace engine;

namespace {
constexpr float kFrameSeconds = 0.05f;
}

void RailingVehicle::Start() {
    FourWheeler::Start();
}

void RailingVehicle::Forward() {
    FourWheeler::Forward();
    RunTrack();
}

void RailingVehicle::Reverse() {
    FourWheeler::Reverse();
    RunTrack();
}

void RailingVehicle::Idle() {
    if (Railing) Railing->transform()->SetLocalEulerAngles(Vector3::zero());
    FourWheeler::Idle();
    // A vehicle that idles before it has ever driven keeps the sprite the scene gave it, and a
    // missing frame is not reported yet.
    if (trackEverStarted_) {
        StopCoroutine(railing);
        ShowFrame(0);
    }
}

void RailingVehicle::StartVehicle() {
    ShowRailingWheel();
    FourWheeler::StartVehicle();
}

void RailingVehicle::ShowRailingWheel() {
    if (!RailingWheel) {
        Debug::LogError("'" + name() + "' has no RailingWheel to show", "RailingVehicle");
        return;
    }
    if (auto renderer = RailingWheel->GetComponent<SpriteRenderer>()) renderer->sprite = wheelbase;
    for (Transform* child : RailingWheel->children()) child->gameObject()->SetActive(true);
}

// Driving again while the track already runs (forward after reverse, a second press)
// replaces the running routine, so there is never a second one flipping frames.
void RailingVehicle::RunTrack() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(railing);
    trackEverStarted_ = true;
    railing = StartCoroutine(Track());
}

// One full cycle takes two waits of 0.05 s, so the track flips ten times a second until
// StopCoroutine ends it.
Routine RailingVehicle::Track() {
    for (;;) {
        ShowFrame(0);
        co_await Wait(kFrameSeconds);
        ShowFrame(1);
        co_await Wait(kFrameSeconds);
    }
}

void RailingVehicle::ShowFrame(size_t index) {
    if (Railing && index < Frames.size()) {
        Railing->sprite = Frames[index];
        return;
    }
    // Track() gets here 20 times a second, so without this flag one missing frame would flood the
    // console.
    if (reportedMissingFrame_) return;
    reportedMissingFrame_ = true;
    Debug::LogError("'" + name() + "' has no " +
                        (Railing ? "track frame " + std::to_string(index) : std::string("track")) +
                        " to show",
                    "RailingVehicle");
}
