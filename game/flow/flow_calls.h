#pragma once
// The few calls every menu and flow component makes: a named sound of the sound manager, a
// progress event, the ad service, and showing or hiding an object that may be missing. Each
// stays quiet when the persistent object it needs is not there (a scene opened on its own
// with --scene has no splash before it), instead of failing the whole operation.

#include <string>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "game/core/audio_manager.h"

class AdsManager;

namespace flow {

// "Sound X": the sound manager's named clip X once, at volume 1 unless given.
void Sound(const engine::AudioClip* AudioManager::*clip, float volume = 1);
// A clip the component holds itself, once.
void Sound(const engine::AudioClip* clip, float volume = 1);

// Progress event "User" / levelName / status.
void Progress(const std::string& levelName, const std::string& status);

// The ad service, or nullptr before the splash has made it.
AdsManager* Ads();

// SetActive on an object that may be missing (a reference the scene did not set).
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

// The persistent loading overlay of MainMenuButtons: its canvas and its panel shown, which
// starts the bar (nothing when there is no MainMenuButtons).
void ShowPersistentLoading();

}  // namespace flow
