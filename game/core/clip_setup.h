#pragma once
// Puts the synthesised clips into the runtime's audio system, where the scene builders
// pick them up by name (AudioManager::AssignNamedClips, and the clips scene components hold
// themselves).

#include <memory>

#include "engine/audio.h"

namespace sound {
class ClipLibrary;
}

// Registers every clip of `library` under its own name. The registered clips share the
// library's samples (no copy) and keep the library alive as long as the audio system holds
// them.
void RegisterClipLibrary(engine::AudioSystem& audio,
                         std::shared_ptr<const sound::ClipLibrary> library);

// The game's clip library, synthesised once per process on first use and kept for the rest
// of it, so a second runtime (a test, a restart) does not build it again.
const std::shared_ptr<const sound::ClipLibrary>& GameClipLibrary();

// RegisterClipLibrary with the game's clip library.
void RegisterGameClips(engine::AudioSystem& audio);
