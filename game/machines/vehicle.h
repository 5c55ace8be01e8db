#pragma once
// Marks an object as drivable: where its track ends and how far ahead of it the camera
// rides while it follows. Both are set by the scene (a level may move EndPoint later).

#include "engine/component.h"

class Vehicle : public engine::Component {
  public:
    // World x of the forward end of this vehicle's track.
    float EndPoint = 0;
    // The camera's x offset from the vehicle while it follows.
    float offsetCamera = 0;
};
