#pragma once
// Wires an on-screen drive control to the driving controller: holding it drives (press:
// MoveForward or MoveReverse), letting go stops (release: Stop). The release comes wherever
// the finger is lifted, also off the control, and when the touch is cancelled. A scene that
// hides a control while it is held calls Stop itself. The wiring goes away with the
// controller.
//
//   BindDriveControl(scene.Spawn("Right")..., DriveDirection::Forward, controller);

#include "engine/game_object.h"
#include "engine/object.h"

class VehicleController;

enum class DriveDirection { Forward, Reverse };

void BindDriveControl(engine::Ref<engine::GameObject> control, DriveDirection direction,
                      engine::Ref<VehicleController> controller);
