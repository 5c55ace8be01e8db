#pragma once
// Each test gets a fresh headless runtime keeping its files in its own folder, a simulated
// phone on the manual clock, analytics stand-ins writing into the folder, and the phone's
// on-screen layer. The phone's clock follows the game's real time frame by frame (as the
// game's own headless runs have it), so a scripted player's waits let the SDKs answer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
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
#include "game/core/run_reset.h"
#include "services/device/platform.h"
#include "services/overlay/sim_overlay.h"
#include "tests/game/ads/scene/analytics_files.h"

// Ads that come and go quickly, and no app-open ads, which would otherwise cover the bench
// at start-up until someone closes them.
inline services::SimConfig QuickAds() {
    services::SimConfig config;
    config.fullScreen.closeCountdownMs = 500;
    config.fullScreen.rewardedDurationMs = 1000;
    config.admob.Format(services::SimAdFormat::AppOpen).fill = 0;
    config.applovin.Format(services::SimAdFormat::AppOpen).fill = 0;
    return config;
}

class AdsSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("bricklane-ads-scene-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        // The shipped ad settings, wherever the test runs from.
        if (const char* source = std::getenv("BRICKLANE_SOURCE_DIR")) {
            auto shipped = std::filesystem::path(source) / kShippedAdsSettingsPath;
            ::setenv(kAdsSettingsPathVariable, shipped.c_str(), /*overwrite=*/0);
        }
        ResetRunState();
    }

    void TearDown() override {
        player.reset();
        runtime.reset();  // first: components still talk to the phone as they go
        ads_scene_analytics::Uninstall();
        services::Platform::ResetCurrent();
        platform.reset();
        ResetRunState();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static void ResetRunState() {
        ResetGameRunState();
        ThreadDispatcher::ResetRunState();
        AdsManager::ResetRunState();
        AdsRemoteSettings::ResetRunState();
        AppOpenStandby::ResetRunState();
        InternetConnectivity::ResetRunState();
        RemoteSettingBridge::ResetRunState();
        InAppReview::ResetRunState();
        MobileNotificationScript::ResetRunState();
        ToastMessage::ResetRunState();
        RewardAdLoading::ResetRunState();
    }

    // The phone is configured through services.json in the data folder, as a tester would.
    void StartRun(const services::SimConfig& config = QuickAds()) {
        std::ofstream(folder / services::kSimConfigFileName) << services::SimConfigToJson(config);
        engine::RuntimeOptions options;
        options.dataPath = folder;
        auto headless = std::make_unique<backends::HeadlessBackend>();
        backend = headless.get();
        options.backend = std::move(headless);
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        platform = services::Platform::Create(folder, services::SimWorker::ClockMode::Manual);
        services::Platform::SetCurrent(platform);
        platform->worker().WaitIdle();
        ads_scene_analytics::Install(folder);
        runtime->AddInputHook([this] {
            platform->worker().AdvanceTo(std::llround(engine::Time::unscaledTime() * 1000.0));
        });
        runtime->RegisterScene(kTestAdsSceneName, BuildTestAdsScene);
        services::SimOverlay::Install();
        player = std::make_unique<engine::ScriptedPlayer>(*runtime);
    }

    void OpenTestAds() { ASSERT_TRUE(runtime->LoadSceneImmediate(kTestAdsSceneName)); }

    // Start-up done: consent, both networks, the rewarded ads loaded.
    void OpenTestAdsAndSettle() {
        OpenTestAds();
        player->Wait(10);
    }

    bool Tap(const std::string& name) {
        bool ok = player->Tap(engine::ScriptTarget::Named(name));
        EXPECT_TRUE(ok) << player->lastError();
        return ok;
    }

    static engine::Ref<engine::GameObject> Find(const std::string& name) {
        return engine::GameObject::Find(name);
    }
    static bool IsShown(const std::string& name) { return static_cast<bool>(Find(name)); }

    std::optional<services::FullScreenAdOnScreen> AdUp() const {
        return platform->adScreen().Showing();
    }

    std::vector<std::string> AdLog() const { return platform->simMonetization().Lines(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
    backends::HeadlessBackend* backend = nullptr;
    std::shared_ptr<services::Platform> platform;
    std::unique_ptr<engine::ScriptedPlayer> player;
    engine::LogCapture console;
};
