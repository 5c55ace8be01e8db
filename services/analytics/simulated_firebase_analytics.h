#pragma once
// Stand-in for Firebase Analytics: records each call under "firebase". The dependency
// check answers on a worker thread of its own, as the real SDK does, so the game's
// threading is exercised; tests set the answer and wait for it with WaitIdle().

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "services/analytics/call_log.h"
#include "services/analytics/firebase_analytics.h"

namespace services {

class SimulatedFirebaseAnalytics final : public FirebaseAnalytics {
  public:
    explicit SimulatedFirebaseAnalytics(CallLog& log) : log_(log) {}
    ~SimulatedFirebaseAnalytics() override;
    SimulatedFirebaseAnalytics(const SimulatedFirebaseAnalytics&) = delete;
    SimulatedFirebaseAnalytics& operator=(const SimulatedFirebaseAnalytics&) = delete;

    void LogEvent(const std::string& name,
                  const std::vector<FirebaseParameter>& parameters) override;
    void SetLogLevel(FirebaseLogLevel level) override;
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetConsent(const std::map<ConsentType, FirebaseConsentStatus>& consent) override;

    // The answer later dependency checks give; Available unless set. nullopt: checks never
    // answer (a device without Play services that hangs).
    void SetDependencyStatus(std::optional<DependencyStatus> status);
    // Returns once every dependency check started so far has delivered its answer.
    void WaitIdle();

  private:
    void Complete(DependencyStatus status, const std::function<void(DependencyStatus)>& done);

    CallLog& log_;
    std::mutex mutex_;
    std::optional<DependencyStatus> status_ = DependencyStatus::Available;
    std::vector<std::thread> workers_;
};

}  // namespace services
