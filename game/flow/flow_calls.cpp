/*
 * Thin helpers that look up a persistent object through its static instance at each call and
 * forward to it, so callers hold no pointer of their own across scenes.
 */
#include "game/flow/flow_calls.h"

#include "game/ads/ads_manager.h"
#include "game/core/app_metrica_report_event.h"
#include "game/flow/main_menu_buttons.h"

namespace flow {

void Sound(const engine::AudioClip* AudioManager::*clip, float volume) {
    // The clip is a pointer to member, so it can be resolved only once the manager is known to
    // exist.
    if (AudioManager* audio = AudioManager::instance.get())
        audio->PlaySingleSFX(audio->*clip, volume);
}

void Sound(const engine::AudioClip* clip, float volume) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySingleSFX(clip, volume);
}

void Progress(const std::string& levelName, const std::string& status) {
    AppMetricaReportEvent::SendEvent_Status("User", levelName, status);
}

AdsManager* Ads() {
    return AdsManager::Instance.get();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowPersistentLoading() {
    MainMenuButtons* buttons = MainMenuButtons::instance.get();
    if (!buttons) return;
    // SetShown checks each reference separately, so one missing object does not stop the other
    // from showing.
    SetShown(buttons->Laodingcanvas, true);
    SetShown(buttons->LoadingPanel, true);
}

}  // namespace flow
