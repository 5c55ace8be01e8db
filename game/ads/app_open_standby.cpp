/*
 * Shows the overlay only while the run's static flag is set and takes it down on a touch. Start
 * and the dismissal both try the banner; isBannerInit lets it go up once.
 */
#include "game/ads/app_open_standby.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ads_manager.h"

bool AppOpenStandby::flag = true;

void AppOpenStandby::ResetRunState() {
    flag = true;
}

void AppOpenStandby::Start() {
    gameObject()->SetActive(flag);
    ShowFirstBanner();
}

void AppOpenStandby::Update() {
    timer += engine::Time::unscaledDeltaTime();
    // The limit is strict: at timer 1.0 a touch does nothing, at 1.02 it dismisses.
    if (!flag || engine::Input::touchCount() < 1 || !(timer > 1)) return;
    flag = false;
    gameObject()->SetActive(false);
    ShowFirstBanner();
    AdsManager::Instance->SetAppOpenAutoShow(false);
}

// The banner waits for the start-up app-open ad; whoever gets there first puts it up.
void AppOpenStandby::ShowFirstBanner() {
    AdsManager& manager = *AdsManager::Instance;
    if (manager.Admob->isBannerInit) return;
    manager.ShowBanner();
    manager.Admob->isBannerInit = true;
}
