/*
 * Serves settings from memory and refreshes them through a simulated fetch. ForceUpdate asks
 * PlanFetch, which SimRemoteConfig uses too, for the outcome and delay, then posts a task that
 * installs the values, raises Completed and calls the callback, in that order. Getters read
 * active_, which locks itself, so mutex_ covers only behaviour_.
 */
#include "services/remote/sim_remote_settings.h"

#include <utility>

#include "services/remote/sim_remote_config.h"

namespace services {

SimRemoteSettings::SimRemoteSettings(SimWorker& worker, RemoteBehaviour behaviour,
                                     std::function<bool()> online)
    : worker_(worker), online_(std::move(online)), behaviour_(std::move(behaviour)) {}

bool SimRemoteSettings::HasKey(const std::string& key) const {
    return active_.HasKey(key);
}
int SimRemoteSettings::GetInt(const std::string& key, int fallback) const {
    return active_.GetInt(key, fallback);
}
float SimRemoteSettings::GetFloat(const std::string& key, float fallback) const {
    return active_.GetFloat(key, fallback);
}
bool SimRemoteSettings::GetBool(const std::string& key, bool fallback) const {
    return active_.GetBool(key, fallback);
}
std::string SimRemoteSettings::GetString(const std::string& key,
                                         const std::string& fallback) const {
    return active_.GetString(key, fallback);
}

void SimRemoteSettings::ForceUpdate(std::function<void(bool)> onDone) {
    RemoteBehaviour b;
    {
        std::lock_guard lock(mutex_);
        b = behaviour_;
    }
    PlannedFetch plan = PlanFetch(b, !online_ || online_());
    std::weak_ptr<SimRemoteSettings> weak = weak_from_this();
    worker_.Post(plan.delayMs, [weak, plan, values = std::move(b.values), onDone] {
        // The strong pointer keeps the object alive until the handlers return. If the object is
        // already gone, neither the event nor the callback fires.
        auto self = weak.lock();
        if (!self) return;
        // Failure and time-out both become false here, and the earlier values stay readable.
        bool fromServer = plan.status == ConfigRequestStatus::Success;
        if (fromServer) self->active_.Replace(values);
        self->Completed.Invoke(fromServer);
        if (onDone) onDone(fromServer);
    });
}

void SimRemoteSettings::SetBehaviour(const RemoteBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

}  // namespace services
