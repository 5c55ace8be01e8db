#pragma once
// The calls the shared machines and their levels make over and over: a named sound of the
// sound manager, the event hub, the ad service, the active scene, and showing or hiding an
// object that may be missing. Each stays quiet when the persistent object it needs is not
// there (a scene opened on its own), instead of failing the whole step.

#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "game/core/audio_manager.h"
#include "game/flow/flow_calls.h"

class EventManager;
class VehicleController;

namespace machine {

using NamedClip = const engine::AudioClip* AudioManager::*;

// "Sound X" (the named clip once from its start, at a volume) and the ad service, as every
// flow component calls them.
using flow::Ads;
using flow::Sound;
// The named clip (or a clip of the scene's own) from its start, looping (PlayOnShotLoop).
void Loop(NamedClip clip, float volume = 1);
void Loop(const engine::AudioClip* clip, float volume = 1);
void StopSound(NamedClip clip);
void StopSound(const engine::AudioClip* clip);
// The scene's music: resumed, kept or started, looping (PlaySingleBG).
void Music(const engine::AudioClip* clip, float volume);

// The hub and the driving controller, or nullptr when the scene has none.
EventManager* Hub();
// The hub a level needs to start, or nullptr after one console line naming `who`.
EventManager* Hub(const char* who);
VehicleController* Driver();

// An interstitial with the active scene's name as its placement.
void Interstitial();
// The banner at the top (over the work area) or at the bottom, half width.
void BannerTop();
void BannerBottom();
// The banner at the top and no medium rectangle: nothing over the work area's controls.
void BannerOverWork();

// The active scene's name, compared exactly.
bool SceneIs(const char* name);
std::string ActiveScene();

// SetActive on an object that may be missing.
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
void Show(const engine::Ref<engine::Transform>& object, bool shown);

// The VehicleInterface of a vehicle told to stand with its engine running (nothing when the
// object is missing or carries none).
void Idle(const engine::Ref<engine::GameObject>& vehicle);
void Idle(const engine::Ref<engine::Transform>& vehicle);

// ---- the hints of the levels that use these machines
// The machines' buttons grow by a tenth and the drive arrows by three tenths, every half
// second; the pointer bobs 0.8 down.
inline constexpr float kButtonPulse = 0.1f;
inline constexpr float kDrivePulse = 0.3f;
inline constexpr float kPulseSeconds = 0.5f;
inline constexpr float kIndicatorDrop = 0.8f;
// A control breathing to invite a press: its scale grows by `grow` in x and y and back, every
// `seconds`, forever (z scale 0, as the levels set it).
engine::Tweener Pulse(const engine::Ref<engine::GameObject>& control, float grow, float seconds,
                      engine::Ease ease);
// A pointer bobbing down by `drop` and jumping back, once a second, forever.
engine::Tweener Bob(const engine::Ref<engine::GameObject>& pointer, float drop);

// Moves a vehicle along its local x to `x` in `seconds` (linear) with its drive animation on
// (Reverse when `fromX` is at `x` or beyond, Forward otherwise), then calls `done`.
engine::Tweener DriveTo(const engine::Ref<engine::Transform>& vehicle, float x, float seconds,
                        float fromX, std::function<void()> done);

}  // namespace machine
