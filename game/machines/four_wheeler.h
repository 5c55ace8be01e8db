#pragma once
// The standard animated vehicle: wheels that turn and pulse, and body parts that bob,
// stretch and rock. Each operation puts every part back at rest first and then starts its
// own set of endless tweens, so there is only ever one set running; the tweens are tied to
// their parts and die with them, and the vehicle kills what is left when it goes.

#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/machines/vehicle_interface.h"

class FourWheeler : public VehicleInterface {
  public:
    // Set by the scene.
    std::vector<engine::Ref<engine::Transform>> Wheels;         // turn and pulse
    std::vector<engine::Ref<engine::Transform>> MovingParts;    // bob up and down
    std::vector<engine::Ref<engine::Transform>> ScalingParts;   // stretch and rock
    std::vector<engine::Ref<engine::Transform>> RotationParts;  // rock by rotation

    // Rest values, index for index with the arrays: local scale of each wheel, local
    // position of each moving part, local scale of each scaling part, local Euler angles
    // of each rotation part.
    std::vector<engine::Vector3> WheelScale;
    std::vector<engine::Vector3> MovingPartsStartPso;
    std::vector<engine::Vector3> ScalingPartsScale;
    std::vector<engine::Vector3> RotationPartsRotation;

    // The running tweens: bobs of the moving parts, stretches of the scaling parts, wheel
    // pulses, and every rotation (wheel turning and part rocking).
    std::vector<engine::Tweener> movingparts;
    std::vector<engine::Tweener> scalingparts;
    std::vector<engine::Tweener> wheels;
    std::vector<engine::Tweener> rot;

    void Awake() override;
    // The first-frame hook (nothing to do for the plain vehicle).
    void Start() override {}
    void OnDestroy() override;

    void Forward() override;
    void Reverse() override;
    void Idle() override;
    void StartVehicle() override;
    // Idle without the rocking parts: the stones lifter keeps its arm still while it works.
    void ResetIdleForWorking();

    // Stops every animation and puts every part back at rest. Never fails: a part that is
    // gone is skipped.
    void ResetAll();

    // Every tween in the four lists that is still running.
    int RunningTweenCount() const;

  private:
    // Takes the rest value of every part that has none yet. Runs on creation; parts given
    // after that (a vehicle put together at run time) are recorded before their first
    // animation, while they are still at rest.
    void RecordRestValues();
    void KillTweens();

    // Scaling parts rock as well as stretch: their angles are put back with the rest.
    std::vector<engine::Vector3> scalingPartsRotation_;

    void SpinWheels(float degrees, float seconds, float pulseY);
    void PulseWheelsIdle();
    void BobMovingParts(float seconds, int loops, engine::LoopType type);
    void StretchScalingParts(float seconds, int loops, engine::LoopType type);
    void RockScalingParts(float degrees);
    void RockRotationParts(float degrees, int loops, engine::LoopType type);
};
