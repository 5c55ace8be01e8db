#pragma once
// The sound card: an SDL audio device whose callback pulls every buffer from our mixer on
// SDL's audio thread. Without a device (no sound card, a CI machine) the game still runs:
// one console line, and the mixer is simply never asked for samples.

#include <memory>

#include "backends/sdl/audio_output.h"
#include "sound/mixer.h"

namespace backends::sdl {

class AudioDevice {
  public:
    static constexpr int kRate = 44100;

    explicit AudioDevice(const sound::ClipLibrary* library = nullptr);
    ~AudioDevice();  // closes the device first, so the callback never sees a dead mixer
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return device_ != 0; }
    sound::Mixer& mixer() { return mixer_; }
    // What to attach to the engine's AudioSystem.
    MixerOutput& output() { return output_; }

  private:
    static void Callback(void* self, unsigned char* stream, int bytes);

    sound::Mixer mixer_;
    MixerOutput output_;
    unsigned device_ = 0;
    int channels_ = 2;
    bool startedAudio_ = false;
};

}  // namespace backends::sdl
