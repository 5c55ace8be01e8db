#pragma once
// The simulated network: reachability and ping time are settings (services.json "device")
// that tests and the developer can change while the game runs. Nothing goes on the wire.

#include <mutex>

#include "services/device/connectivity.h"
#include "services/device/sim_config.h"
#include "services/device/sim_worker.h"

namespace services {

class SimConnectivity final : public Connectivity {
  public:
    SimConnectivity(SimWorker& worker, const DeviceBehaviour& behaviour);

    engine::NetworkReachability internetReachability() const override;
    std::shared_ptr<Ping> StartPing(const std::string& ip) override;
    std::string pingHost() const override;

    bool online() const;
    void SetReachability(engine::NetworkReachability reachability);
    void SetPingMs(int ms);

  private:
    SimWorker& worker_;
    mutable std::mutex mutex_;
    engine::NetworkReachability reachability_;
    int pingMs_;
    const std::string pingHost_;
};

}  // namespace services
