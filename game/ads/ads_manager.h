#pragma once
// The one ad service every scene talks to. It owns one adapter per ad network, starts
// consent, remote settings, analytics and the networks in a fixed order, and decides for
// every request which network serves it and whether the pacing timers allow it. Scenes
// never learn whether an ad was available: every call returns at once and nothing fails
// towards the caller.
//
// Main thread only. The networks' callbacks reach it through the dispatcher.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "game/ads/ad_network_events.h"
#include "game/ads/ad_types.h"
#include "services/ads/admob_sdk.h"

struct AdsRemoteSettings;
class AdNetworkBase;
class AdNetworkAdmob;
class AdNetworkAppLovin;
class AdmobConsentController;
class InternetPanelManager;
class FetchAdsRemoteSettings;

// The settings (SkipFirstAppopen, TestAds, the ad-unit ids, BannerPos, ...) are the fields
// of AdsManagerSettings, read by the networks as well.
class AdsManager : public AdNetworkEvents, public AdsManagerSettings {
  public:
    using BannerWidth = ::BannerWidth;

    // The ad package's version, as written to the ad log and to analytics.
    static constexpr const char* Version = "3.0.0";

    // ---- the parts on the same object (set in the first scene) ----
    engine::Ref<AdNetworkAdmob> Admob;
    engine::Ref<AdNetworkAppLovin> Applovin;
    engine::Ref<AdmobConsentController> ConsentSettings;
    engine::Ref<InternetPanelManager> InternetPanel;
    engine::Ref<FetchAdsRemoteSettings> RemoteConfig;

    // ---- run-time state ----
    bool Initialized = false;
    bool BannerStatus = false;  // the game wants the banner visible
    bool MrecStatus = false;    // ... and the medium rectangle
    bool BannerWasActive = false;
    bool MrecWasActive = false;
    // Banner arbitration between the networks, run when a network's banner loads or fails.
    std::function<void()> OnMaxBannerLoaded, OnMaxBannerFailed;
    std::function<void()> OnAdmobBannerLoaded, OnAdmobBannerFailed;
    std::function<void()> OnRewardComplete;  // the pending reward
    float InterstitialTimer = 0;             // game clock before which no interstitial
    float AppOpenTimer = 0;                  // game clock before which no app-open ad
    float RamSize = -1;                      // gigabytes, measured once

    // ---- statics ----
    static engine::Ref<AdsManager> Instance;
    // Set by plain assignment; each replaces the one before.
    static std::function<void()> OnFullScreenAdShown;
    static std::function<void()> OnFullScreenAdHide;
    static std::function<void()> OnAppOpenAdHide;

    // The remote ad settings in use; never absent.
    static const AdsRemoteSettings& RemoteSettings();
    // Puts `record` in use and stores it.
    static void RemoteSettings(const AdsRemoteSettings& record);

    // ---- what the scenes call ----
    void ShowInterstitial(const std::string& placementName);
    // The same without the interval check.
    void ShowInterstitial_Fixed(const std::string& placementName);
    void ShowRewarded(std::function<void()> UserReward, const std::string& placementName);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RepositionBanner(AdScreenPosition pos, BannerWidth width);
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void RepositionMREC(AdScreenPosition newPos);
    void HideAllBanners() override;
    void ResumeAllBanners() override;
    void SetAppOpenAutoShow(bool value);
    void Initialize_AdNetworks();
    void VisitPrivacyPolicy();
    static void ApplyConsentSettings();

    // ---- app-open ads and the timers ----
    void ShowAppOpen();
    // The AdMob SDK's app-state notification; arrives on the SDK's thread.
    static void OnAppStateChanged(services::AppState state);
    void ExtendAppOpenTime();
    void ExtendAdsTime();
    void ResetInterstitialTime();

    // ---- what the networks call ----
    void InvokeReward();
    // The device's advertising id; empty when there is none.
    static std::string GetAdvertisingID();

    // ---- queries (the game itself does not ask) ----
    bool HasInterstitial();
    bool ReadyForNextInterstitial() const;
    bool HasIntersitialOnTimer() const;
    bool HasRewarded();
    bool HasAnyRewarded();
    static bool isFirstLaunch();
    // The memory rule: AppLovin runs unless the device has at most 2048 MB and the remote
    // switch ShowMediationOn2GB is off.
    static bool MaxShouldInitialize();
    // Device memory in gigabytes with one decimal, rounded up.
    float Ram();

    // Back to the state at the start of a run: no instance, no hooks.
    static void ResetRunState();

    void Awake() override;
    void Start() override;

  private:
    engine::Routine InitializeRoutine();
    void InitializeApplovin();
    void InstallBannerArbitration();
    // `preferred`'s banner takes the place: `other`'s goes, and `preferred`'s is up exactly
    // when the game wants a banner.
    void PreferBanner(AdNetwork preferred, AdNetwork other);
    void ReportAnalytics();
    void PushBackTimers();

    // The networks that serve `format`, the one to ask first first. App-open ads and the
    // medium rectangle have one network each: there is no fallback for them.
    std::vector<AdNetwork> ByPriority(AdFormat format) const;
    AdNetworkBase& Network(AdNetwork network) const;
    // The network asked first for `format`: the only one for app-open ads and the medium
    // rectangle.
    AdNetworkBase& First(AdFormat format) const;
    // Shows `format` from the first network in priority order that has one ready, pushing
    // the timers back; each network asked starts a load when it has none.
    void ShowFirstReady(AdFormat format);
    // Whether any network has `format` ready, without starting a load.
    bool AnyReady(AdFormat format) const;
    void OnConsentGathered(const std::string& error);

    // ---- what the networks report (AdNetworkEvents) ----
    const AdsManagerSettings& Settings() const override { return *this; }
    bool MrecWanted() const override { return MrecStatus; }
    void BannerLoaded(AdNetwork network) override;
    void BannerFailed(AdNetwork network) override;
    void MrecFailed() override;
    void FullScreenAdShown() override;
    void FullScreenAdHidden() override;
    void AppOpenAdHidden() override;
    void RewardEarned() override;
    std::string AdvertisingId() const override;
    AppStateHandler AppStateListener() const override;
};
