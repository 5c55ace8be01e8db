/*
 * Opens an SDL playback device and feeds it from the mixer. The constructor starts the audio
 * subsystem, opens the device and then unpauses it; from then on SDL calls Callback() on its own
 * thread.
 */
#include "backends/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace backends::sdl {

AudioDevice::AudioDevice(const sound::ClipLibrary* library)
    : mixer_(kRate), output_(mixer_, library) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("no sound: ") + SDL_GetError(), "Audio");
        return;
    }
    startedAudio_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: short enough that a tap sounds at once
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // Only the channel count may differ from the request; SDL converts rate and format itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        engine::Debug::LogWarning(std::string("no sound device: ") + SDL_GetError(), "Audio");
        return;
    }
    channels_ = got.channels;
    // SDL opens devices paused, so `channels_` is set before the first callback reads it.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // For example, 8192 bytes in stereo are 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
    device->mixer_.Mix(reinterpret_cast<float*>(stream), frames, device->channels_);
}

}  // namespace backends::sdl
