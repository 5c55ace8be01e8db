#pragma once
// What every run of the game sets up on a fresh runtime before its first scene: the
// synthesised clips and the scene registry. The command, the tests and the benchmarks share
// it, so they all run the same game.

#include "engine/runtime.h"
#include "sound/clip_library.h"

namespace app {

// The game's clips, synthesised once per process on first use (a fraction of a second)
// and kept until the process ends.
const sound::ClipLibrary& Clips();

// Starts a new run on a fresh runtime: resets the game's run state; registers every clip
// with the runtime's audio system and every scene; and puts the simulated outside world (ad
// SDKs, consent, analytics, device services, their on-screen look) in place, reading
// services.json from the data folder. The simulators' clock follows the game's real
// (unscaled) time, so headless runs stay deterministic.
void SetUpRuntime(engine::Runtime& runtime);
// Takes the simulated outside world down again (before the runtime goes).
void TearDownServices();

}  // namespace app
