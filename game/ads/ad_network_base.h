#pragma once
// What the ad manager needs of every ad network it mediates: start the network, and say
// whether a full-screen ad is ready (starting a load when asked to).

#include <string>

#include "engine/component.h"

class AdNetworkBase : public engine::Component {
  public:
    ~AdNetworkBase() override;

    // Set on the main thread once the network's SDK reports that it is ready.
    bool isInitialized = false;

    virtual void Initialize() = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

    // The two reports of the ad package that go to the analytics services directly rather
    // than through AnalyticsManager. They are kept out of the files that talk to the ad and
    // consent SDKs: the Firebase and consent service headers cannot share a file.
    // GameAnalytics' impression-level revenue tracking for an AdMob ad unit.
    static void TrackAdMobImpressions(const std::string& adUnitId);
    // Adjust's data-sharing record for the "google_dma" partner; sharing's on/off state is
    // left as it is.
    static void ShareConsentWithAdjust(bool isEurArea, bool isPersonalized);
};
