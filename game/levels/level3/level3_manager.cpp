#include "game/levels/level3/level3_manager.h"

#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_event_trigger.h"
#include "game/ads/ads_manager.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/vehicle.h"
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

void StopDriving() {
    if (VehicleController* c = Controller()) c->Stop();
}

void SetForwardSpeed(float speed) {
    if (VehicleController* c = Controller()) c->forwardSpeed = speed;
}

void StopClip(const AudioClip* clip) {
    if (AudioManager* a = Audio()) a->StopClip(clip);
}

Tweener Breathe(const Ref<GameObject>& control, float dx, float dy, bool linear) {
    if (!control) return {};
    Ref<Transform> t = control->transform();
    Vector3 s = t->localScale();
    Tweener pulse = DOScale(t, {s.x + dx, s.y + dy, s.z}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    if (linear) pulse.SetEase(Ease::Linear);
    return pulse;
}

}  // namespace

void Level3Manager::Awake() {
    Instance = Ref<Level3Manager>(this);
}

void Level3Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Level3Manager::Start() {
    Show(dig1, true);
    Show(dig2, false);
    Breathe(Button, 0.1f, 0.1f, true);
    Breathe(Button1, -0.1f, 0.1f, true);
    scaleRight = Breathe(Right, 0.3f, 0.3f, false);
    Input::SetMultiTouchEnabled(true);
    if (EventManager::Instance)
        EventManager::Instance->OnLoadingComplete.AddListener(this,
                                                              &Level3Manager::OnLoadingComplete);
    else
        Debug::LogError("no event hub: the level cannot start", "Level3Manager");
}

void Level3Manager::OnLoadingComplete() {
    if (Vehicle)
        if (auto vi = Vehicle->GetComponent<VehicleInterface>()) vi->Idle();
    if (AudioManager* a = Audio()) {
        a->PlaySingleBG(Level3, 0.3f, true);
        a->PlayOnShotLoop(a->TruckIdle, 0.3f, true);
    }
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->RepositionBanner(AdScreenPosition::Top, BannerWidth::Half);
        ads->HideMREC();
    }
}

// ---- the cutter

void Level3Manager::SetButtonsLive(bool live) {
    for (const auto& control : {Button, Button1}) {
        if (!control) continue;
        if (auto b = control->GetComponent<engine::Button>()) b->interactable = live;
        if (auto t = control->GetComponent<EventTrigger>()) t->SetEnabled(live);
    }
}

void Level3Manager::SetGaurdForPickGrass() {
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->LiftUpSound, 1);
    Show(Left, false);
    Show(Right, false);
    SetButtonsLive(false);
    if (!Gaurd) return;
    DOLocalRotate(Gaurd, {0, 0, kCutAngle}, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        CutterDown();
    });
}

void Level3Manager::CutterDown() {
    if (AudioManager* a = Audio()) a->StopClip(a->LiftUpSound);
    isPickGrassActve = true;
    SetForwardSpeed(kCuttingSpeed);
    // The first pass goes forward, the second in reverse.
    Show(Left, isFirstSegmentCompleted);
    Show(Right, !isFirstSegmentCompleted);
    if (isplayLeft) {
        isplayLeft = false;
        scaleLeft = Breathe(Left, 0.3f, 0.3f, false);
    }
}

void Level3Manager::ResetGaurd() {
    isPickGrassActve = false;
    Show(Left, false);
    Show(Right, false);
    StopDriving();
    StopClip(brush);
    SetForwardSpeed(kDrivingSpeed);
    if (Gaurd)
        DOLocalRotate(Gaurd, {0, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([this] {
            Show(Left, false);
            Show(Right, false);
        });
    if (grass) grass->SetEnabled(false);
}

// ---- the passes

void Level3Manager::CheckFirstSegment() {
    for (const auto& patch : Grass)
        if (patch && patch->color.a == 1) return;
    isplayLeft = true;
    Debug::Log("first segment Completed", "Level3Manager");
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->WashItemWorkingComplete, 1);
    if (Particle) Particle->Play();
    if (grass) grass->SetEnabled(false);
    for (const auto& patch : Grass)
        if (patch)
            if (auto box = patch->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    Show(dig1, false);
    StartCoroutine(TurnRound());
}

Routine Level3Manager::TurnRound() {
    Show(NativeAd, false);
    Show(Button, false);
    Show(Button1, false);
    SetButtonsLive(true);
    isPickGrassActve = false;
    isFirstSegmentCompleted = true;
    StopClip(brush);
    co_await Wait(1);

    if (Vehicle) {
        Ref<Transform> mower = Vehicle->transform();
        mower->SetLocalEulerAngles({0, 180, 0});
        if (auto v = Vehicle->GetComponent<::Vehicle>()) v->offsetCamera = -3;
        StopDriving();
        mower->SetPosition({kTurnX, mower->position().y, 0});
    }
    ResetGaurd();
    co_await Wait(1);
    Show(Button1, true);
    Show(Right, false);
}

void Level3Manager::CheckLevelCompleted() {
    for (const auto& patch : Grass)
        if (patch && patch->gameObject()->activeSelf()) return;
    if (completed_) return;
    completed_ = true;
    Show(Left, false);
    Show(Right, false);
    StopDriving();
    Show(Button1, false);
    Show(Button, false);
    isPickGrassActve = false;
    StopClip(brush);
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->completedSound, 0.5f);
    Debug::Log("Level Completed", "Level3Manager");
    if (grass) grass->SetEnabled(false);
    StartCoroutine(LevelDone());
}

Routine Level3Manager::LevelDone() {
    AppMetricaReportEvent::SendEvent_Status(
        "User", MainMenu::SelectedLevel != 0 ? "House-Level3" : "Building-Level3", "Completed");
    SaveLevelCompleted();
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->completedSound, 0.5f);
    co_await Wait(kToWashing);
    SceneManager::LoadScene("WashScene");
}
