/*
 * Runs the painting level from the truck's arrival to its departure. OnLoadingComplete drives the
 * vehicle in, and Arrived then shows the brush. A finished tile takes two calls:
 * ShowWorkingProgress only moves the bar, while CheckFirstSegmentComplete looks for tiles still
 * active and so decides the end. A tile must be inactive before the second call, or the last one
 * would hold the level open.
 */
#include "game/levels/painting/paint_scene_manager.h"

#include "engine/collider2d.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/levels/painting/drag_brush.h"
#include "game/levels/site/level_progress.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;
using machine::Show;

namespace {

VehicleInterface* WheelsOf(const Ref<Transform>& vehicle) {
    return vehicle ? vehicle->GetComponent<VehicleInterface>().get() : nullptr;
}

}  // namespace

void PaintSceneManager::Awake() {
    Instance = Ref<PaintSceneManager>(this);
}

void PaintSceneManager::OnDestroy() {
    // A manager that took over Instance before this one was destroyed keeps its place.
    if (Instance == this) Instance = nullptr;
}

void PaintSceneManager::Start() {
    tempTiles = Tiles;
    if (EventManager* hub = machine::Hub("PaintSceneManager"))
        hub->OnLoadingComplete.AddListener(this, &PaintSceneManager::OnLoadingComplete);
}

void PaintSceneManager::OnLoadingComplete() {
    worksite::HideBannerAndMrec();
    machine::Music(Level2, 0.3f);
    machine::Loop(&AudioManager::TruckIdle, 0.3f);
    if (VehicleInterface* wheels = WheelsOf(Vehicle)) wheels->Forward();
    if (!Vehicle) return;
    DOMoveX(Vehicle, pos, kArriveSeconds).SetEase(Ease::Linear).OnComplete([this] { Arrived(); });
}

void PaintSceneManager::Arrived() {
    if (VehicleInterface* wheels = WheelsOf(Vehicle)) wheels->Idle();
    Show(Brush, true);
    if (Brush)
        if (auto brush = Brush->GetComponent<DragBrush>()) brush->ShowIndicator();
    machine::Sound(&AudioManager::ItemPick);
}

void PaintSceneManager::ShowWorkingProgress() {
    totalpaintedtiles += 1;
    // On the house, 1 of 16 tiles gives a target of 0.0625, which the bar passes in seven steps of
    // 0.01. An empty list counts as full, which avoids a division by zero.
    barTarget_ = Tiles.empty() ? 1 : totalpaintedtiles / static_cast<float>(Tiles.size());
    if (!bar_.IsRunning()) bar_ = StartCoroutine(FillBar());
}

// One routine chases the latest target, so tiles painted close together fill the bar no
// faster than one step a frame.
Routine PaintSceneManager::FillBar() {
    while (Progresbar && Progresbar->fillAmount() < barTarget_) {
        Progresbar->SetFillAmount(Progresbar->fillAmount() + kBarStep);
        co_await EndOfFrame();
    }
}

void PaintSceneManager::CheckFirstSegmentComplete() {
    // Later calls must stop here, or the level would be reported and saved again.
    if (isFirstSegmentComplete) return;
    ++count;
    // Equality makes this happen once, on the eleventh call. The house starts with 12 of its 16
    // tiles open, so the four gable boxes come on while one wall tile is left.
    if (MainMenu::SelectedLevel == 1 && count == kLateTilesAfter)
        for (const auto& tile : tempTiles)
            if (tile)
                if (auto box = tile->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    // Missing tiles count as done.
    for (const auto& tile : tempTiles)
        if (tile && tile->activeSelf()) return;
    machine::Sound(&AudioManager::completedSound, 0.5f);
    if (LevelCompletedParticle) LevelCompletedParticle->Play();
    Show(Brush, false);
    if (Progresbar)
        if (auto frame = Progresbar->transform()->parent()) Show(frame->gameObject(), false);
    worksite::ReportLevelCompleted(kLevelNumber);
    SaveLevelCompleted();
    isFirstSegmentComplete = true;
    StartCoroutine(Leave());
}

Routine PaintSceneManager::Leave() {
    co_await Wait(kLeaveAfter);
    if (VehicleInterface* wheels = WheelsOf(Vehicle)) wheels->Forward();
    machine::Loop(&AudioManager::TruckMove, 1);
    if (!Vehicle) co_return;
    // The scene changes when this tween ends, 2 + 5 = 7 seconds after the last tile.
    DOMoveX(Vehicle, kLeaveX, kLeaveSeconds).SetEase(Ease::Linear).OnComplete([] {
        machine::StopSound(&AudioManager::TruckMove);
        SceneManager::LoadScene("WashScene");
    });
}
