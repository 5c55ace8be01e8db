/*
 * Leads the level through its two parts, levelling the ground and then placing the rods, by
 * answering events from the hub. OnLevelerStart and OnLevelerCompleted frame the first job by
 * hiding and returning the drive arrows. OnSegmnentCompleted is raised at the end of either part:
 * the first time it swaps the leveler for the truck and starts BringTheTruck, the second time it
 * completes the level.
 */
#include "game/levels/level6/level6_manager.h"

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using flow::SetShown;

void Level6Manager::Awake() {
    Instance = Ref<Level6Manager>(this);
}

void Level6Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Level6Manager::Start() {
    const bool house = MainMenu::SelectedLevel != 0;
    // SelectedLevel 0 shows entry 0, and other values show entry 1. Each entry is checked on its
    // own, so a shorter list is accepted.
    if (Digs.size() > 0) SetShown(Digs[0], !house);
    if (Digs.size() > 1) SetShown(Digs[1], house);
    if (ProgressBar) ProgressBar->SetValue(0);
    site::PulseButton(FlatternButton);
    site::PulseArrow(Right);

    EventManager* hub = machine::Hub("Level6Manager");
    if (!hub) return;
    hub->OnLoadingComplete.AddListener(this, &Level6Manager::OnLoadingComplete);
    hub->OnSegmnentCompleted.AddListener(this, &Level6Manager::OnSegmnentCompleted);
    hub->OnLevelerCompleted.AddListener(this, &Level6Manager::OnLevelerCompleted);
    hub->OnLevelerStart.AddListener(this, &Level6Manager::OnLevelerStart);
    hub->OnitemAssemble.AddListener(this, &Level6Manager::OnitemAssemble);
}

void Level6Manager::OnLoadingComplete() {
    machine::Music(Level6, 0.8f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    machine::Idle(LevelerCrane);
    machine::BannerOverWork();
}

// ---- segment 1: the leveler

void Level6Manager::OnLevelerStart() {
    // The arrows stay away while the ground is worked, and OnLevelerCompleted brings them back for
    // driving on.
    site::Show({Left, Right}, false);
    site::StopVehicle();
    machine::Idle(LevelerCrane);
    if (ProgressBar) ProgressBar->gameObject()->SetActive(true);
}

void Level6Manager::OnLevelerCompleted() {
    site::JobDone(particle);
    site::Show({Left, Right}, true);
    SetShown(FlatternButton, false);
    if (ProgressBar) ProgressBar->gameObject()->SetActive(false);
}

// ---- the segments' ends

void Level6Manager::OnSegmnentCompleted() {
    // The flag is set at once, so a further call goes on to the completion branch, where
    // completed_ lets a single one through.
    if (!isFirstSegmentCompleted) {
        isFirstSegmentCompleted = true;
        if (LevelerCrane) LevelerCrane->gameObject()->SetActive(false);
        if (Truck) Truck->gameObject()->SetActive(true);
        const bool house = MainMenu::SelectedLevel != 0;
        SetShown(Cage, !house);
        SetShown(HouseCage, house);
        // The vehicle is stopped here because the controller is not given the truck until
        // BringTheTruck has waited out its delay.
        site::StopVehicle();
        machine::BannerTop();
        machine::Interstitial();
        StartCoroutine(BringTheTruck());
        return;
    }
    if (completed_) return;
    completed_ = true;
    StartCoroutine(site::CompleteLevel("Level6", LevelCompletedParticle, kToWashing));
}

Routine Level6Manager::BringTheTruck() {
    site::JobDone(particle);
    co_await Wait(kTruckDelay);
    if (VehicleController* c = machine::Driver()) {
        c->Vehicle = Truck;
        // Both flags are cleared so that the truck does not start with the state left from the
        // leveler's drive.
        c->isLevelComplete = false;
        c->TakeVehicleOut = false;
        c->Stop();
    }
}

// ---- segment 2: the rods

void Level6Manager::OnitemAssemble(Vector3 position) {
    if (!AssembleParticle) return;
    // Moved before it plays, so the burst appears at the rod just placed and not at the previous
    // one.
    AssembleParticle->transform()->SetPosition(position);
    AssembleParticle->Play();
}
