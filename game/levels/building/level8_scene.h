#pragma once
// The building level's scene ("Level8") and its playbook.

#include <string>

#include "engine/playbook.h"
#include "engine/scene.h"

inline constexpr const char* kLevel8Scene = "Level8";

void BuildLevel8Scene(engine::Scene& scene);
void PlayLevel8(engine::Child& child);

// The playbook's steps, for tests that play the level a step at a time.
namespace level8 {
// Holds the forward arrow until the crane's hook has taken the truck's top piece.
void DriveToCrane(engine::Child& child);
// Steers the top piece with the joypad until it is set on `target` (an object name).
void SteerOnto(engine::Child& child, const std::string& target);
// Builds storey k (0 to 2) from its list; wall lists with the auto-complete star when it
// shows and `autoComplete` allows it, else piece by piece.
void BuildStorey(engine::Child& child, int k, bool autoComplete);
}  // namespace level8
