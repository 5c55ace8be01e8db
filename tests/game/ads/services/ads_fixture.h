#pragma once
// Every test here gets a fresh runtime, a fresh simulated phone on the manual clock and
// fresh analytics stand-ins. The phone's SDKs answer only when a test moves their clock
// (Advance), and their answers reach the game only when the runtime steps a frame (the
// dispatcher runs late in the frame): Settle does both.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics_probe.h"
#include "engine/scene_kit.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "game/ads/ad_network_admob.h"
#include "game/ads/ad_network_applovin.h"
#include "game/ads/admob_consent_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_remote_settings.h"
#include "game/ads/in_app_review.h"
#include "game/ads/internet_connectivity.h"
#include "game/ads/internet_panel_manager.h"
#include "game/ads/mobile_notification_script.h"
#include "game/ads/remote_setting_bridge.h"
#include "game/ads/thread_dispatcher.h"
#include "game/ads/toast_message.h"
#include "game/core/analytics_manager.h"
#include "game/flow/main_menu.h"
#include "services/device/platform.h"

class AdsServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetRunState();
        runtime = std::make_unique<engine::Runtime>();
        platform =
            std::make_shared<services::Platform>(services::SimConfig{}, std::filesystem::path{});
        services::Platform::SetCurrent(platform);
        platform->worker().WaitIdle();
        analytics_probe::Install();
        ThreadDispatcher::Initialize();
    }

    void TearDown() override {
        runtime.reset();  // first: components still talk to the phone as they go
        analytics_probe::Uninstall();
        services::Platform::ResetCurrent();
        platform.reset();
        ResetRunState();
    }

    static void ResetRunState() {
        ThreadDispatcher::ResetRunState();
        AdsManager::ResetRunState();
        AdsRemoteSettings::ResetRunState();
        AnalyticsManager::ResetRunState();
        MainMenu::ResetRunState();
        InternetConnectivity::ResetRunState();
        RemoteSettingBridge::ResetRunState();
        InAppReview::ResetRunState();
        MobileNotificationScript::ResetRunState();
        ToastMessage::ResetRunState();
    }

    // Lets the phone's SDKs answer what is due within `ms`, then runs a frame so their
    // answers reach the game.
    void Settle(std::int64_t ms = 0) {
        platform->worker().Advance(ms);
        runtime->Step();
    }

    // Lets the SDKs answer over `ms`, a frame per 100 ms, as a phone's would trickle in.
    void RunFor(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 100) Settle(100);
    }

    // The ad manager's object as the first scene builds it; no network is started.
    engine::Ref<AdsManager> MakeAdsManager() {
        auto object = engine::GameObject::Create("AdsManager");
        auto manager = object->AddComponent<AdsManager>();
        manager->Admob = object->AddComponent<AdNetworkAdmob>();
        manager->Applovin = object->AddComponent<AdNetworkAppLovin>();
        manager->ConsentSettings = object->AddComponent<AdmobConsentController>();
        manager->InternetPanel = object->AddComponent<InternetPanelManager>();
        return manager;
    }

    // The ad log, as the phone-side class received it ("I/QNMonetization: ...").
    std::vector<std::string> AdLog() const { return platform->simMonetization().Lines(); }
    bool AdLogHas(const std::string& line) const {
        for (const auto& l : AdLog())
            if (l == line) return true;
        return false;
    }

    template <class T>
    engine::Ref<T> Spawn(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<services::Platform> platform;
    engine::LogCapture console;
};
