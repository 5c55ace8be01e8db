/*
 * Runs the level as a chain of event handlers. Start subscribes them to the event hub; the end of
 * loading shows the drill crane, the drill's completion hands the driving controller the stones
 * lifter, and the lifter's completion gives the drive arrows back. The segment event then ends the
 * level. The handlers share the scene's controls, so each one hides what the next phase must not
 * offer.
 */
#include "game/levels/level1/level1_manager.h"

#include <string>

#include "engine/ease.h"
#include "engine/log.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

using machine::Show;

void Level1Manager::Awake() {
    Instance = Ref<Level1Manager>(this);
}

void Level1Manager::OnDestroy() {
    // Clears the pointer only if it is still this manager, so a newer one that has already
    // registered is kept.
    if (Instance == this) Instance = nullptr;
}

void Level1Manager::Start() {
    if (Progressbar) Progressbar->SetValue(0);
    site::Breathe(DrillButton, 0.1f, 0.1f, Ease::Linear);
    site::Breathe(ContainerButton, 0.1f, 0.1f, Ease::Linear);
    Show(TapupIndicatior, false);
    site::Breathe(Right, 0.3f, 0.3f, kDefaultEase);

    EventManager* hub = machine::Hub("Level1Manager");
    // Without a hub no handler is attached, and the level does not advance past its opening state.
    if (!hub) return;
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
    machine::Music(Level1New, 1);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    Show(DrillCrane, true);
    if (VehicleController* c = machine::Driver(); c && c->Vehicle) machine::Idle(c->Vehicle);
    machine::BannerOverWork();
}

// ---- segment 1: the drill

void Level1Manager::OnDrillCompleted() {
    // The handover has a pause in it, so it runs as a coroutine while the event returns at once.
    StartCoroutine(DrillDone());
}

Routine Level1Manager::DrillDone() {
    site::JobDone(Particle);
    if (StonesParticle) StonesParticle->Stop();
    if (VehicleController* c = machine::Driver()) {
        c->isLeft = false;
        c->isRight = false;
    }
    // The controls go before the two-second wait, so the child cannot drive or drill during the
    // celebration.
    for (const auto& control : {DrillButton, JoyPad, Crane2Joypad, Left, Right})
        Show(control, false);
    machine::StopSound(&AudioManager::TruckMove);

    co_await Wait(2);

    machine::Interstitial();
    if (Progressbar) Progressbar->gameObject()->SetActive(false);
    Show(StoneLifterCrane, true);
    // The controller gets the lifter before the arrows return, so the next press moves the lifter
    // and not the hidden drill crane.
    if (VehicleController* c = machine::Driver(); c && StoneLifterCrane)
        c->Vehicle = StoneLifterCrane->transform();
    Show(DrillCrane, false);
    Show(Left, true);
    Show(Right, true);
    if (Stones) Stones->SetEnabled(true);
    machine::Idle(StoneLifterCrane);
    Show(Trali, true);
    machine::Idle(Trali);
}

// ---- segment 2: the stones lifter

void Level1Manager::OnHideVehicleControls() {
    Show(Left, false);
    Show(Right, false);
    // A drive arrow hidden under the child's finger never hears the finger lift.
    if (VehicleController* c = machine::Driver()) {
        c->isLeft = false;
        c->isRight = false;
    }
    machine::StopSound(&AudioManager::TruckMove);
    Show(TapupIndicatior, false);
}

void Level1Manager::OnCraneHitTarget(float) {
    Show(ContainerButton, true);
    Show(Crane2Joypad, false);
    // The lifter has reached its stones, so the moving sound gives way to the idle loop as well.
    if (VehicleController* c = machine::Driver()) c->AnimateVehicle = false;
    machine::StopSound(&AudioManager::TruckMove);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
}

void Level1Manager::OnCranePickItem(bool status) {
    Show(JoyPad, false);
    Show(TapupIndicatior, false);
    Show(TapDownIndicator, false);
    if (!status) return;
    // Flips on each successful event: from false, the first shows the up hint, the second the down
    // hint, the third up again. An event with false status returns earlier, leaving the pad as it
    // was and the turn unchanged.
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
    StartCoroutine(site::SparkleAfter(Particle, 0.5f));
}

// ---- segment 3: the trolley driven out

void Level1Manager::OnSegmnentCompleted() {
    // Set before the coroutine starts, the flag makes a repeated segment event harmless; otherwise
    // the completion sequence would run twice.
    if (completed_) return;
    completed_ = true;
    StartCoroutine(site::CompleteLevel("Level1", LevelCompletedParticle, kToWashing));
}
