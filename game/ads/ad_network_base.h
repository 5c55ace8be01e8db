#pragma once
// What the ad manager needs of every ad network it mediates: start the network, and say
// whether a full-screen ad is ready (starting a load when asked to).

#include <functional>
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/object.h"
#include "game/ads/thread_dispatcher.h"

class AdsManager;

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

// Helpers the network adapters share.
namespace adnetwork {

// An SDK handler that does nothing on the SDK's thread but queue `work` for the main
// thread. Only the handle travels to the SDK's thread; the network itself is looked at on
// the main thread, where it may have gone by then.
template <class... Args, class Network, class Work>
std::function<void(Args...)> Queued(Network* network, Work work) {
    engine::Ref<Network> self(network);
    return [self, work](Args... args) {
        ThreadDispatcher::Enqueue([self, work, ... args = std::move(args)] {
            if (self) work(*self, args...);
        });
    };
}

// Runs a manager hook when one is set.
inline void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

AdsManager& Manager();

}  // namespace adnetwork
