/*
 * Records each Firebase call in the shared CallLog and imitates the asynchronous dependency check.
 * CheckAndFixDependenciesAsync starts one thread per check, which runs Complete: it records the
 * answer and then calls the game's callback. mutex_ guards the configured answer and the list of
 * threads, while CallLog does its own locking. WaitIdle and the destructor join the threads.
 */
#include "services/analytics/simulated_firebase_analytics.h"

#include <exception>

#include "engine/log.h"
#include "services/analytics/call_args.h"

namespace services {
namespace {
constexpr const char* kService = "firebase";
}

SimulatedFirebaseAnalytics::~SimulatedFirebaseAnalytics() {
    // The last owner may let go from inside a completion callback, i.e. on a worker.
    for (auto& worker : workers_) {
        // A thread cannot join itself, so the one running this destructor is detached instead.
        if (worker.get_id() == std::this_thread::get_id())
            worker.detach();
        else if (worker.joinable())
            worker.join();
    }
}

void SimulatedFirebaseAnalytics::LogEvent(const std::string& name,
                                          const std::vector<FirebaseParameter>& parameters) {
    CallArgs values;
    for (const auto& p : parameters) {
        // The variant has two alternatives, so a value that is not text is a double.
        if (const auto* text = std::get_if<std::string>(&p.value))
            values.Text(p.name, *text);
        else
            values.Number(p.name, std::get<double>(p.value));
    }
    log_.Record(kService, "LogEvent",
                CallArgs().Text("name", name).Object("parameters", values).Json());
}

void SimulatedFirebaseAnalytics::SetLogLevel(FirebaseLogLevel level) {
    log_.Record(kService, "SetLogLevel",
                CallArgs().Text("level", FirebaseLogLevelName(level)).Json());
}

void SimulatedFirebaseAnalytics::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> onComplete) {
    // Recorded before the status is looked at, so a check that will get no answer still shows in
    // the log.
    log_.Record(kService, "CheckAndFixDependenciesAsync", "{}");
    std::lock_guard lock(mutex_);
    if (!status_) return;
    // The thread gets its own copy of the status, so a later SetDependencyStatus does not alter a
    // check already started.
    workers_.emplace_back(&SimulatedFirebaseAnalytics::Complete, this, *status_,
                          std::move(onComplete));
}

void SimulatedFirebaseAnalytics::Complete(DependencyStatus status,
                                          const std::function<void(DependencyStatus)>& done) {
    // Recorded before the callback runs, so this entry precedes whatever the callback itself
    // records.
    log_.Record(kService, "DependencyCheckCompleted",
                CallArgs().Text("status", DependencyStatusName(status)).Json());
    if (!done) return;
    try {
        // The callback may release the last owner and destroy this object, so no member may be
        // touched after this call.
        done(status);
    } catch (const std::exception& e) {
        // An escaping exception would end the process from this thread.
        engine::Debug::LogError(std::string("dependency check callback failed: ") + e.what(),
                                "FirebaseAnalytics");
    }
}

void SimulatedFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    log_.Record(kService, "SetAnalyticsCollectionEnabled",
                CallArgs().Flag("enabled", enabled).Json());
}

void SimulatedFirebaseAnalytics::SetConsent(
    const std::map<ConsentType, FirebaseConsentStatus>& consent) {
    CallArgs values;
    // The map is walked in enumerator order, however it was filled; types missing from it are left
    // out of the record.
    for (const auto& [type, status] : consent)
        values.Text(ConsentTypeName(type), FirebaseConsentStatusName(status));
    log_.Record(kService, "SetConsent", CallArgs().Object("consent", values).Json());
}

void SimulatedFirebaseAnalytics::SetDependencyStatus(std::optional<DependencyStatus> status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void SimulatedFirebaseAnalytics::WaitIdle() {
    // A callback may start another check; wait for that one too.
    for (;;) {
        std::vector<std::thread> started;
        {
            std::lock_guard lock(mutex_);
            // Taking the threads out lets the joins run without the lock. A callback that starts
            // another check needs mutex_, so joining while holding it would deadlock.
            started.swap(workers_);
        }
        // An empty list means the previous round's callbacks started nothing new.
        if (started.empty()) return;
        for (auto& worker : started) worker.join();
    }
}

}  // namespace services
