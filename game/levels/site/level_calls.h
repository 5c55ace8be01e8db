#pragma once
// What the work levels' managers do over and over: pulse the control the child should press
// next, bob a pointing hand, idle a machine, hide the drive arrows under a held finger, and
// finish the level (progress event, completion saved, confetti and jingle, the washing scene
// after a short wait).

#include <string>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

class VehicleController;

namespace site {

// The control breathes: its scale goes to (x + grow, y + grow, 0) and back over 0.5 s, for
// ever, linear or with the library's default easing. An empty handle for a missing control.
engine::Tweener PulseControl(const engine::Ref<engine::GameObject>& control, float grow,
                             bool linear);
// A pointing hand bobs: local y down by 0.8 over 1 s, linear, again and again from the top.
void BobPointer(const engine::Ref<engine::GameObject>& pointer);

// The machine's engine idles (its VehicleInterface), when it has one.
void IdleVehicle(const engine::Ref<engine::GameObject>& machine);
void IdleVehicle(const engine::Ref<engine::Transform>& machine);

// The scene's driving controller, or nullptr.
VehicleController* Controller();
// Stop() on the scene's driving controller, when there is one.
void StopVehicle();
// The controlled vehicle's Vehicle gets a new track end (nothing without one).
void SetEndPoint(float endPoint);

// "Building-<scene>" or "House-<scene>" for the current stage.
std::string StageLevelName(const std::string& scene);

// The level is finished: progress event "User" / "<stage>-<scene>" / "Completed", the
// completion of the current level saved, then `particle` and completedSound at 0.5, and
// "WashScene" after `seconds`. Run it as a routine of the level's manager.
engine::Routine CompleteLevel(std::string scene, engine::Ref<engine::ParticleSystem> particle,
                              float seconds);

// Sound `WashItemWorkingComplete` and the celebration effect `particle` of a job done.
void JobDone(const engine::Ref<engine::ParticleSystem>& particle);

}  // namespace site
