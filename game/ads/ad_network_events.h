#pragma once
// The ad manager as its network adapters see it: the settings they read, and the side that
// hears what happens on a network. The manager hands itself to each adapter, as this, when
// it starts the adapter; an adapter knows nothing else of it.

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "game/ads/ad_types.h"
#include "services/ads/admob_sdk.h"

// The ad manager's settings, set on the component in the first scene. Banner place and
// width change at run time (RepositionBanner), so adapters read them when they need them.
struct AdsManagerSettings {
    bool SkipFirstAppopen = true;  // while set, SetAppOpenAutoShow is ignored
    bool IsForFamily = false;      // directed at children: never an app-open ad
    bool TestAds = false;          // the networks' test set-up and debug consent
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
};

// A component, so an adapter's handle to it tests false once the manager's object is gone.
// Every call is made on the main thread, except that the app-state handler runs on the
// AdMob SDK's own.
class AdNetworkEvents : public engine::Component {
  public:
    virtual const AdsManagerSettings& Settings() const = 0;
    // Whether the game wants the medium rectangle on screen.
    virtual bool MrecWanted() const = 0;

    virtual void BannerLoaded(AdNetwork network) = 0;
    virtual void BannerFailed(AdNetwork network) = 0;
    virtual void MrecFailed() = 0;

    // Right before an interstitial, rewarded or app-open ad goes on screen.
    virtual void FullScreenAdShown() = 0;
    // After a full-screen ad closed (not an AppLovin rewarded one: that network never says).
    virtual void FullScreenAdHidden() = 0;
    // After an app-open ad closed, before FullScreenAdHidden.
    virtual void AppOpenAdHidden() = 0;
    virtual void RewardEarned() = 0;
    // Around an app-open ad: the banners that are up go down, and come back after it.
    virtual void HideAllBanners() = 0;
    virtual void ResumeAllBanners() = 0;

    // The device's advertising id; empty when there is none.
    virtual std::string AdvertisingId() const = 0;
    // Where the SDK's app foreground/background notification goes. It runs on the SDK's
    // thread, where neither the manager nor a network may be touched: a plain function.
    using AppStateHandler = void (*)(services::AppState);
    virtual AppStateHandler AppStateListener() const = 0;
};
