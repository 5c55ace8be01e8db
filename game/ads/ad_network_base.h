#pragma once
// What the ad manager asks of every ad network it mediates: start the network, its banner
// and medium rectangle, its full-screen formats and whether one is ready (starting a load
// when asked to). A network tells the manager what happens through the AdNetworkEvents it
// is handed when it starts.

#include <functional>
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/object.h"
#include "game/ads/ad_network_events.h"
#include "game/ads/ad_types.h"
#include "game/ads/thread_dispatcher.h"

class AdNetworkBase : public engine::Component {
  public:
    ~AdNetworkBase() override;

    // Set on the main thread once the network's SDK reports that it is ready.
    bool isInitialized = false;

    // Starts the network's SDK; `events` is the manager's side, kept for the network's life.
    virtual void Initialize(AdNetworkEvents& events) = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void ShowAppOpen() = 0;
    // Whether the next app-open ad shows itself as soon as it has loaded.
    virtual void SetShowAppOpenOnLoad(bool value) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // Whether the banner has loaded; a network without one starts one when it is ready.
    virtual bool HasBanner() = 0;

    // Only AdMob has a medium rectangle; elsewhere these do nothing.
    virtual void ShowMREC() {}
    virtual void HideMREC() {}
    virtual void DestroyMREC() {}

    // The interstitial and rewarded operations above by format, for the manager's walk of
    // the networks in priority order; any other format is never ready and never shown.
    bool IsReady(AdFormat format, bool doRequest);
    void Show(AdFormat format);

  protected:
    // The manager's side, as handed to Initialize; using it before then, or once the
    // manager is gone, is a missing reference.
    engine::Ref<AdNetworkEvents> events_;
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

}  // namespace adnetwork
