#pragma once
// The engine's sound device interface on top of our mixer: every source the runtime plays
// becomes a mixer voice with the same volume, loop and pause state, and the master volume
// and global pause go to the mixer as a whole. The mixer glides every change over a few
// milliseconds, so starts, stops and loop points never click.
//
// Clips from the game's clip library are played in place. Any other clip (a test's, say)
// is copied once into the mixer's format (16-bit samples) and kept for as long as this
// output lives, since a voice may still be reading it.

#include <map>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "sound/clip_library.h"
#include "sound/mixer.h"

namespace backends::sdl {

class MixerOutput : public engine::AudioOutput {
  public:
    // `library` (optional) must outlive this output.
    explicit MixerOutput(sound::Mixer& mixer, const sound::ClipLibrary* library = nullptr);

    void Play(int voice, const engine::AudioClip& clip, float fromSeconds, float volume,
              bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    void SetMasterVolume(float volume) override;
    void SetGlobalPause(bool paused) override;

    // The mixer voice of an engine source, kNoVoice when it plays nothing.
    sound::Mixer::VoiceId MixerVoice(int voice) const;

  private:
    struct CopiedClip {
        std::shared_ptr<const void> source;  // keeps the key alive
        std::unique_ptr<sound::Clip> clip;
    };
    const sound::Clip* MixerClip(const engine::AudioClip& clip);

    sound::Mixer& mixer_;
    // Keyed by the address of the engine clip's samples (16-bit or float).
    std::map<const void*, const sound::Clip*> borrowed_;
    std::map<const void*, CopiedClip> copied_;
    std::map<int, sound::Mixer::VoiceId> voices_;
};

}  // namespace backends::sdl
