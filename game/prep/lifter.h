#pragma once
// The lift of the assembling scene: it raises the vehicle when the scene starts and points
// at it; when the last part is in, it lowers the vehicle, which backs off the lift, pauses
// and drives out, and the fueling scene loads. Each move starts when the one before it
// ends, so nothing of the exit can be cut short by the moment all tweens are killed.

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"

class Lifter : public engine::Component {
  public:
    static constexpr float kLiftTime = 1.5f;

    engine::Ref<engine::Transform> Plane;         // the platform the vehicle stands on
    engine::Ref<engine::Transform> Pipe1, Pipe2;  // the rams, growing up from the pit
    engine::Ref<engine::Transform> Indicator;     // the pointing hint
    const engine::AudioClip* Music1 = nullptr;
    const engine::AudioClip* MachinePullSound = nullptr;
    const engine::AudioClip* TruckStartMove = nullptr;
    float groundPosY = -1.89f;  // the platform's lowered local y

    engine::Vector3 StartPos;  // the platform's raised local position

    void Awake() override;
    void Start() override;

  private:
    void OnLoadingComplete();
    void PointAtVehicle();
    engine::Routine Exit();
    void Lowered();
    void BackOff();
    void Pause();
    void DriveOut();
    void Leave();

    engine::Ref<engine::Transform> vehicle_;
    float vehicleX_ = 0;
};
