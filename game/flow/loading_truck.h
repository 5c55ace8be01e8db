#pragma once
// The toy truck of the loading bar: its wheels turn while it drives and its body bobs; at
// rest the engine idles with a gentle shake.

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"

class LoadingTruck : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> Wheels;
    engine::Ref<engine::Transform> Body;
    float wheelTurnSeconds = 0.5f;  // one full turn while driving

    void StartVehicle();
    void Idle();
    void Forward();
    void Reverse();

    void Awake() override;
    void OnDisable() override;

  private:
    void Drive(float direction);
    void StopAll();
    void Bob(float height, float seconds);

    engine::Vector3 bodyRest_;
};
