#pragma once
// Fetches the ad settings record ("AdsSettings") from the remote configuration service at
// start-up and puts it in use. The service reports on its own thread; the result is
// applied on the main thread through the dispatcher. A failed or timed-out fetch, or an
// empty remote value, leaves the record in use as it was.

#include <memory>
#include <string>

#include "engine/component.h"
#include "services/remote/remote_config.h"

namespace services {
class Platform;
}

class FetchAdsRemoteSettings : public engine::Component {
  public:
    bool hasInitialized = false;

    // Subscribes to the service's fetch-completed notification (once) and starts a fetch.
    void Initialize();

    // Puts the remote text in use, unless it is empty or "{}" (nothing sent).
    void ParseJson(const std::string& json);

    void OnDestroy() override;

  private:
    // Main thread: the outcome of a fetch.
    void OnFetchCompleted(services::ConfigResponse response);

    // Held so the service outlives the subscription, whichever goes first.
    std::shared_ptr<services::Platform> platform_;
    int fetchToken_ = 0;
};
