/*
 * Plays clips through child objects that are matched to a clip by name alone. Each play method
 * asks SourceFor for the source, lets setAudioPref stamp the clip's name and settings on it, and
 * then decides whether to restart, resume or leave it running. A freshly created child can be
 * found again only after setAudioPref has named it, so that call has to follow every lookup. Start
 * hooks OnSceneLoaded to scene loads, where all the children are dropped and the name lookup
 * begins afresh.
 */
#include "game/core/audio_manager.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "game/core/singleton_lifetime.h"

namespace {
using engine::AudioSource;
using engine::Ref;
}  // namespace

const std::vector<AudioManager::NamedClip>& AudioManager::NamedClips() {
    // Pairs each clip name with a pointer to its member. AssignNamedClips fills only the members
    // listed here, so a new clip member without a row stays null.
    static const std::vector<NamedClip> clips = {
        {"stoneSound", &AudioManager::stoneSound},
        {"TruckMove", &AudioManager::TruckMove},
        {"StoneDropSound", &AudioManager::StoneDropSound},
        {"ClosePopup", &AudioManager::ClosePopup},
        {"Popupsound", &AudioManager::Popupsound},
        {"ButtonClick", &AudioManager::ButtonClick},
        {"PlayClickSound", &AudioManager::PlayClickSound},
        {"LiftUpSound", &AudioManager::LiftUpSound},
        {"ItemPick", &AudioManager::ItemPick},
        {"ItemDrop", &AudioManager::ItemDrop},
        {"ItemMiss", &AudioManager::ItemMiss},
        {"TruckStartMove", &AudioManager::TruckStartMove},
        {"TruckMove2", &AudioManager::TruckMove2},
        {"WorkingCompleteSound", &AudioManager::WorkingCompleteSound},
        {"TruckIdle", &AudioManager::TruckIdle},
        {"ZoomIn", &AudioManager::ZoomIn},
        {"ZoomOut", &AudioManager::ZoomOut},
        {"completedSound", &AudioManager::completedSound},
        {"WashItemWorkingComplete", &AudioManager::WashItemWorkingComplete},
        {"UnlockItem", &AudioManager::UnlockItem},
        {"starSound", &AudioManager::starSound},
    };
    return clips;
}

void AudioManager::AssignNamedClips(const engine::AudioSystem& audio) {
    for (const auto& named : NamedClips())
        this->*named.member = audio.Clip(std::string(named.name));
}

void AudioManager::Awake() {
    ClaimSingleton(instance, this);
}

void AudioManager::Start() {
    engine::SceneManager::AddSceneLoadedListener(
        [this](const engine::SceneInfo&) { OnSceneLoaded(); }, this);
}

void AudioManager::OnSceneLoaded() {
    // The loop walks a copy of the child list, so destroying children cannot disturb the
    // iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        // Destruction waits for the end of the frame; silence the source now so a loop of
        // the old scene is not heard in the first frame of the new one.
        if (auto source = child->GetComponent<AudioSource>()) source->Stop();
        engine::Destroy(child->gameObject());
    }
}

Ref<AudioSource> AudioManager::checkNullAudioSource(const engine::AudioClip* audio) {
    // SourceFor has already turned null away for the play methods; this check serves callers that
    // come here directly.
    if (!audio) {
        engine::Debug::LogWarning("checkNullAudioSource was given no clip", "AudioManager");
        return nullptr;
    }
    for (engine::Transform* child : transform()->children()) {
        // A source thrown away at the last scene load is gone for good, even before the
        // end of the frame frees it.
        if (child->gameObject()->IsDestroying() || child->name() != audio->name) continue;
        // A child that has the right name but no source is given one, which avoids a second child
        // of the same name.
        if (auto source = child->GetComponent<AudioSource>()) return source;
        return child->gameObject()->AddComponent<AudioSource>();
    }
    // The parent is this manager's transform, which is where later lookups, StopClip and
    // OnSceneLoaded search.
    auto object = engine::GameObject::Create("", transform());
    return object->AddComponent<AudioSource>();
}

void AudioManager::setAudioPref(AudioSource& source, const engine::AudioClip* clip, bool loop,
                                float volume) {
    // The name is the lookup key. Two clips that share a name therefore share one source, and the
    // clip set last is the one it holds.
    source.gameObject()->SetName(clip->name);
    source.playOnAwake = false;
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.clip = clip;
}

Ref<AudioSource> AudioManager::SourceFor(const engine::AudioClip* clip, const char* operation) {
    if (!clip) {
        engine::Debug::LogWarning(std::string(operation) + " was given no clip", "AudioManager");
        return nullptr;
    }
    return checkNullAudioSource(clip);
}

void AudioManager::PlaySingleSFX(const engine::AudioClip* clip, float v) {
    auto source = SourceFor(clip, "PlaySingleSFX");
    if (!source) return;
    // Passing false for loop also ends the looping of a source that another play method had set to
    // loop.
    setAudioPref(*source, clip, false, v);
    source->Play();
}

void AudioManager::PlaySingleBG(const engine::AudioClip* clip, float v, bool loop) {
    auto source = SourceFor(clip, "PlaySingleBG");
    if (!source) return;
    // The settings are applied before the position is looked at, so music that is already running
    // takes the new volume and loop flag without starting over.
    setAudioPref(*source, clip, loop, v);
    // A position past 0 means the music was paused (or is playing): carry on from there.
    if (source->time() != 0) {
        source->UnPause();
        return;
    }
    source->SetEnabled(true);
    source->Play();
}

void AudioManager::PlayOnShotLoop(const engine::AudioClip* clip, float v, bool loop) {
    auto source = SourceFor(clip, "PlayOnShotLoop");
    if (!source) return;
    setAudioPref(*source, clip, loop, v);
    source->SetEnabled(true);
    source->Play();
}

void AudioManager::PlayOneShot(const engine::AudioClip* clip, float v, bool loop) {
    auto source = SourceFor(clip, "PlayOneShot");
    if (!source) return;
    // This happens even when the sound is already playing: a call with v 0.5 changes the volume of
    // the running sound, and only the restart is skipped.
    setAudioPref(*source, clip, loop, v);
    source->SetEnabled(true);
    if (!source->isPlaying()) source->Play();
}

void AudioManager::StopClip(const engine::AudioClip* audio) {
    if (!audio) {
        engine::Debug::LogWarning("StopClip was given no clip", "AudioManager");
        return;
    }
    // The walk goes on after a match and includes children already marked for destruction, which
    // checkNullAudioSource passes over. A stopped child stays in place for the next play.
    for (engine::Transform* child : transform()->children()) {
        if (child->name() != audio->name) continue;
        if (auto source = child->GetComponent<AudioSource>()) source->Stop();
    }
}
