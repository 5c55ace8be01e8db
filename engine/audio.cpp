/*
 * Tracks playback on the runtime's own clock and mirrors it to an output if one is attached. An
 * AudioSource updates its own state first, then tells the output under the voice id it got in
 * Awake. Once per frame the late hook forwards changes of master volume and global pause, then
 * advances the registered sources.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

namespace {
AudioSystem& Sys() {
    return Runtime::Current().Subsystem<AudioSystem>();
}
}  // namespace

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the system must stay alive at the same address for as long as the
    // runtime can call it.
    runtime.AddLateHook([this] { Tick(); });
}

void AudioSystem::RegisterClip(AudioClip clip) {
    // A missing length is worked out from the samples: 22050 samples at 44100 Hz give 0.5 seconds.
    // A positive length is kept as supplied.
    if (clip.length <= 0 && clip.sampleRate > 0)
        clip.length = static_cast<float>(clip.sampleCount()) / static_cast<float>(clip.sampleRate);
    std::string key = clip.name;
    // Registering a name again overwrites the entry in place, so pointers handed out earlier see
    // the new clip. Adding other names leaves them valid, because std::map does not move its
    // elements.
    clips_[key] = std::move(clip);
}

const AudioClip* AudioSystem::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? &it->second : nullptr;
}

const AudioClip* AudioSystem::Clip(const std::string& name) const {
    if (const AudioClip* clip = FindClip(name)) return clip;
    Debug::LogError("no audio clip named '" + name + "'", "AudioSystem");
    return nullptr;
}

std::vector<std::string> AudioSystem::ClipNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : clips_) out.push_back(k);
    return out;
}

void AudioSystem::AttachOutput(AudioOutput* output) {
    output_ = output;
    if (output_) {
        // Tick sends only changes, so a newly attached output must be given the current values
        // here.
        output_->SetMasterVolume(masterVolume);
        output_->SetGlobalPause(paused);
    }
}

int AudioSystem::Register(AudioSource& s) {
    sources_.push_back(&s);
    // Ids start at 1 and are not reused after Unregister, so a source still holding 0 has not been
    // registered.
    return nextId_++;
}

void AudioSystem::Unregister(AudioSource& s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &s), sources_.end());
}

void AudioSystem::Tick() {
    // The public fields can be written directly, so changes are found by comparing with the last
    // frame's values.
    if (output_ && masterVolume != lastMaster_) output_->SetMasterVolume(masterVolume);
    if (output_ && paused != lastPaused_) output_->SetGlobalPause(paused);
    lastMaster_ = masterVolume;
    lastPaused_ = paused;
    float dt = runtime_.time().unscaledDeltaTime;
    // Walks a copy so that a change to sources_ during the loop cannot invalidate its iterators.
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) s->Advance(dt, paused);
}

// ---------------------------------------------------------------- AudioSource

void AudioSource::Awake() {
    // Registration must come before Play, which passes the id to the output.
    id_ = Sys().Register(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    Sys().Unregister(*this);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (auto* out = Sys().output(); out && playing_) out->SetVolume(id_, volume_);
}

void AudioSource::SetLoop(bool l) {
    loop_ = l;
    if (auto* out = Sys().output(); out && playing_) out->SetLoop(id_, loop_);
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length : 0;
    time_ = std::clamp(seconds, 0.f, length);
    seekPending_ = true;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("cannot play a disabled audio source", name());
        return;
    }
    playing_ = true;
    paused_ = false;
    // A pending seek counts for one Play: after SetTime(1.5) on a 2 second clip, Play starts at
    // 1.5 and the next Play at 0. A position at the very end also starts from 0.
    if (!seekPending_ || time_ >= clip->length) time_ = 0;
    seekPending_ = false;
    if (auto* out = Sys().output()) out->Play(id_, *clip, time_, volume_, loop_);
}

void AudioSource::Stop() {
    bool was = playing_;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    if (was)
        if (auto* out = Sys().output()) out->Stop(id_);
}

void AudioSource::Pause() {
    // playing_ stays true during a pause, so a later Stop still reaches the output.
    if (!playing_ || paused_) return;
    paused_ = true;
    if (auto* out = Sys().output()) out->Pause(id_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (auto* out = Sys().output()) out->Pause(id_, false);
}

void AudioSource::Advance(float seconds, bool globallyPaused) {
    if (!playing_ || paused_ || globallyPaused || !clip) return;
    time_ += seconds;
    if (time_ < clip->length) return;
    // The loop below copes with a step longer than the clip: at 1.3 in a 0.5 second clip the
    // position becomes 0.3. The length test keeps a zero-length clip from looping forever.
    if (loop_ && clip->length > 0) {
        while (time_ >= clip->length) time_ -= clip->length;
        return;
    }
    playing_ = false;
    time_ = 0;
}

// ---------------------------------------------------------------- AudioListener

float AudioListener::volume() {
    return Sys().masterVolume;
}
void AudioListener::SetVolume(float v) {
    Sys().masterVolume = std::clamp(v, 0.f, 1.f);
}
bool AudioListener::pause() {
    return Sys().paused;
}
void AudioListener::SetPause(bool p) {
    Sys().paused = p;
}

}  // namespace engine
