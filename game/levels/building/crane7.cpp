/*
 * Turns joypad presses into timed jib rotations and moves one top piece at a time from the truck
 * to its place. `isTopPick` decides what a trigger contact means: while it is false only "top"
 * counts, and once a pick has set it, only "Stone" and "lanter" do. Both ways of setting the piece
 * down go through LetGo and later switch the crane's own collider off.
 */
#include "game/levels/building/crane7.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "game/levels/building/click_truck.h"
#include "game/levels/building/contruction_scene_manager.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

namespace {

ContructionSceneManager* Manager() {
    return ContructionSceneManager::Instance.get();
}

void HideTurnHints() {
    if (ContructionSceneManager* m = Manager()) {
        Show(m->BaseIndicator, false);
        Show(m->JoyStickIndicator, false);
    }
}

}  // namespace

void Crane7::Awake() {
    Instance = Ref<Crane7>(this);
}

void Crane7::OnDestroy() {
    // Clears the pointer only while it still names this crane, so one that has registered itself
    // since is kept.
    if (Instance == this) Instance = nullptr;
}

void Crane7::Start() {
    collider = GetComponent<BoxCollider2D>();
}

// The tween lasts 3 seconds whatever angle is left: from 0 to 78.25 the jib moves about 26 degrees
// a second, from 39 about 13. The callback silences the sound when a turn runs to its end; the two
// stop methods, which kill it earlier, silence it themselves.
Tweener Crane7::Turn(const Ref<Transform>& jib, float degrees) {
    HideTurnHints();
    machine::Loop(&AudioManager::LiftUpSound, 1);
    if (!jib) return {};
    return DOLocalRotate(jib, {0, 0, degrees}, kTurnSeconds, RotateMode::Fast)
        .SetEase(Ease::Linear)
        .OnComplete([] { machine::StopSound(&AudioManager::LiftUpSound); });
}

// A new press replaces a turn still running on the same jib, so no turn is ever left running
// out of reach of its stop.
void Crane7::MoveUp() {
    rotate.Kill();
    rotate = Turn(Gaurd2, kFolded);
}

void Crane7::MoveDown() {
    rotate.Kill();
    rotate = Turn(Gaurd2, 0);
}

void Crane7::MoveLeft() {
    rotate1.Kill();
    rotate1 = Turn(Gaurd1, kSwung);
}

void Crane7::MoveRight() {
    rotate1.Kill();
    rotate1 = Turn(Gaurd1, 0);
}

void Crane7::StopUPDown() {
    rotate.Kill();
    machine::StopSound(&AudioManager::LiftUpSound);
}

void Crane7::StopleftRight() {
    rotate1.Kill();
    machine::StopSound(&AudioManager::LiftUpSound);
}

void Crane7::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag("top") && !isTopPick) PickTop();
    if (other.CompareTag("Stone") && isTopPick) SetOnFoundation(other);
    if (other.CompareTag("lanter") && isTopPick) {
        try {
            SetOnStorey(other);
        } catch (const std::exception& e) {
            Debug::Log(std::string("Lanterss:  ") + e.what(), "Crane7");
        }
    }
}

void Crane7::PickTop() {
    machine::Sound(&AudioManager::ItemPick);
    Show(Joypad, true);
    ContructionSceneManager* m = Manager();
    if (m) {
        Show(m->Left, false);
        Show(m->Right, false);
    }
    if (VehicleController* driving = VehicleController::Instance.get()) {
        driving->Stop();
        driving->Vehicle = nullptr;
        if (driving->Camera)
            DOMoveX(driving->Camera, ContructionSceneManager::kBuildingCameraX, 0.5f)
                .SetEase(Ease::Linear);
    }
    // Read before it is set below, so the first pick shows the base indicator and later ones call
    // ShowTop.
    if (isShowTop) {
        if (m) m->ShowTop();
    } else if (m) {
        Show(m->BaseIndicator, true);
    }
    isShowTop = true;
    ++TopCount;
    isTopPick = true;
    Show(Top, true);
    if (m) Show(m->JoyStickIndicator, true);
    // The count is already raised here, so the fourth pick compares 4 with 4 and the roof shows.
    if (TopCount == kRoofTop) Show(TopHut, true);
    if (m) m->PanUpCamera();
}

void Crane7::LetGo() {
    isTopPick = false;
    Show(Top, false);
    Show(TopHut, false);
}

void Crane7::SetOnFoundation(Collider2D& foundation) {
    LetGo();
    ContructionSceneManager* m = Manager();
    if (m) {
        Show(m->Base, true);
        if (m->truck) m->truck->SetEnabled(true);
        Show(m->Joypad, false);
    }
    // The joypad has just been hidden, so the turns are ended here without waiting for a button's
    // release.
    StopUPDown();
    StopleftRight();
    if (collider) collider->SetEnabled(false);
    foundation.SetEnabled(false);
    machine::Sound(&AudioManager::ItemDrop);
    if (m) Show(m->BaseIndicator, false);
    if (truck) truck->SelectTruckItems();
}

void Crane7::SetOnStorey(Collider2D& outline) {
    LetGo();
    worksite::Whiten(outline.gameObject(), 1);
    // The outline itself stays on as the set piece, so only its collider is switched off.
    outline.SetEnabled(false);
    ContructionSceneManager* m = Manager();
    if (m) m->CheckLevelCompleted();
    machine::Sound(&AudioManager::ItemDrop);
    if (collider) collider->SetEnabled(false);
    if (m) Show(m->BaseIndicator, false);
}
