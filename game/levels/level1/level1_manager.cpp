#include "game/levels/level1/level1_manager.h"

#include <string>

#include "engine/scene.h"
#include "engine/tween.h"
#include "game/ads/ads_manager.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/vehicle_controller.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;

namespace {

AudioManager* Audio() {
    return AudioManager::instance.get();
}

VehicleController* Controller() {
    return VehicleController::Instance.get();
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void IdleVehicle(const Ref<GameObject>& object) {
    if (!object) return;
    if (auto vi = object->GetComponent<VehicleInterface>()) vi->Idle();
}

// The buttons' breathing pulse, and the forward arrow's bigger one.
void Pulse(const Ref<GameObject>& control, float grow, bool linear) {
    if (!control) return;
    Ref<Transform> t = control->transform();
    Vector3 s = t->localScale();
    Tweener pulse = DOScale(t, {s.x + grow, s.y + grow, s.z}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    if (linear) pulse.SetEase(Ease::Linear);
}

void StopTruckMove() {
    if (AudioManager* a = Audio()) a->StopClip(a->TruckMove);
}

}  // namespace

void Level1Manager::Awake() {
    Instance = Ref<Level1Manager>(this);
}

void Level1Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Level1Manager::Start() {
    if (Progressbar) Progressbar->SetValue(0);
    Pulse(DrillButton, 0.1f, true);
    Pulse(ContainerButton, 0.1f, true);
    Show(TapupIndicatior, false);
    Pulse(Right, 0.3f, false);

    EventManager* hub = EventManager::Instance.get();
    if (!hub) {
        Debug::LogError("no event hub: the level cannot start", "Level1Manager");
        return;
    }
    hub->OnLoadingComplete.AddListener(this, &Level1Manager::OnLoadingComplete);
    hub->OnDrillCompleted.AddListener(this, &Level1Manager::OnDrillCompleted);
    hub->OnSegmnentCompleted.AddListener(this, &Level1Manager::OnSegmnentCompleted);
    hub->OnCranePickItem.AddListener(this, &Level1Manager::OnCranePickItem);
    hub->OnStoneLifterCompleted.AddListener(this, &Level1Manager::OnStoneLifterCompleted);
    hub->OnHideVehicleControls.AddListener(this, &Level1Manager::OnHideVehicleControls);
    hub->OnCraneHitTarget.AddListener(this, &Level1Manager::OnCraneHitTarget);
    hub->OnCraneHitDropTarget.AddListener(this, &Level1Manager::OnCraneHitDropTarget);
}

void Level1Manager::OnLoadingComplete() {
    if (AudioManager* a = Audio()) {
        a->PlaySingleBG(Level1New, 1, true);
        a->PlayOnShotLoop(a->TruckIdle, 0.3f, true);
    }
    Show(DrillCrane, true);
    if (VehicleController* c = Controller(); c && c->Vehicle) IdleVehicle(c->Vehicle->gameObject());
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->RepositionBanner(AdScreenPosition::Top, BannerWidth::Half);
        ads->HideMREC();
    }
}

// ---- segment 1: the drill

void Level1Manager::OnDrillCompleted() {
    StartCoroutine(DrillDone());
}

Routine Level1Manager::DrillDone() {
    if (Particle) Particle->Play();
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->WashItemWorkingComplete, 1);
    if (StonesParticle) StonesParticle->Stop();
    if (VehicleController* c = Controller()) {
        c->isLeft = false;
        c->isRight = false;
    }
    for (const auto& control : {DrillButton, JoyPad, Crane2Joypad, Left, Right})
        Show(control, false);
    StopTruckMove();

    co_await Wait(2);

    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowInterstitial(SceneManager::GetActiveScene().name);
    if (Progressbar) Progressbar->gameObject()->SetActive(false);
    Show(StoneLifterCrane, true);
    if (VehicleController* c = Controller(); c && StoneLifterCrane)
        c->Vehicle = StoneLifterCrane->transform();
    Show(DrillCrane, false);
    Show(Left, true);
    Show(Right, true);
    if (Stones) Stones->SetEnabled(true);
    IdleVehicle(StoneLifterCrane);
    Show(Trali, true);
    IdleVehicle(Trali);
}

// ---- segment 2: the stones lifter

void Level1Manager::OnHideVehicleControls() {
    Show(Left, false);
    Show(Right, false);
    // A drive arrow hidden under the child's finger never hears the finger lift.
    if (VehicleController* c = Controller()) {
        c->isLeft = false;
        c->isRight = false;
    }
    StopTruckMove();
    Show(TapupIndicatior, false);
}

void Level1Manager::OnCraneHitTarget(float) {
    Show(ContainerButton, true);
    Show(Crane2Joypad, false);
    if (VehicleController* c = Controller()) c->AnimateVehicle = false;
    StopTruckMove();
    if (AudioManager* a = Audio()) a->PlayOnShotLoop(a->TruckIdle, 0.3f, true);
}

void Level1Manager::OnCranePickItem(bool status) {
    Show(JoyPad, false);
    Show(TapupIndicatior, false);
    Show(TapDownIndicator, false);
    if (!status) return;
    ishowup = !ishowup;
    Show(ishowup ? TapupIndicatior : TapDownIndicator, true);
    Show(Crane2Joypad, true);
}

void Level1Manager::OnCraneHitDropTarget() {
    Show(Crane2Joypad, false);
}

void Level1Manager::OnStoneLifterCompleted() {
    Show(JoyPad, false);
    Show(Crane2Joypad, false);
    Show(Left, true);
    Show(Right, true);
    Show(TapupIndicatior, false);
    Show(TapDownIndicator, false);
    StartCoroutine(LifterDoneSparkle());
}

Routine Level1Manager::LifterDoneSparkle() {
    co_await Wait(0.5f);
    if (Particle) Particle->Play();
}

// ---- segment 3: the trolley driven out

void Level1Manager::OnSegmnentCompleted() {
    if (completed_) return;
    completed_ = true;
    StartCoroutine(LevelDone());
}

Routine Level1Manager::LevelDone() {
    const bool house = MainMenu::SelectedLevel != 0;
    AppMetricaReportEvent::SendEvent_Status("User", house ? "House-Level1" : "Building-Level1",
                                            "Completed");
    SaveLevelCompleted();
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->completedSound, 0.5f);
    co_await Wait(kToWashing);
    SceneManager::LoadScene("WashScene");
}
