#pragma once
// The ad package's scene tests: the game's scene-test fixture with the ad test bench at hand.
// The run's ad package is not started by the fixture: the bench, opened on its own, starts it
// as the splash would; the other little scenes of these tests run with it idle.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scripted_player.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "game/ads/ads_build_settings.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/app_open_standby.h"
#include "game/ads/in_app_review.h"
#include "game/ads/internet_connectivity.h"
#include "game/ads/mobile_notification_script.h"
#include "game/ads/remote_setting_bridge.h"
#include "game/ads/reward_ad_loading.h"
#include "game/ads/test_ads_scene.h"
#include "game/ads/thread_dispatcher.h"
#include "game/ads/toast_message.h"
#include "services/device/platform.h"
#include "services/overlay/sim_overlay.h"
#include "tests/support/scene_test.h"

// Ads that come and go quickly, and no app-open ads, which would otherwise cover the bench
// at start-up until someone closes them.
inline services::SimConfig QuickAds() {
    services::SimConfig config = services::SimConfig::QuickAds();
    config.admob.Format(services::SimAdFormat::AppOpen).fill = 0;
    config.applovin.Format(services::SimAdFormat::AppOpen).fill = 0;
    return config;
}

class AdsSceneTest : public scenetest::SceneTest {
  protected:
    AdsSceneTest() { startAdPackage = false; }

    // The phone is configured through services.json in the data folder, as a tester would.
    void StartRun(const services::SimConfig& config = QuickAds()) {
        serviceConfig = config;
        SceneTest::StartRun();
        platform = services::Platform::Current();
    }

    void OpenTestAds() { Open(kTestAdsSceneName); }

    // Start-up done: consent, both networks, the rewarded ads loaded.
    void OpenTestAdsAndSettle() {
        OpenTestAds();
        player().Wait(10);
    }

    std::optional<services::FullScreenAdOnScreen> AdUp() const {
        return platform->adScreen().Showing();
    }

    std::vector<std::string> AdLog() const { return platform->simMonetization().Lines(); }

    std::shared_ptr<services::Platform> platform;
};
