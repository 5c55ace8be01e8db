#pragma once
// What every animated vehicle can be told to do. The driving controller, the loading
// overlay's truck and the preparation scenes find it as a component on the vehicle's own
// object and call it without knowing which kind of vehicle it is.

#include "engine/component.h"

class VehicleInterface : public engine::Component {
  public:
    // The engine-start shudder.
    virtual void StartVehicle() = 0;
    // Standing with the engine running.
    virtual void Idle() = 0;
    // Driving forward.
    virtual void Forward() = 0;
    // Driving backward.
    virtual void Reverse() = 0;
};
