#pragma once
// What the preparation scenes' playbooks share: which level's vehicle the child sees, and
// how to hold a finger down and carry something across the screen.

#include <string>

#include "engine/math.h"
#include "engine/playbook.h"

namespace prep::play {

// The index of the vehicle on the screen ("Cranes<i>" shown); -1 when none is.
int ShownVehicle(const engine::Child& child);

// Screen pixels per world unit: the scenes' cameras show 10 units of height.
float PixelsPerUnit();

// Where `name` is on the screen, `lift` world units below it: the finger's place when the
// thing in the hand rides that far above the finger. Stuck when it is not shown.
engine::Vector2 Below(engine::Child& child, const std::string& name, float lift);

// Finger down on `name` (waiting until the child sees it), or up where it is.
void PressOn(engine::Child& child, const std::string& name);
void SlideTo(engine::Child& child, engine::Vector2 screen, float seconds);
void Lift(engine::Child& child);

}  // namespace prep::play
