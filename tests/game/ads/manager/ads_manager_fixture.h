#pragma once
// The ad manager on its persistent object with both network adapters, the consent
// controller, the connectivity watch and the remote-settings fetcher, over a simulated phone
// on the manual clock. Pump moves the phone's clock and the game's frames together, so the
// SDKs' answers reach the game (through the dispatcher) as they would on a device.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/app_open_standby.h"
#include "game/ads/fetch_ads_remote_settings.h"
#include "game/ads/internet_panel_manager.h"
#include "game/ads/thread_dispatcher.h"
#include "game/core/analytics_manager.h"
#include "game/core/firebase_manager.h"
#include "services/device/platform.h"
#include "tests/game/ads/manager/analytics_record.h"

namespace adstest {

using services::SimAdFormat;
using services::SimAdNetwork;

class AdsManagerTest : public ::testing::Test {
  protected:
    static constexpr int kFrameMs = 20;

    void SetUp() override { ResetRunState(); }

    void TearDown() override {
        runtime.reset();  // first: the components still talk to the phone as they go
        analytics::Uninstall();
        services::Platform::ResetCurrent();
        platform.reset();
        ResetRunState();
    }

    static void ResetRunState() {
        ThreadDispatcher::ResetRunState();
        AdsManager::ResetRunState();
        AppOpenStandby::ResetRunState();
        AdsRemoteSettings::ResetRunState();
        AnalyticsManager::ResetRunState();
        FirebaseManager::ResetRunState();
    }

    // A phone whose SDKs answer in round numbers: ready after 0.1 s, loads in 0.5 s, ads up
    // 0.1 s after the show call, closable after 1 s, rewarded videos pay after 3 s.
    static services::SimConfig QuickPhone() {
        services::SimConfig c;
        for (auto* network : {&c.admob, &c.applovin}) {
            network->initLatencyMs = 100;
            for (auto& format : network->formats) format.loadLatencyMs = 500;
        }
        c.fullScreen = {100, 1000, 3000, 0};
        c.consent.formRequired = false;
        c.consent.inEea = false;
        c.consent.latencyMs = 100;
        return c;
    }

    // The game's first scene: the manager's object as the splash scene holds it. The two
    // start-up app-open ads are switched off unless a test wants them.
    void Start() {
        runtime = std::make_unique<engine::Runtime>();
        runtime->device().systemMemorySize = memoryMb;
        platform = std::make_shared<services::Platform>(config, std::filesystem::path{});
        services::Platform::SetCurrent(platform);
        analytics::Install();
        AdsManager::RemoteSettings(remote);

        auto object = engine::GameObject::Create("AdsManager");
        manager = object->AddComponent<AdsManager>();
        manager->Admob = object->AddComponent<AdNetworkAdmob>();
        manager->Applovin = object->AddComponent<AdNetworkAppLovin>();
        manager->ConsentSettings = object->AddComponent<AdmobConsentController>();
        manager->InternetPanel = object->AddComponent<InternetPanelManager>();
        manager->RemoteConfig = object->AddComponent<FetchAdsRemoteSettings>();
        manager->BannerID = "admob-banner";
        manager->MrecID = "admob-mrec";
        manager->InterstitialID = "admob-interstitial";
        manager->RewardedID = "admob-rewarded";
        manager->AppOpenID = "admob-appopen";
        manager->MaxSDKKey = "max-key";
        manager->MaxBanner = "max-banner";
        manager->MaxInterstitial = "max-interstitial";
        manager->MaxRewarded = "max-rewarded";
        manager->MaxAppopen = "max-appopen";
        manager->Admob->ShowAppOpenOnLoad = startupAppOpen;
        manager->Applovin->ShowAppOpenOnLoad = startupAppOpen;
        runtime->Step();
    }

    // The splash scene's start of the ad package, and long enough for every network to be
    // up with one ad of each format loaded (AppLovin's first rewarded ad comes 5 s after its
    // SDK is ready).
    void StartAds() {
        manager->Initialize_AdNetworks();
        Pump(8);
    }

    void Pump(double seconds) {
        const int frames = static_cast<int>(seconds * 1000 / kFrameMs + 0.5);
        for (int i = 0; i < frames; ++i) {
            platform->worker().Advance(kFrameMs);
            runtime->Frame(kFrameMs / 1000.f);
        }
    }

    std::optional<services::FullScreenAdOnScreen> Showing() const {
        return platform->adScreen().Showing();
    }

    // Closes the full-screen ad once its close button is there, and lets the close arrive.
    void CloseAd() {
        for (int i = 0; i < 500 && !platform->adScreen().CloseAvailable(); ++i) Pump(0.1);
        ASSERT_TRUE(platform->adScreen().Close());
        Pump(0.1);
    }

    // Plays a rewarded video to its end and closes it.
    void WatchAndClose() {
        Pump(config.fullScreen.rewardedDurationMs / 1000.0 + 0.1);
        CloseAd();
    }

    // The networks whose banners of `format` are on screen.
    std::vector<SimAdNetwork> Visible(SimAdFormat format) const {
        std::vector<SimAdNetwork> out;
        for (const auto& banner : platform->adScreen().Banners())
            if (banner.format == format) out.push_back(banner.network);
        return out;
    }

    std::vector<services::BannerOnScreen> VisibleBanners() const {
        std::vector<services::BannerOnScreen> out;
        for (const auto& banner : platform->adScreen().Banners())
            if (banner.format == SimAdFormat::Banner) out.push_back(banner);
        return out;
    }

    // The ad log without the phone's "I/QNMonetization: " prefix ("E/" lines keep "E: ").
    std::vector<std::string> AdLog() const {
        std::vector<std::string> out;
        for (const auto& line : platform->simMonetization().Lines()) {
            const auto colon = line.find(": ");
            const std::string text = line.substr(colon + 2);
            out.push_back(line[0] == 'E' ? "E: " + text : text);
        }
        return out;
    }

    int AdLogCount(const std::string& line) const {
        auto log = AdLog();
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    int AdmobLoads(SimAdFormat format) const {
        int n = 0;
        for (const auto& load : platform->simAdMob().Loads()) n += load.format == format;
        return n;
    }

    void SetFill(SimAdNetwork network, SimAdFormat format, double fill) {
        config.Network(network).Format(format).fill = fill;
        if (!platform) return;
        auto behaviour = config.Network(network).Format(format);
        if (network == SimAdNetwork::AdMob)
            platform->simAdMob().SetBehaviour(format, behaviour);
        else
            platform->simMax().SetBehaviour(format, behaviour);
    }

    services::SimConfig config = QuickPhone();
    AdsRemoteSettings remote;
    int memoryMb = 4096;
    bool startupAppOpen = false;

    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<services::Platform> platform;
    engine::Ref<AdsManager> manager;
    engine::LogCapture console;
};

}  // namespace adstest
