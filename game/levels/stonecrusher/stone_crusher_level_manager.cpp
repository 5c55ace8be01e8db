/*
 * Runs the crusher yard by answering events from the hub: each handler shows or hides controls,
 * slides the lifter to one of its two marks, or passes the drive to another vehicle. Start hooks
 * the handlers up, and sounds begin only once loading completes. The two slides share align_,
 * while isshowup alternates between the raise and lower hints. isLevelCmpleted decides who drives
 * after a load is crushed, and the segment's completion leads back to Level4.
 */
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"

#include "engine/scene.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

// A missing transform reads as 0, which equals neither mark, so the callers' "already there"
// checks fail for it.
float LocalX(const Ref<Transform>& t) {
    return t ? t->localPosition().x : 0.f;
}

void Drive(const Ref<Transform>& vehicle) {
    if (VehicleController* driver = machine::Driver()) driver->Vehicle = vehicle;
}

}  // namespace

void StoneCrusherLevelManager::Start() {
    site::PulseButton(ContainerButton);
    site::PulseButton(DropStoneButton);
    site::BobPointer(Indicator);
    site::PulseArrow(Right);
    Subscribe();
}

void StoneCrusherLevelManager::Subscribe() {
    EventManager* hub = machine::Hub();
    if (!hub) return;
    hub->OnSegmnentCompleted.AddListener(this, &StoneCrusherLevelManager::SegmnentCompleted);
    hub->OnHideIndicator.AddListener(this, [this] { Show(Indicator, false); });
    hub->OnLoadingComplete.AddListener(this, &StoneCrusherLevelManager::LoadingComplete);
    hub->OnStoneLifterCompleted.AddListener(this, &StoneCrusherLevelManager::StoneLifterCompleted);
    hub->OnCraneHitTarget.AddListener(this, &StoneCrusherLevelManager::CraneHitTarget);
    hub->OnCraneHitDropTarget.AddListener(this, &StoneCrusherLevelManager::CraneHitDropTarget);
    hub->OnCranePickItem.AddListener(this, &StoneCrusherLevelManager::CranePickItem);
}

void StoneCrusherLevelManager::LoadingComplete() {
    machine::Music(Level4, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    if (Crane10 && Crane10->activeSelf()) machine::Idle(Crane10);
    // The crusher keeps the banner at the bottom until its last load.
    machine::BannerBottom();
}

void StoneCrusherLevelManager::CraneHitTarget(float) {
    Show(Left, false);
    Show(Right, false);
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    VehicleController* driver = machine::Driver();
    if (driver) driver->Stop();
    // The comparison is exact: a lifter even slightly off the mark takes the slide below, and its
    // button waits for LifterAtStones.
    if (LocalX(Crane2) == kStonesX) {
        Show(ContainerButton, true);
        // Standing there already: no move, but the drive comes back from the lifter's own
        // motion, or nothing could drive again.
        if (driver) driver->AnimateVehicle = false;
        return;
    }
    float from = driver && driver->Vehicle ? LocalX(driver->Vehicle) : LocalX(Crane2);
    // CraneHitDropTarget keeps its slide in align_ too; killing it first stops an unfinished move
    // toward the crusher from competing with this one.
    align_.Kill();
    align_ = machine::DriveTo(Crane2, kStonesX, kAlignSeconds, from, [this] { LifterAtStones(); });
}

void StoneCrusherLevelManager::LifterAtStones() {
    machine::Idle(Crane2);
    Show(ContainerButton, true);
    if (VehicleController* driver = machine::Driver()) driver->AnimateVehicle = false;
}

// Both hints go out even when `done` is false, but only a true call flips isshowup. Two loads
// therefore give raise, lower, raise, lower over four true calls.
void StoneCrusherLevelManager::CranePickItem(bool done) {
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    if (!done) return;
    if (!isshowup) {
        // A load was just scooped: raise the arm.
        isshowup = true;
        Show(mudtapupIndicator, true);
        Show(Joypad, true);
    } else {
        // A load was just tipped into the crusher: lower the arm while it is crushed.
        isshowup = false;
        Show(mudtapdownIndicator, true);
        StartCoroutine(CrushingPause());
    }
}

// Crane4 holds the drive during the 3 second wait, with the arm pad hidden.
Routine StoneCrusherLevelManager::CrushingPause() {
    Drive(Crane4);
    Show(Joypad, false);
    co_await Wait(kCrushingPause);
    // Read after the wait, so a completion reported meanwhile still counts: Crane4 then keeps the
    // drive and the arrows appear. Otherwise Crane2 gets the drive and its pad back.
    if (isLevelCmpleted) {
        Show(Left, true);
        Show(Right, true);
    } else {
        Drive(Crane2);
        Show(Joypad, true);
    }
}

void StoneCrusherLevelManager::CraneHitDropTarget() {
    Show(Left, false);
    Show(Right, false);
    Show(Joypad, false);
    Show(Indicator, false);
    if (VehicleController* driver = machine::Driver()) driver->Stop();
    // From the stones at -12.55 the slide covers 2.26 units left to -14.81 in half a second; on
    // the mark already, none is started.
    if (LocalX(Crane2) == kCrusherX) return;
    align_.Kill();
    align_ = machine::DriveTo(Crane2, kCrusherX, kAlignSeconds, LocalX(Crane2),
                              [this] { machine::Idle(Crane2); });
}

void StoneCrusherLevelManager::StoneLifterCompleted() {
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    Show(Left, true);
    Show(Right, true);
    Show(Joypad, true);
    isLevelCmpleted = true;
    StartCoroutine(site::SparkleAfter(Particle, 0.5f));
}

void StoneCrusherLevelManager::SegmnentCompleted() {
    if (!machine::SceneIs("Level4.1")) return;
    // Being static, the flag outlives this manager when Level4 replaces the scene.
    isLevelSubCompleted = true;
    AppMetricaReportEvent::SendEvent_Status("User", site::StageLevelName("Level4.1"), "Completed");
    StartCoroutine(BackToLevel4());
}

Routine StoneCrusherLevelManager::BackToLevel4() {
    if (Particle) Particle->Play();
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    co_await Wait(2);
    SceneManager::LoadScene("Level4");
}
