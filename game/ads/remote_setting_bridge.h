#pragma once
// Tunes the ping threshold of InternetConnectivity from the remote configuration
// ("PingThreshold"). Signs in to the cloud services first when the device is online; the
// fetch is asked for either way, and its answer is applied on the main thread.

#include <memory>

#include "engine/component.h"
#include "engine/routine.h"
#include "services/remote/remote_config.h"

namespace services {
class Platform;
}

class RemoteSettingBridge : public engine::Component {
  public:
    static engine::Ref<RemoteSettingBridge> Instance;

    // What a configuration without "PingThreshold" gives.
    static constexpr int kDefaultPingThreshold = 120;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetRunState() { Instance = nullptr; }

  private:
    engine::Routine FetchSettings();
    void ApplyRemoteSettings(services::ConfigResponse response);

    // Held so the service outlives the subscription, whichever goes first.
    std::shared_ptr<services::Platform> platform_;
    int fetchToken_ = 0;
};
