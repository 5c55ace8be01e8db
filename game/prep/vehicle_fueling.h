#pragma once
// A level's vehicle in the fueling scene. It waits off-screen at StartPos.x until the scene
// drives it up to the place it was built at (Endpos). Its last child is the arrow over the
// fuel inlet; a child trigger tagged "petrol" is the inlet itself.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"

class VehicleFueling : public engine::Component {
  public:
    engine::Vector3 StartPos;                  // x: where the vehicle waits off-screen
    engine::Vector3 Endpos;                    // its place at the pump (its scene position)
    engine::Ref<engine::Transform> Indicator;  // the arrow over the inlet
    // The nozzle's local position once plugged in, on the part that carries the inlet.
    engine::Vector3 PetrolGunPos;

    void Awake() override;
};
