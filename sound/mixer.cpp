/*
 * Plays many clips at once through a fixed-size pool of voices and mixes them down to one signal,
 * which is copied to every output channel. Control calls find a voice by its id and only set its
 * flags, volume or position; Mix does the rendering, moving gains a small step per frame so that
 * starts, stops and pauses glide instead of clicking. Both sides share the voices and the master
 * state under one mutex, which each public mixer method takes itself, so the private helpers
 * expect it to be held already.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// A voice id holds the slot in its low 16 bits and the slot's generation above them: slot 3 in
// generation 2 gives 0x00020003.
constexpr std::uint32_t kSlotBits = 16;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr float kLimitKnee = 0.8f;

float ClampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // also catches NaN
    return std::min(volume, 1.0f);
}

float MoveTowards(float current, float target, float step) {
    if (current < target) return std::min(target, current + step);
    return std::max(target, current - step);
}

}  // namespace

// Leaves samples up to the knee untouched and bends louder ones towards 1 with tanh, which leaves
// the knee at slope 1, so there is no corner to hear. An input of 1.0 becomes 0.8 + 0.2 * tanh(1),
// about 0.95.
float SoftLimit(float x) {
    if (std::isnan(x)) return 0.0f;
    const float size = std::abs(x);
    if (size <= kLimitKnee) return x;
    const float bent =
        kLimitKnee + (1.0f - kLimitKnee) * std::tanh((size - kLimitKnee) / (1.0f - kLimitKnee));
    return std::copysign(std::min(bent, 1.0f), x);
}

Mixer::Mixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 44100),
      rampStep_(1.0f / (kRampSeconds * static_cast<float>(outputRate_))) {
    // Room for typical device buffers, so the audio thread rarely allocates.
    mono_.reserve(4096);
    master_.reserve(4096);
}

Mixer::Voice* Mixer::Lookup(VoiceId id) {
    return const_cast<Voice*>(static_cast<const Mixer*>(this)->Lookup(id));
}

// Once a slot is reused its generation differs, so an old id finds nothing instead of steering the
// new sound.
const Mixer::Voice* Mixer::Lookup(VoiceId id) const {
    const std::uint32_t slot = id & kSlotMask;
    if (id == kNoVoice || slot >= voices_.size()) return nullptr;
    const Voice& voice = voices_[slot];
    return voice.active && voice.generation == (id >> kSlotBits) ? &voice : nullptr;
}

int Mixer::FreeSlot() {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].active) return static_cast<int>(i);
    }
    if (voices_.size() >= static_cast<std::size_t>(kMaxVoices)) return -1;
    voices_.emplace_back();
    return static_cast<int>(voices_.size() - 1);
}

Mixer::VoiceId Mixer::Play(const Clip* clip, float volume, bool loop, double startSeconds) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return kNoVoice;
    std::lock_guard lock(mutex_);
    const int slot = FreeSlot();
    if (slot < 0) return kNoVoice;
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    // Read before the reset below wipes it. Generations run from 1 to 65535 and then wrap back to
    // 1.
    const std::uint32_t generation = voice.generation % kSlotMask + 1;  // never 0
    voice = Voice{};
    // Only the pointer is kept, so the clip must outlive the voice, including its fade-out.
    voice.clip = clip;
    voice.generation = generation;
    voice.active = true;
    voice.loop = loop;
    voice.volume = ClampVolume(volume);
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output advances by 0.5.
    voice.step = static_cast<double>(clip->sampleRate) / outputRate_;
    const double size = static_cast<double>(clip->samples.size());
    // The negated test also sends NaN to the start; the cap below keeps the position on a real
    // sample.
    if (!(startSeconds >= 0.0)) startSeconds = 0.0;
    voice.position = std::min(startSeconds * clip->sampleRate, size - 1.0);
    return (generation << kSlotBits) | static_cast<std::uint32_t>(slot);
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    // The slot stays taken until Mix has faded the voice out.
    if (Voice* voice = Lookup(id)) voice->stopping = true;
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) voice.stopping = true;
}

void Mixer::Pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Lookup(id)) voice->paused = true;
}

void Mixer::UnPause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Lookup(id)) voice->paused = false;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Lookup(id)) voice->volume = ClampVolume(volume);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Lookup(id)) voice->loop = loop;
}

void Mixer::SetTime(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* voice = Lookup(id);
    // Unlike in Play, a negative or NaN time leaves the position as it was.
    if (!voice || !(seconds >= 0.0)) return;
    const double size = static_cast<double>(voice->clip->samples.size());
    voice->position = std::min(seconds * voice->clip->sampleRate, size - 1.0);
}

double Mixer::GetTime(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Lookup(id);
    return voice ? voice->position / voice->clip->sampleRate : 0.0;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Lookup(id);
    // False as soon as Stop is called, even while the fade-out is still heard; a global pause
    // makes no difference here.
    return voice && !voice->paused && !voice->stopping;
}

bool Mixer::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Lookup(id);
    return voice && voice->paused && !voice->stopping;
}

int Mixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = ClampVolume(volume);
}

float Mixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::SetGlobalPause(bool paused) {
    std::lock_guard lock(mutex_);
    globalPause_ = paused;
}

bool Mixer::GlobalPause() const {
    std::lock_guard lock(mutex_);
    return globalPause_;
}

// Fills master_ with the master gain of each frame and returns how many frames the voices
// advance: under a global pause, only until the fade-out has reached silence.
int Mixer::RampMaster(int frames) {
    const float target = globalPause_ ? 0.0f : masterVolume_;
    int running = frames;
    for (int f = 0; f < frames; ++f) {
        masterGain_ = MoveTowards(masterGain_, target, rampStep_);
        master_[static_cast<std::size_t>(f)] = masterGain_;
        // Records only the first silent frame. If the gain is already zero this gives 0, so voices
        // hold their positions and stopped ones keep their slots until the pause is lifted.
        if (globalPause_ && masterGain_ <= 0.0f && running == frames) running = f;
    }
    return running;
}

float Mixer::SampleAt(const Voice& voice) const {
    const Pcm16& s = voice.clip->samples;
    const std::size_t i = static_cast<std::size_t>(voice.position);
    const float frac = static_cast<float>(voice.position - static_cast<double>(i));
    const float a = s[i];
    if (frac == 0.0f) return a;
    // Past the last sample a loop blends into its first one, anything else into silence: a final
    // 0.8 read a quarter step on gives 0.6.
    const float b = i + 1 < s.size() ? s[i + 1] : (voice.loop ? s[0] : 0.0f);
    return a + (b - a) * frac;
}

// A clip played through to its end may stop on a loud sample (a loop played once does);
// its last few milliseconds are faded so the end is as soft as a stop.
float Mixer::EndFade(const Voice& voice, double size) const {
    if (voice.loop) return 1.0f;
    // Counted in output frames, so the fade lasts as long as a full gain ramp whatever the clip's
    // rate.
    const double framesLeft = (size - voice.position) / voice.step;
    return static_cast<float>(std::min(1.0, framesLeft * rampStep_));
}

// Adds the voice into mono_; false once it has ended (faded out after a stop, or run off the
// end of a clip it does not loop).
bool Mixer::RenderVoice(Voice& voice, int frames) {
    const double size = static_cast<double>(voice.clip->samples.size());
    const float target = voice.Target();
    for (int f = 0; f < frames; ++f) {
        voice.gain = MoveTowards(voice.gain, target, rampStep_);
        // A voice that is silent but neither stopping nor paused falls through and keeps
        // advancing. Stopping is tested first, so a paused voice can still end.
        if (voice.gain <= 0.0f && target <= 0.0f) {
            if (voice.stopping) return false;
            if (voice.paused) return true;  // silent and held where it is
        }
        mono_[static_cast<std::size_t>(f)] += voice.gain * EndFade(voice, size) * SampleAt(voice);
        voice.position += voice.step;
        if (voice.position >= size) {
            if (!voice.loop) return false;
            // Keeps the overshoot so the loop stays in time: 100.4 in a clip of 100 samples
            // resumes at 0.4.
            voice.position = std::fmod(voice.position, size);
        }
    }
    return true;
}

void Mixer::Mix(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::lock_guard lock(mutex_);
    const auto count = static_cast<std::size_t>(frames);
    if (mono_.size() < count) {
        mono_.resize(count);
        master_.resize(count);
    }
    // Frames after a global pause falls silent are not rendered, so they must already be zero.
    std::fill(mono_.begin(), mono_.begin() + frames, 0.0f);
    const int running = RampMaster(frames);
    for (Voice& voice : voices_) {
        if (voice.active && !RenderVoice(voice, running)) voice.active = false;
    }
    for (int f = 0; f < frames; ++f) {
        const float value =
            SoftLimit(mono_[static_cast<std::size_t>(f)] * master_[static_cast<std::size_t>(f)]);
        std::fill(out + static_cast<std::size_t>(f) * channels,
                  out + static_cast<std::size_t>(f + 1) * channels, value);
    }
}

}  // namespace sound
