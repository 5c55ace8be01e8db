/*
 * Runs the two mowing passes as a chain of callbacks. A cutter button lowers the arm, and only the
 * end of that tween turns cutting on and shows the arrow for the current pass. PickGrass reports
 * back after cuts: CheckFirstSegment waits for the last half cut and starts TurnRound,
 * CheckLevelCompleted waits for the last patch to go. isFirstSegmentCompleted tells the shared
 * code which pass it serves, and isPickGrassActve is what lets the cutter cut.
 */
#include "game/levels/level3/level3_manager.h"

#include "engine/collider2d.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_event_trigger.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

using machine::Show;

namespace {

void SetForwardSpeed(float speed) {
    if (VehicleController* c = machine::Driver()) c->forwardSpeed = speed;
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
    site::Breathe(Button, 0.1f, 0.1f, Ease::Linear);
    site::Breathe(Button1, -0.1f, 0.1f, Ease::Linear);
    scaleRight = site::Breathe(Right, 0.3f, 0.3f, kDefaultEase);
    Input::SetMultiTouchEnabled(true);
    if (EventManager* hub = machine::Hub("Level3Manager"))
        hub->OnLoadingComplete.AddListener(this, &Level3Manager::OnLoadingComplete);
}

void Level3Manager::OnLoadingComplete() {
    machine::Idle(Vehicle);
    machine::Music(Level3, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    machine::BannerOverWork();
}

// ---- the cutter

void Level3Manager::SetButtonsLive(bool live) {
    // Both buttons are locked together while the arm works; TurnRound unlocks them for the second
    // pass. The event trigger is a separate component and has to be switched as well.
    for (const auto& control : {Button, Button1}) {
        if (!control) continue;
        if (auto b = control->GetComponent<engine::Button>()) b->interactable = live;
        if (auto t = control->GetComponent<EventTrigger>()) t->SetEnabled(live);
    }
}

void Level3Manager::SetGaurdForPickGrass() {
    machine::Sound(&AudioManager::LiftUpSound);
    Show(Left, false);
    Show(Right, false);
    SetButtonsLive(false);
    // Without an arm there is no tween to finish, so CutterDown does not run and cutting stays
    // off.
    if (!Gaurd) return;
    DOLocalRotate(Gaurd, {0, 0, kCutAngle}, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        CutterDown();
    });
}

void Level3Manager::CutterDown() {
    machine::StopSound(&AudioManager::LiftUpSound);
    // Set only now, half a second after the tap, so patches touched while the arm swings down are
    // not cut.
    isPickGrassActve = true;
    SetForwardSpeed(kCuttingSpeed);
    // The first pass goes forward, the second in reverse.
    Show(Left, isFirstSegmentCompleted);
    Show(Right, !isFirstSegmentCompleted);
    if (isplayLeft) {
        isplayLeft = false;
        scaleLeft = site::Breathe(Left, 0.3f, 0.3f, kDefaultEase);
    }
}

void Level3Manager::ResetGaurd() {
    isPickGrassActve = false;
    Show(Left, false);
    Show(Right, false);
    site::StopVehicle();
    machine::StopSound(brush);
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
    // A full patch has alpha 1 and PickGrass sets 0.5 on the first cut, so with 21 patches the
    // twenty-first cut is the first to get past this loop.
    for (const auto& patch : Grass)
        if (patch && patch->color.a == 1) return;
    isplayLeft = true;
    Debug::Log("first segment Completed", "Level3Manager");
    site::JobDone(Particle);
    if (grass) grass->SetEnabled(false);
    // Each cut switched its patch's box off. Without this the second pass would meet no grass.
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
    // Off before the wait: the boxes are live again, and a contact now would count as a second
    // cut.
    isPickGrassActve = false;
    isFirstSegmentCompleted = true;
    machine::StopSound(brush);
    co_await Wait(1);

    if (Vehicle) {
        Ref<Transform> mower = Vehicle->transform();
        mower->SetLocalEulerAngles({0, 180, 0});
        if (auto v = Vehicle->GetComponent<::Vehicle>()) v->offsetCamera = -3;
        site::StopVehicle();
        // 38 lies past the last patch at 34, so the way back crosses the whole strip.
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
    // A repeated call must not start the ending twice.
    if (completed_) return;
    completed_ = true;
    Show(Left, false);
    Show(Right, false);
    site::StopVehicle();
    Show(Button1, false);
    Show(Button, false);
    isPickGrassActve = false;
    machine::StopSound(brush);
    machine::Sound(&AudioManager::completedSound, 0.5f);
    Debug::Log("Level Completed", "Level3Manager");
    if (grass) grass->SetEnabled(false);
    StartCoroutine(site::CompleteLevel("Level3", LevelCompletedParticle, kToWashing));
}
