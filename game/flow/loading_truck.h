#pragma once
// The toy truck of the loading bar, drawn on the bar's canvas: its wheels turn while it
// drives and its body bobs; at rest the engine idles with a gentle shake. Its moves are in
// canvas units, which the scene vehicles' (in world units) would not show at this size.

#include <vector>

#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/machines/vehicle_interface.h"

class LoadingTruck : public VehicleInterface {
  public:
    std::vector<engine::Ref<engine::Transform>> Wheels;
    engine::Ref<engine::Transform> Frame;
    float wheelTurnSeconds = 0.5f;  // one full turn while driving

    void StartVehicle() override;
    void Idle() override;
    void Forward() override;
    void Reverse() override;

    void Awake() override;
    void OnDisable() override;

  private:
    void Drive(float direction);
    void StopAll();
    void Bob(float height, float seconds);

    engine::Vector3 frameRest_;
};
