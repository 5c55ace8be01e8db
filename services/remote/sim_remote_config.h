#pragma once
// The simulated remote configuration service: a fetch ends after the configured latency
// (success, failure, or a time-out after the longer time-out delay; always a failure without
// a network) and a successful one activates the values of services.json. Create it with
// std::make_shared.

#include <memory>
#include <mutex>

#include "services/device/sim_config.h"
#include "services/device/sim_worker.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_values.h"

namespace services {

// When a fetch made now would end and how, given the behaviour and the network.
struct PlannedFetch {
    ConfigRequestStatus status;
    std::int64_t delayMs;
};
PlannedFetch PlanFetch(const RemoteBehaviour& behaviour, bool online);

class SimRemoteConfig final : public RemoteConfig,
                              public std::enable_shared_from_this<SimRemoteConfig> {
  public:
    SimRemoteConfig(SimWorker& worker, RemoteBehaviour behaviour, std::function<bool()> online);

    void InitializeServices(std::function<void(bool)> onDone) override;
    void SignInAnonymously(std::function<void(bool)> onDone) override;
    bool IsSignedIn() const override;
    void FetchConfigs(std::function<void(ConfigResponse)> onDone = {}) override;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    bool GetBool(const std::string& key, bool fallback = false) const override;
    std::string GetJson(const std::string& key, const std::string& fallback = "{}") const override;

    // ---- for tests ----
    void SetBehaviour(const RemoteBehaviour& behaviour);
    int fetchCount() const;

  private:
    void Post(std::int64_t delayMs, std::function<void(SimRemoteConfig&)> task);
    RemoteBehaviour behaviour() const;
    bool online() const { return !online_ || online_(); }

    SimWorker& worker_;
    const std::function<bool()> online_;
    RemoteValues active_;
    mutable std::mutex mutex_;
    RemoteBehaviour behaviour_;
    bool servicesReady_ = false;
    bool signedIn_ = false;
    int fetchCount_ = 0;
};

}  // namespace services
