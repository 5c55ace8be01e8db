#pragma once
// What the three preparation scenes (assembling, fueling, washing) ask of the persistent
// objects beyond the flow's calls (flow::Sound, flow::Progress): looping sounds and music,
// the progress record and its save, and the level names of their progress events. Each call
// stays quiet when the persistent object it needs is missing (a scene opened on its own has
// no splash before it), so a scene never stops halfway through an operation because of it.

#include <string>

#include "engine/audio.h"
#include "game/core/audio_manager.h"
#include "game/core/level_status.h"

namespace prep {

// A clip that loops until stopped, started from its beginning.
void Loop(const engine::AudioClip* clip, float volume = 1);
void Loop(const engine::AudioClip* AudioManager::*clip, float volume = 1);
// The scene's background music, looping.
void Music(const engine::AudioClip* clip, float volume);
void Stop(const engine::AudioClip* clip);
void Stop(const engine::AudioClip* AudioManager::*clip);
// Whether the clip's source is playing now (false when it never played).
bool IsPlaying(const engine::AudioClip* clip);

// The progress record, or nullptr (after one console line naming `who`) when there is no
// save component.
LevelStatus* Record(const char* who);
// Writes the record to the save files.
void Save();

// "Building-Level3-Fueling": the stage's word, "-Level", the level number (the level page's
// index + 1) and `suffix`.
std::string LevelName(const std::string& suffix);
// Progress event "User" / LevelName(suffix) / status.
void Report(const std::string& suffix, const std::string& status);

// The level index being played when it is below `count`; otherwise 0, after one console line
// naming `who` (a corrupt index must still show a vehicle).
int LevelIndex(int count, const char* who);

}  // namespace prep
