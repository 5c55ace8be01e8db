/*
 * Runs a level played in two visits, told apart by the static
 * StoneCrusherLevelManager::isLevelSubCompleted. Hub events drive the work: on the first visit the
 * lifter carries loads from the pile to the trolley until the segment ends and "level4.1" is
 * loaded; on the second the truck fills the dig and the leveler finishes it. Control passes from
 * one machine to the next by setting the controller's Vehicle. Start picks the dig and subscribes,
 * LoadingComplete sets up the visit, and the timed sequences are coroutines.
 */
#include "game/levels/level4/level4_manager.h"

#include "engine/scene.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/site/level_calls.h"
#include "game/levels/site/level_progress.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/machine_calls.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

bool House() {
    return MainMenu::SelectedLevel == 1;
}

Ref<GameObject> ParentOf(const Ref<GameObject>& object) {
    if (!object || !object->transform()->parent()) return nullptr;
    return object->transform()->parent()->gameObject();
}

float WorldX(const Ref<GameObject>& object) {
    return object ? object->transform()->position().x : 0.f;
}

}  // namespace

void Level4Manager::Awake() {
    Instance = Ref<Level4Manager>(this);
}

void Level4Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool Level4Manager::SecondVisit() const {
    return StoneCrusherLevelManager::isLevelSubCompleted;
}

void Level4Manager::Start() {
    if (House()) {
        Dig = HouseDig;
        // The whole parent of the other stage's dig is hidden, not just the dig itself.
        Show(ParentOf(BuildingDig), false);
        // Shown at once here, since the count that reveals it in CranePickItem belongs to the
        // first visit.
        if (SecondVisit()) Show(grassPatch, true);
    } else {
        Dig = BuildingDig;
        Show(ParentOf(HouseDig), false);
    }
    // Taken before any pulse changes it: the resting x scale of Left, handed to SwitchArrowPulse
    // for both arrows.
    if (Left) scale = Left->transform()->localScale().x;
    Show(Joypad, false);

    for (const Ref<GameObject>& button : {ContainerButton, LevelerButton, fillButton})
        site::PulseButton(button);
    site::BobPointer(Indicator);
    scaleRight = site::PulseArrow(Right);
    Subscribe();
}

void Level4Manager::Subscribe() {
    EventManager* hub = machine::Hub();
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &Level4Manager::LoadingComplete);
    hub->OnDigFillingComplete.AddListener(this, &Level4Manager::DigFillingComplete);
    hub->OnSegmnentCompleted.AddListener(this, &Level4Manager::SegmnentCompleted);
    hub->OnLevelerCompleted.AddListener(this, &Level4Manager::LevelerCompleted);
    hub->OnStoneLifterCompleted.AddListener(this, &Level4Manager::StoneLifterCompleted);
    hub->OnCranePickItem.AddListener(this, &Level4Manager::CranePickItem);
    hub->OnCraneHitTarget.AddListener(this, &Level4Manager::CraneHitTarget);
    hub->OnLevelerStart.AddListener(this, &Level4Manager::LevelerStart);
}

void Level4Manager::ShowDropIndicator() {
    if (crane && crane->isfullrot) Show(Indicator, true);
}

// ---- loading complete

void Level4Manager::LoadingComplete() {
    machine::Music(Level4, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    if (!SecondVisit()) {
        machine::Idle(LiferCrane);
        if (Trali && Trali->activeSelf()) machine::Idle(Trali);
        Show(NativeAdLeft, true);
        Show(NativeAdRight, false);
    } else {
        Show(NativeAdLeft, false);
        Show(NativeAdRight, true);
        Show(Trali, false);
        Show(LiferCrane, false);
        Show(Joypad, false);
        Show(StoneTruck, true);
        if (Dig) Dig->transform()->SetLocalScale({1, 1, 1});
        // The lifter is hidden on this visit, so the controls are handed to the truck.
        if (VehicleController* driver = machine::Driver()) {
            driver->Vehicle = StoneTruck ? StoneTruck->transform() : nullptr;
            driver->TakeVehicleOut = false;
        }
        machine::Idle(StoneTruck);
        Show(LevelerJoypad, false);
    }
    machine::BannerOverWork();
}

// ---- first visit: the lifter

void Level4Manager::CraneHitTarget(float) {
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    Show(Left, false);
    Show(Right, false);
    // An exact comparison: a lifter even slightly off the pile's x is driven there over
    // kAlignSeconds, and LifterAtPile brings up the button at the end.
    if (WorldX(LiferCrane) != kPileX) {
        AlignLifter(kPileX, &Level4Manager::LifterAtPile);
    } else {
        Show(Joypad, true);
        Show(ContainerButton, true);
        // Standing there already: the lifter is not moved, but the drive still has to stop
        // and come back from the lifter's own motion, or nothing could drive again.
        if (VehicleController* driver = machine::Driver()) {
            driver->Stop();
            driver->AnimateVehicle = false;
        }
    }
    // One handler for every load: the lifter arrives at the pile once per load.
    if (!dropTargetSubscribed_) {
        // Added on the first arrival at the pile instead of in Subscribe, and only once, or a
        // later load would run the handler twice.
        dropTargetSubscribed_ = true;
        if (EventManager* hub = machine::Hub())
            hub->OnCraneHitDropTarget.AddListener(this, &Level4Manager::CraneHitDropTarget);
    }
}

// Drives the lifter to x and then calls the given member. The start is the local x of the
// controller's vehicle when there is one, otherwise the lifter's world x. An alignment still
// running is killed first, so two tweens do not pull at the lifter together.
void Level4Manager::AlignLifter(float x, void (Level4Manager::*done)()) {
    VehicleController* driver = machine::Driver();
    float from =
        driver && driver->Vehicle ? driver->Vehicle->localPosition().x : WorldX(LiferCrane);
    align_.Kill();
    align_ = machine::DriveTo(LiferCrane ? LiferCrane->transform() : nullptr, x, kAlignSeconds,
                              from, [this, done] { (this->*done)(); });
}

void Level4Manager::LifterAtPile() {
    Show(Joypad, false);
    Show(ContainerButton, true);
    Show(Left, false);
    Show(Right, false);
    if (VehicleController* driver = machine::Driver()) {
        driver->Stop();
        driver->AnimateVehicle = false;
    }
}

void Level4Manager::CraneHitDropTarget() {
    Show(Left, false);
    Show(Right, false);
    Show(Joypad, false);
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    Show(Indicator, false);
    if (VehicleController* driver = machine::Driver()) driver->Stop();
    if (WorldX(LiferCrane) != kTrolleyX) AlignLifter(kTrolleyX, &Level4Manager::LifterAtTrolley);
}

void Level4Manager::LifterAtTrolley() {
    if (VehicleController* driver = machine::Driver()) driver->Stop();
}

// Handles a finished scoop and a finished tip alike; isshowup remembers which of them comes next
// and is flipped each time.
void Level4Manager::CranePickItem(bool done) {
    if (!done) return;
    if (House()) {
        // Scoops and tips both count. From 0, the events go scoop, tip, scoop, tip, scoop, so the
        // patch appears with the third scoop.
        pickcount += 1;
        if (pickcount > 4) Show(grassPatch, true);
    }
    Show(Left, true);
    Show(Right, true);
    Show(Joypad, true);
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    if (isshowup) {
        // A load was just tipped: lower the arm and back off.
        isshowup = false;
        Show(mudtapdownIndicator, true);
        Show(Indicator, false);
        scaleLeft = site::SwitchArrowPulse(scaleRight, Left, scale);
    } else {
        // A load was just scooped: raise the arm and drive to the trolley. Right has pulsed
        // since the start until the first tip.
        isshowup = true;
        Show(mudtapupIndicator, true);
        // Before the first tip Left has no pulse to take over from, and Right is still pulsing
        // from Start.
        if (scaleLeft == Tweener{}) return;
        scaleRight = site::SwitchArrowPulse(scaleLeft, Right, scale);
    }
}

void Level4Manager::StoneLifterCompleted() {
    // From here the arrows drive the trolley in place of the lifter.
    if (VehicleController* driver = machine::Driver())
        driver->Vehicle = Trali ? Trali->transform() : nullptr;
    Show(Indicator, false);
    Show(mudtapupIndicator, false);
    Show(mudtapdownIndicator, false);
    scaleRight.Kill();
    scaleRight = site::SwitchArrowPulse(scaleLeft, Right, scale);
    Invoke(
        [this] {
            if (Particle) Particle->Play();
        },
        0.5f);
}

void Level4Manager::SegmnentCompleted() {
    StartCoroutine(PlaySegmentDone());
}

Routine Level4Manager::PlaySegmentDone() {
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    if (Particle) Particle->Play();
    // Two seconds for the particles and the sound; whether to load the next scene is decided after
    // the wait, by the state the level has reached by then.
    co_await Wait(2);
    machine::BannerTop();
    // Once the leveler has finished, the level is over: the crusher is not visited again.
    if (machine::SceneIs("Level4") && !StoneCrusherLevelManager::isLevelSubCompleted &&
        !levelCompleted_)
        SceneManager::LoadScene("level4.1");
}

// ---- second visit: the truck and the leveler

void Level4Manager::DigFillingComplete() {
    StartCoroutine(BringTheLeveler());
}

// Hands over from truck to leveler: stop, wait two seconds, give the controller the new vehicle
// and clear its flags, then bring the arrows back. The truck is hidden half a second later, when
// the controller no longer holds it.
Routine Level4Manager::BringTheLeveler() {
    if (Particle) Particle->Play();
    machine::Sound(&AudioManager::WashItemWorkingComplete);
    Show(Left, false);
    Show(Right, false);
    if (VehicleController* driver = machine::Driver()) driver->Stop();
    co_await Wait(2);

    if (Stone) Stone->SetEnabled(true);
    if (Stone1) Stone1->SetEnabled(true);
    Show(LevelerCrane, true);
    if (VehicleController* driver = machine::Driver()) {
        driver->Vehicle = LevelerCrane ? LevelerCrane->transform() : nullptr;
        driver->TakeVehicleOut = false;
        driver->isLevelComplete = false;
    }
    Show(Left, true);
    Show(Right, true);
    machine::Interstitial();
    co_await Wait(0.5f);

    Show(StoneTruck, false);
}

void Level4Manager::LevelerStart() {
    Show(Left, false);
    Show(Right, false);
    if (ProgressBar) ProgressBar->gameObject()->SetActive(true);
    if (VehicleController* driver = machine::Driver()) driver->Stop();
}

void Level4Manager::LevelerCompleted() {
    // Clearing isLevelSubCompleted below makes this look like a first visit again, so a
    // PlaySegmentDone still waiting would load "level4.1" without this flag.
    levelCompleted_ = true;
    Show(Left, false);
    Show(Right, false);
    Show(LevelerButton, false);
    // The flag is static and outlives the scene; left set, the next play would open on the second
    // visit.
    StoneCrusherLevelManager::isLevelSubCompleted = false;
    AppMetricaReportEvent::SendEvent_Status("User", site::StageLevelName("Level4"), "Completed");
    // Saved before FinishLevel starts its three-second wait, not after it.
    SaveLevelCompleted();
    StartCoroutine(FinishLevel());
}

Routine Level4Manager::FinishLevel() {
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    machine::Sound(&AudioManager::completedSound, 0.5f);
    co_await Wait(3);
    if (ProgressBar) ProgressBar->gameObject()->SetActive(false);
    SceneManager::LoadScene("WashScene");
}
