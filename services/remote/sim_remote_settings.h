#pragma once
// The simulated engine remote settings: the same values and fetch outcome as the remote
// configuration (services.json "remote"), fetched once when the platform starts (Start) and
// again on ForceUpdate. Create it with std::make_shared.

#include <memory>
#include <mutex>

#include "services/device/sim_config.h"
#include "services/device/sim_worker.h"
#include "services/remote/remote_settings.h"
#include "services/remote/remote_values.h"

namespace services {

class SimRemoteSettings final : public RemoteSettings,
                                public std::enable_shared_from_this<SimRemoteSettings> {
  public:
    SimRemoteSettings(SimWorker& worker, RemoteBehaviour behaviour, std::function<bool()> online);

    // The start-up fetch the device makes by itself.
    void Start() { ForceUpdate(); }

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    bool GetBool(const std::string& key, bool fallback = false) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void ForceUpdate(std::function<void(bool)> onDone = {}) override;

    void SetBehaviour(const RemoteBehaviour& behaviour);

  private:
    SimWorker& worker_;
    const std::function<bool()> online_;
    RemoteValues active_;
    mutable std::mutex mutex_;
    RemoteBehaviour behaviour_;
};

}  // namespace services
