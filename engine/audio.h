#pragma once
// Sound playback. Clips are registered once (synthesised at start-up); an AudioSource
// component plays one clip. The runtime keeps every source's state (playing, paused, time)
// itself, in real time, so headless runs and tests see exactly what a player would hear;
// a backend that makes real sound attaches an AudioOutput and is told every change.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/runtime.h"

namespace engine {

// The samples are mono, either as floats -1..1 or at 16 bits (full scale 32767), which is
// how the game's synthesised clips are kept: half the memory, and what the sound card plays.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::shared_ptr<const std::vector<float>> samples;
    std::shared_ptr<const std::vector<std::int16_t>> pcm16;
    float length = 0;  // seconds
    size_t sampleCount() const { return pcm16 ? pcm16->size() : samples ? samples->size() : 0; }
};

// A backend's sound device. Voice ids are the runtime's source ids.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Play(int voice, const AudioClip& clip, float fromSeconds, float volume,
                      bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetGlobalPause(bool paused) = 0;
};

class AudioSource : public Component {
  public:
    const AudioClip* clip = nullptr;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop() const { return loop_; }
    void SetLoop(bool l);
    float time() const { return time_; }  // playback position in seconds
    void SetTime(float seconds);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    void Play();   // from the start, or from a position set with SetTime just before
    void Stop();   // position back to 0
    void Pause();  // keeps the position
    void UnPause();

    void Awake() override;
    void OnDisable() override;  // a disabled or deactivated source stops, as in the host engine
    void OnDestroy() override;

    // Advances the position by real time; called by the audio system each frame.
    void Advance(float seconds, bool globallyPaused);
    int id() const { return id_; }

  private:
    float volume_ = 1;
    bool loop_ = false;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool seekPending_ = false;
    int id_ = 0;
};

class AudioSystem : public RuntimeSubsystem {
  public:
    explicit AudioSystem(Runtime& runtime);

    void RegisterClip(AudioClip clip);
    // Clip by name; logs and returns nullptr when there is none.
    const AudioClip* Clip(const std::string& name) const;
    // Clip by name; nullptr, quietly, when there is none.
    const AudioClip* FindClip(const std::string& name) const;
    std::vector<std::string> ClipNames() const;

    void AttachOutput(AudioOutput* output);
    AudioOutput* output() const { return output_; }

    float masterVolume = 1;
    bool paused = false;

    // Used by AudioSource.
    int Register(AudioSource& s);
    void Unregister(AudioSource& s);
    const std::vector<AudioSource*>& sources() const { return sources_; }

  private:
    void Tick();
    std::map<std::string, AudioClip> clips_;
    std::vector<AudioSource*> sources_;
    AudioOutput* output_ = nullptr;
    int nextId_ = 1;
    float lastMaster_ = 1;
    bool lastPaused_ = false;
    Runtime& runtime_;
};

// The global listener: master volume and pause of all sound.
class AudioListener {
  public:
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool p);
};

}  // namespace engine
