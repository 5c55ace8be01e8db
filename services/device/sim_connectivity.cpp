/*
 * Answers reachability queries from a setting kept under a mutex, and times pings on the shared
 * worker. A ping started while online is finished by a task posted with the configured delay; one
 * started while offline is returned with no task to finish it.
 */
#include "services/device/sim_connectivity.h"

namespace services {

SimConnectivity::SimConnectivity(SimWorker& worker, const DeviceBehaviour& behaviour)
    : worker_(worker),
      reachability_(behaviour.reachability),
      pingMs_(behaviour.pingMs),
      pingHost_(behaviour.pingHost) {}

engine::NetworkReachability SimConnectivity::internetReachability() const {
    std::lock_guard lock(mutex_);
    return reachability_;
}

bool SimConnectivity::online() const {
    return internetReachability() != engine::NetworkReachability::NotReachable;
}

std::shared_ptr<Ping> SimConnectivity::StartPing(const std::string& ip) {
    auto ping = std::make_shared<Ping>(ip);
    if (!online()) return ping;
    int ms;
    {
        // Copied out so that the lock is released before posting. A later SetPingMs leaves this
        // ping alone: at 40 it finishes after 40 ms and reports 40.
        std::lock_guard lock(mutex_);
        ms = pingMs_;
    }
    worker_.Post(ms, [ping, ms] { ping->Finish(ms); });
    return ping;
}

std::string SimConnectivity::pingHost() const {
    return pingHost_;
}

void SimConnectivity::SetReachability(engine::NetworkReachability reachability) {
    std::lock_guard lock(mutex_);
    reachability_ = reachability;
}

void SimConnectivity::SetPingMs(int ms) {
    std::lock_guard lock(mutex_);
    pingMs_ = ms;
}

}  // namespace services
