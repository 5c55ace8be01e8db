/*
 * Runs the sand level from the events that the machines raise through the EventManager. Start
 * picks the hole for the chosen stage, shows the yard, hides the plot and subscribes; after that
 * the handlers stop the vehicle, show or hide controls and move the arrow pulse to the side to
 * drive next. isshowup, leftPulsed_ and the two tween handles carry the state from one load to the
 * next. The first segment end swaps yard for plot in the SegmentChange coroutine, and the second
 * completes the level.
 */
#include "game/levels/level5/sand_scene_manager.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/flow/main_menu_buttons.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using flow::SetShown;

void SandSceneManager::Awake() {
    Instance = Ref<SandSceneManager>(this);
}

void SandSceneManager::OnDestroy() {
    // A manager destroyed late must not clear the handle of one that has already awoken in its
    // place.
    if (Instance == this) Instance = nullptr;
}

void SandSceneManager::Start() {
    const bool house = MainMenu::SelectedLevel != 0;
    if (!Digs.empty()) {
        SetShown(Digs[0], !house);
        if (Digs.size() > 1) SetShown(Digs[1], house);
    }
    // Read before the arrow pulse starts, so this is the resting size. It comes from Left but
    // serves both arrows when the pulse is switched.
    if (Left) scale = Left->transform()->localScale().x;
    site::PulseButton(Container);
    scaleRight = site::PulseArrow(Right);
    site::BobPointer(Indicator);
    site::BobPointer(Indicator1);
    SetShown(SandScene, true);
    SetShown(Environment, false);
    SetShown(NativeAdLeft, true);
    SetShown(NativeAdRight, false);

    EventManager* hub = machine::Hub("SandSceneManager");
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &SandSceneManager::OnLoadingComplete);
    hub->OnHideIndicator.AddListener(this, &SandSceneManager::OnHideIndicator);
    hub->OnDigFillingComplete.AddListener(this, &SandSceneManager::OnDigFillingComplete);
    hub->OnSegmnentCompleted.AddListener(this, &SandSceneManager::OnSegmnentCompleted);
    hub->OnStoneLifterCompleted.AddListener(this, &SandSceneManager::OnStoneLifterCompleted);
    hub->OnCranePickItem.AddListener(this, &SandSceneManager::OnCranePickItem);
    hub->OnCraneHitTarget.AddListener(this, &SandSceneManager::OnCraneHitTarget);
    hub->OnCraneHitDropTarget.AddListener(this, &SandSceneManager::OnCraneHitDropTarget);
}

// Raised when the scene opens and again after the overlay of the change to the filling.
void SandSceneManager::OnLoadingComplete() {
    machine::BannerOverWork();
    // After the second overlay the machines and the music are already set up, so just the Hud that
    // SegmentChange hid comes back.
    if (isLoadingComplete) {
        if (MainMenuButtons* bar = MainMenuButtons::instance.get()) SetShown(bar->Hud, true);
        return;
    }
    isLoadingComplete = true;
    if (crane2) crane2->Idle();
    if (crane10) crane10->Idle();
    if (SceneManager::GetActiveScene().name != "Level5") return;
    machine::Music(Level5, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.15f);
}

void SandSceneManager::OnHideIndicator() {
    SetShown(Indicator, false);
    SetShown(Indicator1, false);
}

void SandSceneManager::HideArmHints() {
    SetShown(mudtapupIndicator, false);
    SetShown(mudtapdownIndicator, false);
}

void SandSceneManager::ShowBucketButton() {
    if (!Container) return;
    if (auto button = Container->GetComponent<Button>()) button->interactable = true;
    Container->SetActive(true);
}

// ---- segment 1: the lifter at the sand and at the truck

void SandSceneManager::OnCraneHitTarget(float) {
    ShowBucketButton();
    site::Show({Left, Right, Joypad}, false);
    site::StopVehicle();
    HideArmHints();
    // The x sent with the event is not used: wherever the lifter stopped, it is brought to kSandX,
    // -8.7, in 0.7 seconds. The arrows and the arm pad stay hidden until OnCranePickItem(true).
    if (crane2)
        site::PutLifterOnItsMark(crane2->transform(), kSandX, kAlignSeconds,
                                 [this] { ShowBucketButton(); });
}

// One event serves both scoop and tip, and isshowup tells them apart by turning over each time.
// From false, the first scoop shows the up hand and sets it true, the tip shows the down hand and
// sets it false, and the next scoop shows the up hand again. A false status leaves isshowup alone.
void SandSceneManager::OnCranePickItem(bool status) {
    HideArmHints();
    if (!status) return;
    site::Show({Left, Right, Joypad}, true);
    if (isshowup) {
        // A load was just tipped: back to the sand, the arm down.
        isshowup = false;
        SetShown(mudtapdownIndicator, true);
        SetShown(Indicator1, false);
        scaleLeft = site::SwitchArrowPulse(scaleRight, Left, scale);
        leftPulsed_ = true;
    } else {
        // A load was just scooped: the arm up, on to the truck.
        isshowup = true;
        SetShown(mudtapupIndicator, true);
        // On the first scoop Right is still pulsing from Start, so the pulse needs switching just
        // for later loads, once Left has had it.
        if (leftPulsed_) PulseRight();
    }
}

void SandSceneManager::PulseRight() {
    // The old pulse is ended before its handle is overwritten, since nothing could stop it
    // afterwards.
    scaleRight.Kill();
    scaleRight = site::SwitchArrowPulse(scaleLeft, Right, scale);
}

void SandSceneManager::OnCraneHitDropTarget() {
    HideArmHints();
    site::Show({Left, Right, Joypad}, false);
    site::StopVehicle();
}

void SandSceneManager::OnStoneLifterCompleted() {
    HideArmHints();
    SetShown(Joypad, false);
    scaleLeft.Kill();
    PulseRight();
    StartCoroutine(site::SparkleAfter(particle, 0.5f));
}

// ---- the segments' ends

void SandSceneManager::OnSegmnentCompleted() {
    // The same event ends both parts: the first call starts the change to the plot, the second
    // completes the level, and completed_ drops further ones.
    if (!isFirstSegmentCompleted) {
        isFirstSegmentCompleted = true;
        StartCoroutine(SegmentChange());
        return;
    }
    if (completed_) return;
    completed_ = true;
    StartCoroutine(site::CompleteLevel("Level5", LevelCompletedParticle, kToWashing));
}

Routine SandSceneManager::SegmentChange() {
    machine::BannerTop();
    site::JobDone(particle);
    SetShown(Joypad, false);
    co_await Wait(kOverlayDelay);

    // The overlay goes up before the groups are swapped, so the child does not see the yard
    // vanish.
    flow::ShowPersistentLoading();
    if (MainMenuButtons* bar = MainMenuButtons::instance.get()) SetShown(bar->Hud, false);
    machine::Interstitial();
    SetShown(SandScene, false);
    SetShown(Environment, true);
    // The controller still holds the state of the yard's drive; it gets the new vehicle, cleared
    // flags and a stop before the child can drive on.
    if (VehicleController* c = machine::Driver()) {
        c->Vehicle = SandTruck;
        c->TakeVehicleOut = false;
        c->isLevelComplete = false;
        c->Stop();
    }
    SetShown(NativeAdLeft, false);
    SetShown(NativeAdRight, true);
}

// ---- segment 2: the hole filled

void SandSceneManager::OnDigFillingComplete() {
    // The exit is moved out to x = 70 before the controller is told to take the truck out.
    site::SetEndPoint(kTruckEndPoint);
    if (VehicleController* c = machine::Driver()) {
        c->TakeVehicleOut = true;
        c->isLevelComplete = false;
    }
    SetShown(Joypad, false);
    site::JobDone(particle);
}
