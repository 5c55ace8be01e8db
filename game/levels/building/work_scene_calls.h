#pragma once
// The little calls every scene of the building, house, painting and decoration levels makes
// to the persistent services: sounds by the sound manager's named clips, the hub, the ads a
// work scene hides or asks for, the completion report. Each one is quiet when its service is
// missing (a unit test without the ad package, say), so a scene never stops on it.

#include <string>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/sprite_renderer.h"
#include "game/core/audio_manager.h"

class EventManager;

namespace worksite {

using NamedClip = const engine::AudioClip* AudioManager::*;

// The sound manager, or null.
AudioManager* Audio();
// "Sound X": the named clip once (restarted when it still plays).
void Sound(NamedClip clip, float volume = 1);
// A clip of the scene's own, once.
void Sound(const engine::AudioClip* clip, float volume = 1);
// A named clip looping from its start.
void Loop(NamedClip clip, float volume);
void Stop(NamedClip clip);
void Stop(const engine::AudioClip* clip);
// The scene's music: resumed, kept or started, looping.
void Music(const engine::AudioClip* clip, float volume);

// The hub, or null after one console line naming `who`.
EventManager* Hub(const char* who);

void Show(const engine::Ref<engine::GameObject>& object, bool shown);
bool IsShown(const engine::Ref<engine::GameObject>& object);
// The object's sprite colour set to white at `alpha`; nothing without a sprite renderer.
void Whiten(const engine::Ref<engine::GameObject>& object, float alpha);
float AlphaOf(const engine::Ref<engine::GameObject>& object);

// The work scene shows no banner and no medium rectangle.
void HideBannerAndMrec();
// An interstitial with the active scene's name as its placement.
void AskForInterstitial();
std::string ActiveScene();

// "Building" or "House" by the chosen stage.
std::string StageName();
// The progress event of a finished work level: "User" / "<Stage>-Level<n>" / "Completed".
void ReportLevelCompleted(int levelNumber);

}  // namespace worksite
