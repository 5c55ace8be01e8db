/*
 * Translates the engine's numbered sources into mixer voices. Play() finds or makes the mixer's
 * form of a clip, starts it and records the voice id; later calls look that id up to change or
 * stop the sound.
 */
#include "backends/sdl/audio_output.h"

namespace backends::sdl {

MixerOutput::MixerOutput(sound::Mixer& mixer, const sound::ClipLibrary* library) : mixer_(mixer) {
    if (!library) return;
    // Stores addresses of the library's clips and samples, so the library must not move or drop
    // them.
    for (const sound::Clip& c : library->Clips()) borrowed_[&c.samples.pcm()] = &c;
}

const sound::Clip* MixerOutput::MixerClip(const engine::AudioClip& clip) {
    const void* key = clip.pcm16 ? static_cast<const void*>(clip.pcm16.get())
                                 : static_cast<const void*>(clip.samples.get());
    // A clip without samples has no key and gives null.
    if (!key) return nullptr;
    if (auto it = borrowed_.find(key); it != borrowed_.end()) return it->second;
    auto& copy = copied_[key];
    if (!copy.clip) {
        // Sharing ownership keeps the samples' address from being reused by another clip, which
        // would then find this copy.
        copy.source = clip.pcm16 ? std::shared_ptr<const void>(clip.pcm16)
                                 : std::shared_ptr<const void>(clip.samples);
        copy.clip = std::make_unique<sound::Clip>(sound::Clip{
            clip.name, clip.sampleRate,
            clip.pcm16 ? sound::Pcm16::FromPcm(*clip.pcm16) : sound::Pcm16(*clip.samples), false});
    }
    return copy.clip.get();
}

void MixerOutput::Play(int voice, const engine::AudioClip& clip, float fromSeconds, float volume,
                       bool loop) {
    Stop(voice);  // a source plays one clip at a time: a replay starts it over
    sound::Mixer::VoiceId id = mixer_.Play(MixerClip(clip), volume, loop, fromSeconds);
    // If the mixer gives no voice, nothing is recorded and the source counts as silent.
    if (id != sound::Mixer::kNoVoice) voices_[voice] = id;
}

void MixerOutput::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    mixer_.Stop(it->second);
    voices_.erase(it);
}

void MixerOutput::Pause(int voice, bool paused) {
    auto id = MixerVoice(voice);
    paused ? mixer_.Pause(id) : mixer_.UnPause(id);
}

void MixerOutput::SetVolume(int voice, float volume) {
    mixer_.SetVolume(MixerVoice(voice), volume);
}

void MixerOutput::SetLoop(int voice, bool loop) {
    mixer_.SetLoop(MixerVoice(voice), loop);
}

void MixerOutput::SetMasterVolume(float volume) {
    mixer_.SetMasterVolume(volume);
}

void MixerOutput::SetGlobalPause(bool paused) {
    mixer_.SetGlobalPause(paused);
}

sound::Mixer::VoiceId MixerOutput::MixerVoice(int voice) const {
    auto it = voices_.find(voice);
    // Finished sounds keep their entry until Stop() or a replay.
    return it == voices_.end() ? sound::Mixer::kNoVoice : it->second;
}

}  // namespace backends::sdl
