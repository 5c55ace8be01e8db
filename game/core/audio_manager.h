#pragma once
// All sound of the game goes through the one persistent AudioManager. It keeps one
// playback source per clip, as a child object named after the clip, so a clip never plays
// twice at once: playing it again restarts it, while different clips play side by side.
// Every source is thrown away when a new scene loads, so nothing of one scene is heard in
// the next.

#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"

class AudioManager : public engine::Component {
  public:
    static inline engine::Ref<AudioManager> instance;

    // Named clips, set by the scene builder (AssignNamedClips), in declaration order.
    const engine::AudioClip* stoneSound = nullptr;
    const engine::AudioClip* TruckMove = nullptr;
    const engine::AudioClip* StoneDropSound = nullptr;
    const engine::AudioClip* ClosePopup = nullptr;
    const engine::AudioClip* Popupsound = nullptr;
    const engine::AudioClip* ButtonClick = nullptr;
    const engine::AudioClip* PlayClickSound = nullptr;
    const engine::AudioClip* LiftUpSound = nullptr;
    const engine::AudioClip* ItemPick = nullptr;
    const engine::AudioClip* ItemDrop = nullptr;
    const engine::AudioClip* ItemMiss = nullptr;
    const engine::AudioClip* TruckStartMove = nullptr;
    const engine::AudioClip* TruckMove2 = nullptr;
    const engine::AudioClip* WorkingCompleteSound = nullptr;
    const engine::AudioClip* TruckIdle = nullptr;
    const engine::AudioClip* ZoomIn = nullptr;
    const engine::AudioClip* ZoomOut = nullptr;
    const engine::AudioClip* completedSound = nullptr;
    const engine::AudioClip* WashItemWorkingComplete = nullptr;
    const engine::AudioClip* UnlockItem = nullptr;
    const engine::AudioClip* starSound = nullptr;

    struct NamedClip {
        std::string_view name;
        const engine::AudioClip* AudioManager::*member;
    };
    // The named clip members with their clip names, in declaration order.
    static const std::vector<NamedClip>& NamedClips();
    // Sets every named clip from the clips registered with `audio` (a missing one is logged
    // by the audio system and stays empty).
    void AssignNamedClips(const engine::AudioSystem& audio);

    void Awake() override;
    void Start() override;

    // Restarts the clip from the beginning, once, at volume v.
    void PlaySingleSFX(const engine::AudioClip* clip, float v);
    // Background music: resumes a paused source, keeps a playing one going, starts a
    // stopped one from the beginning.
    void PlaySingleBG(const engine::AudioClip* clip, float v, bool loop);
    // Always starts from the beginning.
    void PlayOnShotLoop(const engine::AudioClip* clip, float v, bool loop);
    // Starts only when the clip is not already playing; a running loop is left undisturbed.
    void PlayOneShot(const engine::AudioClip* clip, float v, bool loop);
    // Stops every source of the clip's name.
    void StopClip(const engine::AudioClip* audio);
    // "Sound X": the clip once at full volume.
    void Play(const engine::AudioClip* clip) { PlaySingleSFX(clip, 1); }

    // The source of the clip's name, or a new unnamed child with a new source (it takes the
    // clip's name from setAudioPref).
    engine::Ref<engine::AudioSource> checkNullAudioSource(const engine::AudioClip* audio);
    void setAudioPref(engine::AudioSource& source, const engine::AudioClip* clip, bool loop,
                      float volume);

    static void ResetRunState() { instance = nullptr; }

  private:
    // Null for a missing clip reference, after one console line naming the operation.
    engine::Ref<engine::AudioSource> SourceFor(const engine::AudioClip* clip,
                                               const char* operation);
    void OnSceneLoaded();
};
