#include "game/levels/building/work_scene_calls.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/event_manager.h"
#include "game/flow/main_menu.h"

using namespace engine;

namespace worksite {

AudioManager* Audio() {
    return AudioManager::instance.get();
}

void Sound(NamedClip clip, float volume) {
    if (AudioManager* a = Audio()) a->PlaySingleSFX(a->*clip, volume);
}

void Sound(const AudioClip* clip, float volume) {
    if (AudioManager* a = Audio()) a->PlaySingleSFX(clip, volume);
}

void Loop(NamedClip clip, float volume) {
    if (AudioManager* a = Audio()) a->PlayOnShotLoop(a->*clip, volume, true);
}

void Stop(NamedClip clip) {
    if (AudioManager* a = Audio()) a->StopClip(a->*clip);
}

void Stop(const AudioClip* clip) {
    if (AudioManager* a = Audio()) a->StopClip(clip);
}

void Music(const AudioClip* clip, float volume) {
    if (AudioManager* a = Audio()) a->PlaySingleBG(clip, volume, true);
}

EventManager* Hub(const char* who) {
    if (EventManager* hub = EventManager::Instance.get()) return hub;
    Debug::LogError("no event hub: the scene cannot start", who);
    return nullptr;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

void Whiten(const Ref<GameObject>& object, float alpha) {
    if (!object) return;
    if (auto sprite = object->GetComponent<SpriteRenderer>()) sprite->color = Color(1, 1, 1, alpha);
}

float AlphaOf(const Ref<GameObject>& object) {
    if (!object) return 0;
    auto sprite = object->GetComponent<SpriteRenderer>();
    return sprite ? sprite->color.a : 0;
}

void HideBannerAndMrec() {
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->HideBanner();
        ads->HideMREC();
    }
}

std::string ActiveScene() {
    return SceneManager::GetActiveScene().name;
}

void AskForInterstitial() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial(ActiveScene());
}

std::string StageName() {
    return MainMenu::SelectedLevel == 0 ? "Building" : "House";
}

void ReportLevelCompleted(int levelNumber) {
    AppMetricaReportEvent::SendEvent_Status(
        "User", StageName() + "-Level" + std::to_string(levelNumber), "Completed");
}

}  // namespace worksite
