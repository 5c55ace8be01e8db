/*
 * Gives the level managers short calls for pulses, the driven vehicle and the end of a job or
 * level. The pulses return their tweens so that the caller can kill them later. The vehicle calls
 * look up machine::Driver() each time and do nothing without a controller.
 */
#include "game/levels/site/level_calls.h"

#include "engine/ease.h"
#include "engine/scene.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

namespace site {

Tweener PulseButton(const Ref<GameObject>& control) {
    return machine::Pulse(control, machine::kButtonPulse, machine::kPulseSeconds, Ease::Linear);
}

Tweener PulseArrow(const Ref<GameObject>& control) {
    return machine::Pulse(control, machine::kDrivePulse, machine::kPulseSeconds, kDefaultEase);
}

Tweener SwitchArrowPulse(Tweener& stop, const Ref<GameObject>& arrow, float scale) {
    stop.Kill();
    // Without this reset the new pulse would start from whatever size the arrow's last pulse left.
    if (arrow) arrow->transform()->SetLocalScale({scale, scale, 0});
    return PulseArrow(arrow);
}

Tweener Breathe(const Ref<GameObject>& control, float dx, float dy, Ease ease) {
    return control ? Breathe(control->transform(), dx, dy, ease) : Tweener{};
}

Tweener Breathe(const Ref<Transform>& t, float dx, float dy, Ease ease) {
    if (!t) return {};
    // The end size is worked out once, from the scale at this moment. Called in the middle of a
    // breath at 1.05 with dx 0.1, it would swing between 1.05 and 1.15, so end the old tween and
    // restore the scale first.
    Vector3 s = t->localScale();
    return DOScale(t, {s.x + dx, s.y + dy, s.z}, machine::kPulseSeconds)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
}

void Show(std::initializer_list<Ref<GameObject>> objects, bool shown) {
    for (const Ref<GameObject>& object : objects) machine::Show(object, shown);
}

void BobPointer(const Ref<GameObject>& pointer) {
    machine::Bob(pointer, machine::kIndicatorDrop);
}

void StopVehicle() {
    if (VehicleController* c = machine::Driver()) c->Stop();
}

void SetEndPoint(float endPoint) {
    VehicleController* c = machine::Driver();
    if (!c || !c->Vehicle) return;
    if (auto vehicle = c->Vehicle->GetComponent<Vehicle>()) vehicle->EndPoint = endPoint;
}

void PutLifterOnItsMark(const Ref<Transform>& lifter, float x, float seconds,
                        std::function<void()> done) {
    if (!lifter) return;
    // Looks the controller up when it runs, since a drive may end long after this call.
    auto backToTheArrows = [] {
        if (VehicleController* c = machine::Driver()) c->AnimateVehicle = false;
    };
    // The match is exact: at 4.99 a mark of 5 still means a drive. On a match `done` is not
    // called; it runs only after a drive.
    if (lifter->position().x == x) {
        backToTheArrows();
        return;
    }
    VehicleController* c = machine::Driver();
    const float from = c && c->Vehicle ? c->Vehicle->localPosition().x : lifter->localPosition().x;
    // `done` is moved into the closure because the drive outlasts this call; it may be empty.
    machine::DriveTo(lifter, x, seconds, from, [done = std::move(done), backToTheArrows] {
        StopVehicle();
        backToTheArrows();
        if (done) done();
    });
}

void JobDone(const Ref<ParticleSystem>& particle) {
    if (particle) particle->Play();
    machine::Sound(&AudioManager::WashItemWorkingComplete);
}

// The handle is taken by value so that it lives in the routine through the wait, and it is tested
// only afterwards, just before use.
Routine SparkleAfter(Ref<ParticleSystem> particle, float seconds) {
    co_await Wait(seconds);
    if (particle) particle->Play();
}

std::string StageLevelName(const std::string& scene) {
    // Stage 0 with "Level9" gives "Building-Level9"; any other stage gives the "House-" prefix.
    return (MainMenu::SelectedLevel == 0 ? "Building-" : "House-") + scene;
}

Routine CompleteLevel(std::string scene, Ref<ParticleSystem> particle, float seconds) {
    AppMetricaReportEvent::SendEvent_Status("User", StageLevelName(scene), "Completed");
    // Saved before the wait, so leaving during the celebration does not lose the completion.
    SaveLevelCompleted();
    if (particle) particle->Play();
    machine::Sound(&AudioManager::completedSound, 0.5f);
    co_await Wait(seconds);
    SceneManager::LoadScene("WashScene");
}

}  // namespace site
