#pragma once
// What the work levels' managers do over and over, on top of the machines' calls: the
// pulses of the button and the drive arrow to press next, the pointer's bob, the controlled
// vehicle stopped or given a new track end, a job's celebration, and the end of the level
// (progress event, completion saved, confetti and jingle, the washing scene after a wait).

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween.h"

namespace site {

// A machine's button breathes (a tenth bigger and back every half second, linear); the drive
// arrow to use next breathes more (three tenths, the library's default easing). An empty
// handle for a missing control.
engine::Tweener PulseButton(const engine::Ref<engine::GameObject>& control);
engine::Tweener PulseArrow(const engine::Ref<engine::GameObject>& control);
// The drive arrow to use next pulses from its resting scale (`scale` in x and y, 0 in z);
// the pulse in `stop` (the other arrow's) ends where it stands. Returns the new pulse.
engine::Tweener SwitchArrowPulse(engine::Tweener& stop,
                                 const engine::Ref<engine::GameObject>& arrow, float scale);
// The breathing of levels 1 to 3: the x and y scale grow by `dx` and `dy` and back every half
// second, forever, the z scale kept as it stands (the pulses above set it to 0, which moves
// the control's children in depth; these levels never had that).
engine::Tweener Breathe(const engine::Ref<engine::GameObject>& control, float dx, float dy,
                        engine::Ease ease);
engine::Tweener Breathe(const engine::Ref<engine::Transform>& control, float dx, float dy,
                        engine::Ease ease);
// SetActive on each of the objects that is there.
void Show(std::initializer_list<engine::Ref<engine::GameObject>> objects, bool shown);
// A pointer bobs down and jumps back, once a second.
void BobPointer(const engine::Ref<engine::GameObject>& pointer);

// Stop() on the scene's driving controller, when there is one.
void StopVehicle();
// The controlled vehicle's Vehicle gets a new track end (nothing without one).
void SetEndPoint(float endPoint);

// The stones lifter that has reached its pile goes onto its mark x: when it already stands
// there it is given back to the drive arrows at once (the driving controller leaves its
// animated mode); otherwise it drives there in `seconds`, its wheels turning the way it goes,
// and then it is stopped, given back, and `done` runs.
void PutLifterOnItsMark(const engine::Ref<engine::Transform>& lifter, float x, float seconds,
                        std::function<void()> done);

// Sound `WashItemWorkingComplete` and the celebration effect `particle` of a job done.
void JobDone(const engine::Ref<engine::ParticleSystem>& particle);

// The celebration effect `particle` after `seconds` (the lifter's last load tipped). Run it as
// a routine of the level's manager.
engine::Routine SparkleAfter(engine::Ref<engine::ParticleSystem> particle, float seconds);

// "Building-<scene>" or "House-<scene>" for the current stage.
std::string StageLevelName(const std::string& scene);
// The level is finished: progress event "User" / "<stage>-<scene>" / "Completed", the
// completion of the current level saved, then `particle` and completedSound at 0.5, and
// "WashScene" after `seconds`. Run it as a routine of the level's manager.
engine::Routine CompleteLevel(std::string scene, engine::Ref<engine::ParticleSystem> particle,
                              float seconds);

}  // namespace site
