#pragma once
// The driving controller of a work scene. While a drive control is held it moves the
// current vehicle along its track every physics step, keeps the camera on it, zooms in
// while driving and out when stopped, and switches the engine sounds. It has three modes:
//
//   normal     the camera follows; reaching EndPoint only sets isLevelComplete
//   take-out   (TakeVehicleOut) the camera follows until 15 units before the track end;
//              landing on EndPoint raises OnSegmnentCompleted, once
//   animated   (AnimateVehicle) a machine moves the vehicle itself; the drive controls do
//              not; in "Level4", "Level5" and "Level7" the camera goes to a fixed spot
//
// Take-out is tested before animated. The drive commands are ignored until the scene's
// loading overlay has finished; Stop() is always carried out.

#include <string>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"

class Vehicle;
class VehicleInterface;

class VehicleController : public engine::Component {
  public:
    // The controller of the current scene.
    static inline engine::Ref<VehicleController> Instance;

    // The vehicle now driven; level scripts replace it or set it to none.
    engine::Ref<engine::Transform> Vehicle;
    // The scene camera (orthographic); it follows the vehicle.
    engine::Ref<engine::Transform> Camera;
    // World x of the reverse end of the track.
    float StartPoint = 0;
    bool TakeVehicleOut = false;
    bool isLoadingComplete = false;
    bool isLeft = false;         // reverse is held
    bool isRight = false;        // forward is held
    float forwardSpeed = 0.1f;   // world units per physics step
    float ReverseSpeed = 0.05f;  // world units per physics step
    bool AnimateVehicle = false;
    // The segment end was reached (raises the segment event only once).
    bool isLevelComplete = false;

    // Camera zoom while driving and standing, the zoom time, and how far the camera moves
    // per physics step.
    static constexpr float kDrivingSize = 4.3f;
    static constexpr float kStandingSize = 5.f;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kCameraStep = 0.5f;
    // In take-out mode the camera stays from this far before the track end on.
    static constexpr float kTakeOutCameraStop = 15.f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The drive controls.
    void MoveForward();
    void MoveReverse();
    void Stop();

    void ZoomInCamera();
    void ZoomOutCamera();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void OnLoadingComplete() { isLoadingComplete = true; }
    // The Vehicle component of the driven vehicle (one console line when it has none).
    ::Vehicle* DrivenVehicle();
    void DriveStep(engine::Transform& vehicle, float endPoint);
    void MoveCameraTowards(float x);
    void PlayEngineSound();
    void Zoom(float size);
    // The VehicleInterface of the driven vehicle, or null (a missing one is logged once).
    VehicleInterface* Interface();

    engine::Tweener zoom_;
    const engine::Object* reportedVehicle_ = nullptr;  // the last vehicle found lacking
    const engine::Object* reportedInterface_ = nullptr;
    bool reportedCamera_ = false;
};
