/*
 * Simulates a remote configuration service by posting delayed tasks to a SimWorker. Initialising,
 * signing in and fetching each schedule one task, which reports the outcome through its callback.
 * Sign-in needs an earlier successful initialisation, while a fetch checks neither flag. A
 * successful fetch replaces the active values that the getters read. mutex_ guards the behaviour,
 * the flags and the fetch count; active_ has its own lock.
 */
#include "services/remote/sim_remote_config.h"

#include <utility>

namespace services {

std::string_view ToString(ConfigRequestStatus status) {
    switch (status) {
        case ConfigRequestStatus::Success:
            return "Success";
        case ConfigRequestStatus::Failed:
            return "Failed";
        case ConfigRequestStatus::Timeout:
            return "Timeout";
    }
    return "Failed";
}

PlannedFetch PlanFetch(const RemoteBehaviour& b, bool online) {
    // Being offline overrides the configured outcome: even a planned success or time-out fails
    // after the ordinary latency.
    if (!online) return {ConfigRequestStatus::Failed, b.latencyMs};
    switch (b.fetch) {
        case FetchOutcome::Success:
            return {ConfigRequestStatus::Success, b.latencyMs};
        case FetchOutcome::Failure:
            return {ConfigRequestStatus::Failed, b.latencyMs};
        case FetchOutcome::Timeout:
            return {ConfigRequestStatus::Timeout, b.timeoutMs};
    }
    return {ConfigRequestStatus::Failed, b.latencyMs};
}

SimRemoteConfig::SimRemoteConfig(SimWorker& worker, RemoteBehaviour behaviour,
                                 std::function<bool()> online)
    : worker_(worker), online_(std::move(online)), behaviour_(std::move(behaviour)) {}

void SimRemoteConfig::Post(std::int64_t delayMs, std::function<void(SimRemoteConfig&)> task) {
    // The queued task holds only a weak reference, so waiting work does not keep the service
    // alive. If the service is gone by then, the task is skipped and the caller's callback is
    // never called. The reference is empty unless a shared_ptr owns the object, so without one no
    // task would run.
    std::weak_ptr<SimRemoteConfig> weak = weak_from_this();
    worker_.Post(delayMs, [weak, task = std::move(task)] {
        if (auto self = weak.lock()) task(*self);
    });
}

RemoteBehaviour SimRemoteConfig::behaviour() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

void SimRemoteConfig::InitializeServices(std::function<void(bool)> onDone) {
    Post(behaviour().latencyMs, [onDone](SimRemoteConfig& self) {
        bool ok = self.online();
        {
            std::lock_guard lock(self.mutex_);
            // Readiness is sticky: a later attempt made offline reports false but does not undo an
            // earlier success.
            self.servicesReady_ = self.servicesReady_ || ok;
        }
        if (onDone) onDone(ok);
    });
}

void SimRemoteConfig::SignInAnonymously(std::function<void(bool)> onDone) {
    Post(behaviour().latencyMs, [onDone](SimRemoteConfig& self) {
        bool ok;
        {
            std::lock_guard lock(self.mutex_);
            // online_ runs here with mutex_ held, so it must not call a method that takes the same
            // mutex.
            ok = self.servicesReady_ && (!self.online_ || self.online_());
            self.signedIn_ = self.signedIn_ || ok;
        }
        if (onDone) onDone(ok);
    });
}

bool SimRemoteConfig::IsSignedIn() const {
    std::lock_guard lock(mutex_);
    return signedIn_;
}

void SimRemoteConfig::FetchConfigs(std::function<void(ConfigResponse)> onDone) {
    RemoteBehaviour b;
    {
        std::lock_guard lock(mutex_);
        // Counts requests as they are made, whatever their outcome.
        ++fetchCount_;
        b = behaviour_;
    }
    // Outcome, delay and values are fixed now, so SetBehaviour affects only later fetches.
    PlannedFetch plan = PlanFetch(b, online());
    Post(plan.delayMs, [plan, values = std::move(b.values), onDone](SimRemoteConfig& self) {
        // Values change before the event and the callback, so both can read the new ones; a failed
        // or timed-out fetch keeps the old ones.
        if (plan.status == ConfigRequestStatus::Success) self.active_.Replace(values);
        ConfigResponse response{plan.status};
        self.FetchCompleted.Invoke(response);
        if (onDone) onDone(response);
    });
}

bool SimRemoteConfig::HasKey(const std::string& key) const {
    return active_.HasKey(key);
}
std::string SimRemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    return active_.GetString(key, fallback);
}
int SimRemoteConfig::GetInt(const std::string& key, int fallback) const {
    return active_.GetInt(key, fallback);
}
float SimRemoteConfig::GetFloat(const std::string& key, float fallback) const {
    return active_.GetFloat(key, fallback);
}
bool SimRemoteConfig::GetBool(const std::string& key, bool fallback) const {
    return active_.GetBool(key, fallback);
}
std::string SimRemoteConfig::GetJson(const std::string& key, const std::string& fallback) const {
    // The stored text is returned as it is, without checking that it is JSON.
    return active_.GetString(key, fallback);
}

void SimRemoteConfig::SetBehaviour(const RemoteBehaviour& behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

int SimRemoteConfig::fetchCount() const {
    std::lock_guard lock(mutex_);
    return fetchCount_;
}

}  // namespace services
