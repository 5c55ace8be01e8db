/*
 * Claims the single start-up object, copies its link settings into statics the menus can read
 * without an instance, and reports the session start a little later. Both buttons of the update
 * panel end in CloseUpdateGame, which hides the panel and tells the listeners.
 */
#include "game/ads/ads_defination.h"

#include "engine/application.h"
#include "game/core/analytics_guard.h"
#include "game/core/app_metrica_report_event.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/core/singleton_lifetime.h"

using namespace engine;

namespace {
constexpr float kSessionStartDelay = 1;
}

void AdsDefination::Awake() {
    // A copy that loses the claim leaves here, so its settings never overwrite the links.
    if (!ClaimSingleton(instance, this)) return;
    // The screen never dims on this device: the backends keep it awake while a window is up.
    DeviceMemory = Application::systemMemorySize();
    GuardedAnalyticsCall("AdsDefination",
                         [](services::AnalyticsServices& s) { s.gameAnalytics().Initialize(); });
    more_games = moreGames;
    rates_us = "market://details?id=" + Application::identifier();
    privacy_policy = privacypolicy;
    terms_of_use = termsOfUse;
}

void AdsDefination::Start() {
    // A losing copy must not report a second session start.
    if (instance.get() != this) return;
    Invoke([] { AppMetricaReportEvent::SendEvent_Status("User", "Game_Start", "Session_Start"); },
           kSessionStartDelay);
}

void AdsDefination::UpdateGame() {
    Application::OpenURL(gameStorePage);
    CloseUpdateGame();
}

void AdsDefination::CloseUpdateGame() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->PlaySingleSFX(audio->ClosePopup, 1);
    if (UpdateGamePanel) UpdateGamePanel->SetActive(false);
    if (EventManager::Instance) EventManager::Instance->OnGameUpdateClose.Invoke();
}

void AdsDefination::ResetRunState() {
    // Statics outlive the scene, so a new run would otherwise begin with old links.
    instance = nullptr;
    more_games.clear();
    rates_us.clear();
    privacy_policy.clear();
    terms_of_use.clear();
}
