#include "game/levels/site/level_calls.h"

#include "engine/scene.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;

namespace site {

namespace {
constexpr float kPulseSeconds = 0.5f;
constexpr float kBobDepth = 0.8f;
constexpr float kBobSeconds = 1.f;
}  // namespace

Tweener PulseControl(const Ref<GameObject>& control, float grow, bool linear) {
    if (!control) return {};
    Ref<Transform> t = control->transform();
    Vector3 s = t->localScale();
    Tweener pulse =
        DOScale(t, {s.x + grow, s.y + grow, 0}, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    if (linear) pulse.SetEase(Ease::Linear);
    return pulse;
}

void BobPointer(const Ref<GameObject>& pointer) {
    if (!pointer) return;
    Ref<Transform> t = pointer->transform();
    DOLocalMoveY(t, t->localPosition().y - kBobDepth, kBobSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

void IdleVehicle(const Ref<GameObject>& machine) {
    if (!machine) return;
    if (auto engineSound = machine->GetComponent<VehicleInterface>()) engineSound->Idle();
}

void IdleVehicle(const Ref<Transform>& machine) {
    if (machine) IdleVehicle(machine->gameObject());
}

VehicleController* Controller() {
    return VehicleController::Instance.get();
}

void StopVehicle() {
    if (VehicleController* c = Controller()) c->Stop();
}

void SetEndPoint(float endPoint) {
    VehicleController* c = Controller();
    if (!c || !c->Vehicle) return;
    if (auto vehicle = c->Vehicle->GetComponent<Vehicle>()) vehicle->EndPoint = endPoint;
}

std::string StageLevelName(const std::string& scene) {
    return (MainMenu::SelectedLevel == 0 ? "Building-" : "House-") + scene;
}

Routine CompleteLevel(std::string scene, Ref<ParticleSystem> particle, float seconds) {
    AppMetricaReportEvent::SendEvent_Status("User", StageLevelName(scene), "Completed");
    SaveLevelCompleted();
    if (particle) particle->Play();
    flow::Sound(&AudioManager::completedSound, 0.5f);
    co_await Wait(seconds);
    SceneManager::LoadScene("WashScene");
}

void JobDone(const Ref<ParticleSystem>& particle) {
    if (particle) particle->Play();
    flow::Sound(&AudioManager::WashItemWorkingComplete);
}

}  // namespace site
