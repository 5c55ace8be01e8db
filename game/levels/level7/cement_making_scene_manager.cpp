/*
 * Runs the level from events: Start subscribes to the event hub, and the handlers switch controls,
 * hints and driver flags for the next step. Scooping and tipping alternate through
 * OnCranePickItem, until OnItemWorkingCompleted starts a chain that runs by itself: LifterDone,
 * TakeVehicleOut, then LifterBackOut and OfferTheBag. One segment event serves both halves of the
 * level: the first swaps the scenes, the second completes the level. Update polls only for the
 * raise hint.
 */
#include "game/levels/level7/cement_making_scene_manager.h"

#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/flow/main_menu_buttons.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_calls.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;
using flow::SetShown;

const Vector3 CementMakingSceneManager::kBagTarget{2.82f, 1.78f, -1};

void CementMakingSceneManager::Awake() {
    Instance = Ref<CementMakingSceneManager>(this);
}

void CementMakingSceneManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that has since registered itself keeps
    // its place.
    if (Instance == this) Instance = nullptr;
}

void CementMakingSceneManager::Start() {
    const bool house = MainMenu::SelectedLevel != 0;
    if (Digs.size() > 0) SetShown(Digs[0], !house);
    if (Digs.size() > 1) SetShown(Digs[1], house);
    // Read before an arrow starts pulsing, so this is the resting size and not a moment of the
    // pulse. It serves the right arrow too, in ScaleRight and Update; without a left arrow it
    // stays at its default of 1.
    if (Left) scale = Left->transform()->localScale().x;
    site::PulseButton(ContainerButton);
    site::PulseButton(FillButton);
    scaleRight = site::PulseArrow(Right);
    site::BobPointer(Indicator);
    site::BobPointer(Indicator1);
    if (HandPump) HandPump->SetEnabled(false);
    // The bag cannot be touched while the lifter works; OfferTheBag turns its box back on.
    if (Cement)
        if (auto box = Cement->GetComponent<BoxCollider2D>()) box->SetEnabled(false);

    EventManager* hub = machine::Hub("CementMakingSceneManager");
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &CementMakingSceneManager::OnLoadingComplete);
    hub->OnItemWorkingCompleted.AddListener(this,
                                            &CementMakingSceneManager::OnItemWorkingCompleted);
    hub->OnSegmnentCompleted.AddListener(this, &CementMakingSceneManager::OnSegmnentCompleted);
    hub->OnDigFillingComplete.AddListener(this, &CementMakingSceneManager::OnDigFillingComplete);
    hub->OnHideIndicator.AddListener(this, &CementMakingSceneManager::OnHideIndicator);
    hub->OnShowndicator.AddListener(this, &CementMakingSceneManager::PlayDropSound);
    hub->OnShowndicator.AddListener(this, &CementMakingSceneManager::OnShowndicator);
    hub->OnCraneHitTarget.AddListener(this, &CementMakingSceneManager::OnCraneHitTarget);
    hub->OnCraneHitDropTarget.AddListener(this, &CementMakingSceneManager::OnCraneHitDropTarget);
    hub->OnCranePickItem.AddListener(this, &CementMakingSceneManager::OnCranePickItem);
    hub->OnStoneLifterCompleted.AddListener(this,
                                            &CementMakingSceneManager::OnStoneLifterCompleted);
}

void CementMakingSceneManager::OnLoadingComplete() {
    // A repeated loading event must not start the music and the idle loop again.
    if (isLoadingComplete) return;
    isLoadingComplete = true;
    machine::Idle(Crane2);
    machine::Idle(CementLoader);
    machine::Music(Level7, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.2f);
    machine::BannerOverWork();
}

// ---- the pointers

void CementMakingSceneManager::OnHideIndicator() {
    // Hides both pointers without touching isfirstTime, so the alternation in OnShowndicator
    // carries on where it was.
    SetShown(Indicator, false);
    SetShown(Indicator1, false);
}

void CementMakingSceneManager::PlayDropSound() {
    flow::Sound(&AudioManager::ItemDrop);
}

void CementMakingSceneManager::OnShowndicator() {
    // Successive calls take turns: with isfirstTime false the first hides Indicator, the second
    // Indicator1, the third Indicator again.
    SetShown(isfirstTime ? Indicator1 : Indicator, false);
    isfirstTime = !isfirstTime;
}

// ---- mixing: the lifter

void CementMakingSceneManager::HideArmHints() {
    SetShown(mudtapupIndicator, false);
    SetShown(mudtapdownIndicator, false);
}

void CementMakingSceneManager::HideDriving() {
    site::Show({Left, Right, Joypad}, false);
}

// At the pile the drive controls go before the lifter is slid onto its mark, so the child cannot
// drive against the tween. They come back in OnCranePickItem when it is called with true.
void CementMakingSceneManager::OnCraneHitTarget(float) {
    SetShown(Container, true);
    HideDriving();
    HideArmHints();
    site::StopVehicle();
    site::PutLifterOnItsMark(Crane2, kPileX, kPileAlignSeconds,
                             [this] { SetShown(Container, true); });
}

// Called after a bucket action. A false status only resets the raise press and the hints; true
// also flips isshowup. From its initial false, the first true call is a scoop, the second a tip,
// the third a scoop again.
void CementMakingSceneManager::OnCranePickItem(bool status) {
    isUpPress = false;
    HideArmHints();
    if (!status) return;
    site::Show({Left, Right, Joypad}, true);
    if (isshowup) {
        // A load was just tipped: back to the pile, the arm down.
        isshowup = false;
        SetShown(mudtapdownIndicator, true);
        SetShown(Indicator, false);
        scaleLeft = site::SwitchArrowPulse(scaleRight, Left, scale);
        leftPulsed_ = true;
    } else {
        // A load was just scooped: on to the mixer.
        isshowup = true;
        SetShown(mudtapdownIndicator, false);
        // On the first scoop the left arrow has never pulsed, so there is no pulse to switch back
        // from and the one begun in Start is left alone.
        if (leftPulsed_) ScaleRight();
    }
}

void CementMakingSceneManager::ScaleRight() {
    // Killed first because the next line overwrites the handle, after which the old pulse could no
    // longer be stopped from here.
    scaleRight.Kill();
    scaleRight = site::SwitchArrowPulse(scaleLeft, Right, scale);
}

// The raise hint: the loaded lifter at the mixer, its arm not yet raised by the child. It
// points at the arm pad's raise button, so it shows only while the pad does (the pad goes
// while the bucket tips into the mixer).
void CementMakingSceneManager::Update() {
    // Returning here leaves the raise hint as it was, so the event handlers hide it themselves
    // through HideArmHints.
    if (!crane || !crane->isfullrot || !Crane2) return;
    const bool padShown = Joypad && Joypad->activeInHierarchy();
    // With the pad shown and no raise press yet, the hint is on at x = -7 but off at x = -9, since
    // the mark is -7.5. The right arrow is then put back to its resting size, as the child should
    // raise the arm and not drive on.
    if (Crane2->position().x >= kMixerX && !isUpPress && padShown) {
        SetShown(mudtapupIndicator, true);
        scaleRight.Kill();
        if (Right) Right->transform()->SetLocalScale({scale, scale, 0});
    } else {
        SetShown(mudtapupIndicator, false);
    }
}

void CementMakingSceneManager::UpPressed() {
    isUpPress = true;
}

void CementMakingSceneManager::OnCraneHitDropTarget() {
    HideDriving();
    HideArmHints();
    site::StopVehicle();
    // A lifter exactly on the mark needs no slide. Otherwise it is moved there in half a second
    // and stopped once more on arrival.
    if (!Crane2 || Crane2->position().x == kMixerX) return;
    DOLocalMoveX(Crane2, kMixerX, kMixerAlignSeconds).SetEase(Ease::Linear).OnComplete([] {
        site::StopVehicle();
    });
}

void CementMakingSceneManager::OnStoneLifterCompleted() {
    HideArmHints();
}

void CementMakingSceneManager::OnItemWorkingCompleted() {
    // Once LifterBackOut has switched the lifter off, this event is ignored, so the back-out
    // cannot start a second time.
    if (!Crane2 || !Crane2->gameObject()->activeInHierarchy()) return;
    site::Show({Left, Right}, false);
    StartCoroutine(LifterDone());
}

Routine CementMakingSceneManager::LifterDone() {
    co_await Wait(0.5f);
    if (particle) particle->Play();
    co_await Wait(1.5f);
    TakeVehicleOut();
}

// ---- mixing: the bag and the pump

void CementMakingSceneManager::TakeVehicleOut() {
    if (!Crane2) return;
    if (auto wheels = Crane2->GetComponent<VehicleInterface>()) wheels->Reverse();
    // The distance is relative to where the lifter stands: from a local x of -7.5 it ends at -17.5
    // after two seconds. The bag is offered only when that move is complete.
    DOLocalMoveX(Crane2, Crane2->localPosition().x + kBackOut, kBackOutSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            LifterBackOut();
            OfferTheBag();
        });
}

void CementMakingSceneManager::LifterBackOut() {
    if (auto wheels = Crane2->GetComponent<FourWheeler>()) wheels->ResetAll();
    Crane2->gameObject()->SetActive(false);
    machine::Interstitial();
}

void CementMakingSceneManager::OfferTheBag() {
    if (Cement) {
        // This pulse and the hand's move below loop without end. The hand's tween is kept in
        // cementindicator so that it can be stopped later.
        DOScale(Cement, kBagPulse, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        if (auto box = Cement->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
        if (auto look = Cement->GetComponent<SpriteRenderer>())
            look->sortingOrder = kBagDraggedOrder;
    }
    if (CementIndicator) {
        CementIndicator->gameObject()->SetActive(true);
        cementindicator = DOMove(CementIndicator, kBagTarget, 1.5f).SetLoops(-1, LoopType::Restart);
    }
    HideDriving();
    // The lifter is inactive by now, so the driver lets go of it; SegmentChange gives it the full
    // mixer.
    if (VehicleController* c = machine::Driver()) c->Vehicle = nullptr;
    if (Camera) DOMoveX(Camera, 0, 0.5f).SetEase(Ease::Linear);
}

// ---- the segments' ends

void CementMakingSceneManager::OnSegmnentCompleted() {
    if (!isFirstSegmentCompleted) {
        // Set before the coroutine starts, so a second event during its two-second wait already
        // counts as the end of pouring. Events after that one are dropped by completed_.
        isFirstSegmentCompleted = true;
        StartCoroutine(SegmentChange());
        return;
    }
    if (completed_) return;
    completed_ = true;
    StartCoroutine(site::CompleteLevel("Level7", LevelCompletedParticle, kToWashing));
}

Routine CementMakingSceneManager::SegmentChange() {
    site::JobDone(particle);
    site::StopVehicle();
    site::Show({Left, Right}, false);
    co_await Wait(2);

    // The bar stays hidden for the rest of the level.
    if (MainMenuButtons* bar = MainMenuButtons::instance.get()) SetShown(bar->Hud, false);
    site::Show({Left, Right}, true);
    SetShown(CementScene, false);
    SetShown(CementFillScene, true);
    // Clears the flags of the previous drive-out before handing over the full mixer, then stops
    // the driver so that the new segment begins at rest.
    if (VehicleController* c = machine::Driver()) {
        c->isLevelComplete = false;
        c->TakeVehicleOut = false;
        c->Vehicle = FilledCementLoader;
        if (FilledCementLoader)
            if (auto vehicle = FilledCementLoader->GetComponent<Vehicle>())
                vehicle->offsetCamera = kFullMixerCameraOffset;
        c->Stop();
    }
    machine::BannerTop();
}

// ---- pouring

void CementMakingSceneManager::OnDigFillingComplete() {
    // Filling the hole does not end the level: the truck must still be driven out, so the arrows
    // return here and completion waits for the next segment event.
    if (VehicleController* c = machine::Driver()) {
        c->isLevelComplete = false;
        c->TakeVehicleOut = true;
    }
    site::JobDone(particle);
    site::Show({Left, Right}, true);
}
