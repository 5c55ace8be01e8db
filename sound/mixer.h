#pragma once
// The heart of playback: voices over clips, summed into the device's buffer. The platform's
// audio callback calls Mix() on its own thread while the game thread starts and stops
// voices, so every call takes one short lock.
//
// Nothing here ever jumps: starts, stops, pauses, resumes and volume changes all glide over
// about 5 ms, which is what keeps a click out of the speakers.

#include <cstdint>
#include <mutex>
#include <vector>

#include "sound/clip.h"

namespace sound {

class Mixer {
  public:
    // A small handle: a slot number plus a use count, so a handle to a voice that has
    // finished never reaches the voice that later reuses its slot.
    using VoiceId = std::uint32_t;
    static constexpr VoiceId kNoVoice = 0;
    static constexpr float kRampSeconds = 0.005f;
    static constexpr int kMaxVoices = 256;

    explicit Mixer(int outputRate = 44100);

    // Clips must outlive the voices playing them. kNoVoice for a missing or empty clip, or
    // when every voice is busy.
    VoiceId Play(const Clip* clip, float volume = 1.0f, bool loop = false,
                 double startSeconds = 0.0);
    // The voice fades out and then frees itself. Operations on a finished or unknown voice
    // do nothing.
    void Stop(VoiceId id);
    void StopAll();
    void Pause(VoiceId id);
    void UnPause(VoiceId id);
    void SetVolume(VoiceId id, float volume);  // 0..1
    void SetLoop(VoiceId id, bool loop);
    void SetTime(VoiceId id, double seconds);
    double GetTime(VoiceId id) const;  // 0 for a finished voice
    // Started, not paused, not stopped and not yet at its end.
    bool IsPlaying(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    int ActiveVoices() const;  // fading-out voices included

    void SetMasterVolume(float volume);  // 0..1
    float MasterVolume() const;
    // Silences everything and holds every voice where it is, until released.
    void SetGlobalPause(bool paused);
    bool GlobalPause() const;

    int OutputRate() const { return outputRate_; }

    // Fills `frames` interleaved frames of `channels` channels; mono clips go to every channel.
    void Mix(float* out, int frames, int channels);

  private:
    struct Voice {
        const Clip* clip = nullptr;
        std::uint32_t generation = 0;
        bool active = false;
        bool loop = false;
        bool paused = false;
        bool stopping = false;
        float volume = 1.0f;
        float gain = 0.0f;      // where the ramp is now
        double position = 0.0;  // in the clip's samples
        double step = 1.0;      // clip samples per output frame
        float Target() const { return paused || stopping ? 0.0f : volume; }
    };

    Voice* Lookup(VoiceId id);
    const Voice* Lookup(VoiceId id) const;
    int FreeSlot();
    int RampMaster(int frames);
    bool RenderVoice(Voice& voice, int frames);
    float SampleAt(const Voice& voice) const;
    float EndFade(const Voice& voice, double size) const;

    int outputRate_;
    float rampStep_;  // gain change per output frame
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> mono_;
    std::vector<float> master_;
    float masterVolume_ = 1.0f;
    float masterGain_ = 1.0f;
    bool globalPause_ = false;
};

// Keeps a sum inside -1..1: untouched up to 0.8, then bending smoothly towards full scale.
float SoftLimit(float x);

}  // namespace sound
