/*
 * Plays the lift's two sequences as chains of callbacks. OnLoadingComplete raises the platform and
 * then shows the hint; OnTruckAssemblyCompleted starts Exit, which leads through Lowered, BackOff,
 * Pause and DriveOut to Leave. Lowered looks up vehicle_, and the later steps test it. Without a
 * platform or a vehicle the moves are skipped, but the chain still reaches Leave, which records
 * the progress and loads the next scene.
 */
#include "game/prep/lifter.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/scene_flow.h"
#include "game/machines/vehicle_interface.h"
#include "game/prep/assembling_scene_manager.h"
#include "game/prep/prep_calls.h"
#include "game/prep/vehicle_items_controller.h"

using namespace engine;

namespace {

constexpr float kPointTime = 1;
const Vector3 kPointAt{-0.95f, 0.37f, 0};
constexpr float kExitPause = 1;
constexpr float kEngineStart = 0.6f;
constexpr float kBackOff = 0.5f, kBackOffTime = 1.5f;
constexpr float kSettle = 0.1f, kSettleTime = 0.4f;
constexpr float kDriveOut = 15, kDriveOutTime = 3.5f;

Ref<VehicleInterface> Drive(const Ref<Transform>& vehicle) {
    return vehicle ? vehicle->GetComponent<VehicleInterface>() : nullptr;
}

}  // namespace

void Lifter::Awake() {
    if (Plane) {
        // The scene places the platform raised, so that position is saved before the platform is
        // lowered.
        StartPos = Plane->localPosition();
        Plane->SetLocalPosition({StartPos.x, groundPosY, 0});
    }
    for (const auto& pipe : {Pipe1, Pipe2})
        if (pipe) pipe->SetLocalScale({1, 0, 1});
}

void Lifter::Start() {
    if (!EventManager::Instance) return;
    EventManager::Instance->OnLoadingComplete.AddListener(this, &Lifter::OnLoadingComplete);
    EventManager::Instance->OnTruckAssemblyCompleted.AddListener(
        this, [this] { StartCoroutine(Exit()); });
}

void Lifter::OnLoadingComplete() {
    prep::Music(Music1, 0.3f);
    flow::Sound(MachinePullSound);
    if (Plane)
        DOLocalMoveY(Plane, StartPos.y, kLiftTime).SetEase(Ease::Linear).OnComplete([this] {
            PointAtVehicle();
        });
    for (const auto& pipe : {Pipe1, Pipe2})
        if (pipe) DOScale(pipe, 1.f, kLiftTime).SetEase(Ease::Linear);
}

void Lifter::PointAtVehicle() {
    if (!Indicator) return;
    Indicator->gameObject()->SetActive(true);
    // Loops without end; DOTween::KillAll in Pause is what stops it.
    DOMove(Indicator, kPointAt, kPointTime).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

Routine Lifter::Exit() {
    co_await Wait(kExitPause);
    flow::Sound(MachinePullSound);
    for (const auto& pipe : {Pipe1, Pipe2})
        if (pipe) DOScaleY(pipe, 0, kLiftTime).SetEase(Ease::Linear);
    if (!Plane) {
        Lowered();
        co_return;
    }
    DOLocalMoveY(Plane, groundPosY, kLiftTime).SetEase(Ease::Linear).OnComplete([this] {
        Lowered();
    });
}

void Lifter::Lowered() {
    prep::Stop(MachinePullSound);
    flow::Sound(TruckStartMove);
    AssemblingSceneManager* manager = AssemblingSceneManager::Instance.get();
    vehicle_ = manager && manager->SelectedCrane ? manager->SelectedCrane->transform() : nullptr;
    if (auto drive = Drive(vehicle_)) drive->StartVehicle();
    // The engine runs for 0.6 s before the vehicle moves.
    Invoke([this] { BackOff(); }, kEngineStart);
}

void Lifter::BackOff() {
    if (VehicleItemsController::Instance) VehicleItemsController::Instance->StartSmoke();
    if (!vehicle_) return Leave();
    if (auto drive = Drive(vehicle_)) drive->Reverse();
    // Each leg starts from the x the last one reached. From x = 2 the vehicle backs to 1.5,
    // settles at 1.4 and drives out to 16.4.
    vehicleX_ = vehicle_->localPosition().x;
    DOLocalMoveX(vehicle_, vehicleX_ - kBackOff, kBackOffTime)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Pause(); });
}

void Lifter::Pause() {
    // This has to stay between two legs: the backing move has ended and the next is not yet
    // created. Placed after the new move, it would kill that move together with its callback, and
    // DriveOut and Leave would not follow.
    DOTween::KillAll();
    if (!vehicle_) return Leave();
    vehicleX_ = vehicle_->localPosition().x;
    DOLocalMoveX(vehicle_, vehicleX_ - kSettle, kSettleTime)
        .SetEase(Ease::Linear)
        .OnComplete([this] { DriveOut(); });
}

void Lifter::DriveOut() {
    if (!vehicle_) return Leave();
    if (auto drive = Drive(vehicle_)) drive->Forward();
    vehicleX_ = vehicle_->localPosition().x;
    DOLocalMoveX(vehicle_, vehicleX_ + kDriveOut, kDriveOutTime)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Leave(); });
}

void Lifter::Leave() {
    // Without a record only the saving is skipped; the scene still changes.
    if (LevelStatus* record = prep::Record("Lifter")) {
        record->AssemblingStatus = true;
        prep::Save();
    }
    prep::Report("-Assembling", "completed");
    SceneManager::LoadScene(scenes::Fueling);
}
