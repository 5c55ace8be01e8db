/*
 * Flattens a heap in timed steps while a button is held. The first stone contact shows the button;
 * a press tweens Guard into position and then starts the Flatten coroutine, which advances the
 * count, the bar, the heap and the opacity of the ground. The count survives a release, so the
 * next press carries on from it. The last step swaps the heap for the finished ground and tells
 * the driving controller to take the vehicle out.
 */
#include "game/machines/leveler_crane.h"

#include <algorithm>

#include "engine/log.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

constexpr float kArmSeconds = 3.f;
constexpr float kIntoPositionSeconds = 0.5f;
constexpr float kRockSeconds = 0.3f;
constexpr float kBackToPositionSeconds = 0.3f;
constexpr float kHeapSinkSeconds = 0.7f;
constexpr float kBarStep = 0.01f;

// Chooses between two sets of objects: FlatGroundHouse and sandHeap when level 1 is selected,
// FlatGround and Stones otherwise.
bool House() {
    return MainMenu::SelectedLevel == 1;
}

// The caller names the event by pointer to member, so the check for a missing hub sits in one
// place; without a hub nothing is raised.
void RaiseHub(EventManager::VoidEvent EventManager::*event) {
    if (EventManager* hub = machine::Hub()) (hub->*event).Invoke();
}

}  // namespace

Ref<GameObject> LevelerCrane::StageFlatGround() const {
    return House() && FlatGroundHouse ? FlatGroundHouse : FlatGround;
}

void LevelerCrane::Start() {
    Ref<GameObject> ground = StageFlatGround();
    surface = ground ? ground->GetComponent<SpriteRenderer>() : nullptr;
    // Starts fully transparent; RaiseSurface brings the opacity up as the steps are counted.
    if (surface)
        surface->color = Color(1, 1, 1, 0);
    else
        Debug::LogError("the flat ground has no sprite: it cannot fade in", "LevelerCrane");
}

void LevelerCrane::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Stone") || isTrigger) return;
    isTrigger = true;
    Show(FlatternButton, true);
    machine::Sound(&AudioManager::ItemPick);
    RaiseHub(&EventManager::OnLevelerStart);
}

// ---- the arm pad

void LevelerCrane::MoveArm(float angle) {
    machine::Sound(&AudioManager::LiftUpSound);
    if (Guard) rot = DOLocalRotate(Guard, {0, 0, angle}, kArmSeconds).SetEase(Ease::Linear);
}

void LevelerCrane::MoveUp() {
    MoveArm(kRaisedAngle);
}

void LevelerCrane::MoveDown() {
    MoveArm(0);
}

// Ends an arm move and also any flattening under way, including one still swinging into position.
void LevelerCrane::Stop() {
    rot.Kill();
    if (routine.IsRunning()) StopCoroutine(routine);
    flatterRot.Kill();
    defaultRot.Kill();
    machine::StopSound(&AudioManager::LiftUpSound);
}

// ---- flattening

void LevelerCrane::FlatterStone() {
    machine::Loop(&AudioManager::stoneSound);
    // With no arm part to position, the work starts at once instead of after the half-second
    // swing.
    if (!Guard) {
        StartFlattening();
        return;
    }
    // A second finger on the button while one already holds it takes over the press: one
    // flattening runs at a time.
    defaultRot.Kill();
    defaultRot = DOLocalRotate(Guard, {0, 0, kFlattenAngle}, kIntoPositionSeconds)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] { StartFlattening(); });
}

void LevelerCrane::StartFlattening() {
    // The old coroutine must go first, since two running together would both advance flatCount.
    if (routine.IsRunning()) StopCoroutine(routine);
    flatterRot.Kill();
    routine = StartCoroutine(Flatten());
}

void LevelerCrane::StopFlattern() {
    if (Guard)
        DOLocalRotate(Guard, {0, 0, kFlattenAngle}, kBackToPositionSeconds).SetEase(Ease::Linear);
    flatterRot.Kill();
    if (routine.IsRunning()) StopCoroutine(routine);
    // A release within the first half second finds the arm still swinging into position. Killing
    // that tween keeps its completion from starting a flattening with no finger on the button.
    defaultRot.Kill();
    machine::StopSound(&AudioManager::stoneSound);
}

Routine LevelerCrane::Flatten() {
    // Raised on every start as well as on the first contact, so listeners must cope with hearing
    // it repeatedly.
    RaiseHub(&EventManager::OnLevelerStart);
    Show(StageFlatGround(), true);
    if (Guard)
        flatterRot = DOLocalRotate(Guard, {0, 0, kRockAngle}, kRockSeconds)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Yoyo);
    // A step counts only after its full wait, so one cut short by a release adds nothing and is
    // waited out again on the next press.
    while (flatCount < kSteps) {
        co_await Wait(kStepSeconds);
        flatCount += 1;
        for (const Ref<ParticleSystem>& dust : DustParticle)
            if (dust) dust->Play();
        ShowItemWorkingProgress(kSteps, flatCount);
        ShrinkHeap();
        if (flatCount < kSteps) {
            // One step gives an opacity of 0.2 and three give 0.6; the last step sets 1 outright,
            // whatever the step count.
            RaiseSurface(0.2f * static_cast<float>(flatCount));
        } else {
            RaiseSurface(1);
            Flattened();
        }
    }
    co_await NextFrame();
}

void LevelerCrane::ShrinkHeap() {
    if (!Stones || machine::SceneIs("Level6")) return;
    float y = Stones->localScale().y;
    // The heap sinks towards the ground and stays there: a scale below 0 would mirror it.
    if (y > 0)
        DOScaleY(Stones, std::max(0.f, y - kHeapLossPerStep), kHeapSinkSeconds)
            .SetEase(Ease::Linear);
}

void LevelerCrane::RaiseSurface(float alpha) {
    // Opacity only goes up: a request for 0.4 on a ground already at 0.6 changes nothing.
    if (surface && surface->color.a < alpha) surface->color = Color(1, 1, 1, alpha);
}

void LevelerCrane::Flattened() {
    Show(House() ? sandHeap : (Stones ? Stones->gameObject() : nullptr), false);
    Show(StageFlatGround(), true);
    machine::StopSound(&AudioManager::stoneSound);
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    if (Stone) Stone->SetEnabled(false);
    if (VehicleController* driver = machine::Driver()) {
        if (driver->Vehicle)
            if (auto vehicle = driver->Vehicle->GetComponent<Vehicle>())
                vehicle->EndPoint = kDriveOutEnd;
        driver->isLevelComplete = false;
        driver->TakeVehicleOut = true;
    }
    // This runs inside Flatten, so the coroutine is not stopped here; it leaves its loop because
    // the count has reached kSteps.
    flatterRot.Kill();
    defaultRot.Kill();
    RaiseHub(&EventManager::OnLevelerCompleted);
}

void LevelerCrane::ShowItemWorkingProgress(int total, int progress) {
    if (total <= 0 || !ProgressBar) return;
    StartCoroutine(FillBar(static_cast<float>(progress) / static_cast<float>(total)));
}

// Fills from successive steps can overlap; each ends once the bar has reached its own target.
// Going from 0 to 0.2 takes about 20 frames, and the bar is checked again after each wait in case
// it has gone.
Routine LevelerCrane::FillBar(float target) {
    while (ProgressBar && ProgressBar->value() < target) {
        ProgressBar->SetValue(ProgressBar->value() + kBarStep);
        co_await EndOfFrame();
    }
}
