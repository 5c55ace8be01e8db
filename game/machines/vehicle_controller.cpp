#include "game/machines/vehicle_controller.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tween_shortcuts.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_interface.h"

using namespace engine;

namespace {

constexpr float kIdleVolume = 0.3f;
constexpr float kQuietIdleVolume = 0.15f;  // scenes with a loud machine of their own

// Moves `from` towards `to` by at most `maxStep`; closer than that it lands exactly on `to`,
// which is what lets the track ends be tested for equality.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 d = to - from;
    float distance = d.magnitude();
    if (distance == 0 || distance <= maxStep) return to;
    return from + d / distance * maxStep;
}

bool ActiveSceneIs(std::initializer_list<std::string_view> names) {
    const std::string active = SceneManager::GetActiveScene().name;
    for (std::string_view n : names)
        if (active == n) return true;
    return false;
}

// Where the camera is parked while a machine moves the vehicle itself, by scene (before
// the vehicle's own camera offset); false in every other scene.
bool AnimatedCameraSpot(float& k) {
    const std::string active = SceneManager::GetActiveScene().name;
    if (active == "Level4")
        k = 17.51f;
    else if (active == "Level7")
        k = -11.78f;
    else if (active == "Level5")
        k = -8.7f;
    else
        return false;
    return true;
}

AudioManager* Sound() {
    return AudioManager::instance.get();
}

// The drive step lands the vehicle exactly on the track end, but a vehicle under a moved or
// scaled parent reads its world x back through the parent and may come out a few float
// steps off; that still counts as on the end, or the level would wait for ever.
constexpr float kOnEndTolerance = 1e-4f;
bool OnTrackEnd(float x, float endPoint) {
    return std::fabs(x - endPoint) <= kOnEndTolerance;
}

}  // namespace

void VehicleController::Awake() {
    Instance = Ref<VehicleController>(this);
}

void VehicleController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VehicleController::Start() {
    if (Vehicle) {
        Vector3 p = Vehicle->position();
        Vehicle->SetPosition({StartPoint, p.y, p.z});
    }
    if (EventManager::Instance)
        EventManager::Instance->OnLoadingComplete.AddListener(
            this, &VehicleController::OnLoadingComplete);
    else
        Debug::LogError("no event hub: the drive controls stay off", "VehicleController");
}

// --- the physics step ---

void VehicleController::FixedUpdate() {
    if (!isLoadingComplete || !Vehicle) return;
    ::Vehicle* track = DrivenVehicle();
    if (!track) return;
    Transform& vehicle = *Vehicle;
    if (!AnimateVehicle) DriveStep(vehicle, track->EndPoint);

    if (TakeVehicleOut) {
        if (Camera && Camera->position().x < track->EndPoint - kTakeOutCameraStop)
            MoveCameraTowards(vehicle.position().x + track->offsetCamera);
        if (OnTrackEnd(vehicle.position().x, track->EndPoint) && !isLevelComplete) {
            isLevelComplete = true;
            if (EventManager::Instance) EventManager::Instance->OnSegmnentCompleted.Invoke();
        }
        return;
    }
    if (AnimateVehicle) {
        float k = 0;
        if (AnimatedCameraSpot(k)) MoveCameraTowards(track->offsetCamera + k);
        return;
    }
    MoveCameraTowards(vehicle.position().x + track->offsetCamera);
    // Level 2 switches to take-out mode later without clearing the flag, so it is left alone.
    if (OnTrackEnd(vehicle.position().x, track->EndPoint) && !isLevelComplete &&
        !ActiveSceneIs({"Level2"}))
        isLevelComplete = true;
}

void VehicleController::DriveStep(Transform& vehicle, float endPoint) {
    if (isRight) {
        Vector3 p = vehicle.position();
        vehicle.SetPosition(MoveTowards(p, {endPoint, p.y, p.z}, forwardSpeed));
    }
    if (isLeft) {
        Vector3 p = vehicle.position();
        vehicle.SetPosition(MoveTowards(p, {StartPoint, p.y, p.z}, ReverseSpeed));
    }
}

void VehicleController::MoveCameraTowards(float x) {
    if (!Camera) {
        if (!reportedCamera_)
            Debug::LogError("no Camera to follow the vehicle with", "VehicleController");
        reportedCamera_ = true;
        return;
    }
    Vector3 c = Camera->position();
    Camera->SetPosition(MoveTowards(c, {x, c.y, c.z}, kCameraStep));
}

::Vehicle* VehicleController::DrivenVehicle() {
    if (auto v = Vehicle->GetComponent<::Vehicle>()) return v.get();
    const Object* object = Vehicle->gameObject().get();
    if (reportedVehicle_ != object)
        Debug::LogError("'" + Vehicle->name() + "' is driven but has no Vehicle (track end)",
                        "VehicleController");
    reportedVehicle_ = object;
    return nullptr;
}

// A level may leave the controller without a vehicle (levels 7 and 8 do) or hand it one
// that has no animation; the command then does everything but animate it.
VehicleInterface* VehicleController::Interface() {
    if (!Vehicle) return nullptr;
    if (auto vi = Vehicle->GetComponent<VehicleInterface>()) return vi.get();
    const Object* object = Vehicle->gameObject().get();
    if (reportedInterface_ != object)
        Debug::LogError("'" + Vehicle->name() + "' is driven but has no VehicleInterface",
                        "VehicleController");
    reportedInterface_ = object;
    return nullptr;
}

// --- the commands ---

void VehicleController::MoveForward() {
    if (!isLoadingComplete) return;
    isLeft = false;
    isRight = true;
    if (VehicleInterface* vi = Interface()) vi->Forward();
    ZoomInCamera();
    if (EventManager::Instance) EventManager::Instance->OnMoveForward.Invoke();
    PlayEngineSound();
}

void VehicleController::MoveReverse() {
    if (!isLoadingComplete) return;
    isLeft = true;
    isRight = false;
    PlayEngineSound();
    if (VehicleInterface* vi = Interface()) vi->Reverse();
    ZoomInCamera();
    if (EventManager::Instance) EventManager::Instance->OnMoveReverse.Invoke();
}

void VehicleController::Stop() {
    isLeft = false;
    isRight = false;
    if (AudioManager* sound = Sound()) {
        sound->StopClip(sound->TruckMove);
        float volume =
            ActiveSceneIs({"Level5", "HouseConstruction"}) ? kQuietIdleVolume : kIdleVolume;
        sound->PlayOnShotLoop(sound->TruckIdle, volume, true);
    }
    if (VehicleInterface* vi = Interface()) vi->Idle();
    ZoomOutCamera();
}

void VehicleController::PlayEngineSound() {
    if (AudioManager* sound = Sound()) {
        sound->StopClip(sound->TruckIdle);
        sound->PlayOnShotLoop(sound->TruckMove, 1, true);
    }
}

// --- the zoom ---

void VehicleController::ZoomInCamera() {
    // These scenes keep their wide view while driving.
    if (ActiveSceneIs({"Level3", "Level4.1", "Level5", "Level7"})) return;
    Zoom(kDrivingSize);
    if (AudioManager* sound = Sound()) sound->Play(sound->ZoomIn);
}

void VehicleController::ZoomOutCamera() {
    Zoom(kStandingSize);
    if (AudioManager* sound = Sound()) sound->Play(sound->ZoomOut);
}

// A new zoom replaces the one under way, which it would overrule frame by frame anyway.
void VehicleController::Zoom(float size) {
    Ref<engine::Camera> camera = Camera ? Camera->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        if (!reportedCamera_) Debug::LogError("no Camera to zoom", "VehicleController");
        reportedCamera_ = true;
        return;
    }
    zoom_.Kill();
    zoom_ = DOOrthoSize(camera, size, kZoomSeconds).SetEase(Ease::Linear);
}
