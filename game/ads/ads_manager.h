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

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "game/ads/ad_types.h"
#include "services/ads/admob_sdk.h"

struct AdsRemoteSettings;
class AdNetworkAdmob;
class AdNetworkAppLovin;
class AdmobConsentController;
class InternetPanelManager;
class FetchAdsRemoteSettings;

class AdsManager : public engine::Component {
  public:
    using BannerWidth = ::BannerWidth;

    // The ad package's version, as written to the ad log and to analytics.
    static constexpr const char* Version = "3.0.0";

    // ---- settings (set on the component in the first scene) ----
    bool SkipFirstAppopen = true;  // while set, SetAppOpenAutoShow is ignored
    bool IsForFamily = false;      // directed at children: never an app-open ad
    bool TestAds = false;          // the networks' test set-up and debug consent
    engine::Ref<AdNetworkAdmob> Admob;
    engine::Ref<AdNetworkAppLovin> Applovin;
    engine::Ref<AdmobConsentController> ConsentSettings;
    engine::Ref<InternetPanelManager> InternetPanel;
    engine::Ref<FetchAdsRemoteSettings> RemoteConfig;
    // AdMob ad-unit ids, one per format.
    std::string BannerID, MrecID, InterstitialID, RewardedID, AppOpenID;
    // The AppLovin MAX SDK key and ad-unit ids.
    std::string MaxSDKKey, MaxBanner, MaxInterstitial, MaxRewarded, MaxAppopen;
    engine::Color BannerBgColor{0, 0, 0, 1};
    BannerWidth BannerSize = BannerWidth::Full;
    AdScreenPosition BannerPos = AdScreenPosition::Bottom;
    AdScreenPosition MrecPos = AdScreenPosition::BottomLeft;
    std::string PrivacyPolicy;
    // Seconds after a full-screen or app-open ad before the next app-open ad.
    int NextAppOpenDelay = 5;

    // ---- run-time state ----
    bool Initialized = false;
    bool BannerStatus = false;  // the game wants the banner visible
    bool MrecStatus = false;    // ... and the medium rectangle
    bool BannerWasActive = false;
    bool MrecWasActive = false;
    // Banner arbitration between the networks, called by the adapters.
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
    void HideAllBanners();
    void ResumeAllBanners();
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
    void ReportAnalytics();
    void PushBackTimers();
    void ShowInterstitialNow();
    void OnConsentGathered(const std::string& error);
};
