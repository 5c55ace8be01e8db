#pragma once
// The stand-in bundle: all four services recording into one call log.
//
//   auto analytics = std::make_shared<services::SimulatedAnalytics>();
//   services::AnalyticsServices::SetCurrent(analytics);
//   ... play ...
//   analytics->WaitIdle();
//   analytics->calls().Calls("firebase");

#include <filesystem>

#include "services/analytics/analytics_services.h"
#include "services/analytics/call_log.h"
#include "services/analytics/simulated_adjust.h"
#include "services/analytics/simulated_app_metrica.h"
#include "services/analytics/simulated_firebase_analytics.h"
#include "services/analytics/simulated_game_analytics.h"

namespace services {

class SimulatedAnalytics final : public AnalyticsServices {
  public:
    // See CallLog for the two arguments.
    explicit SimulatedAnalytics(std::filesystem::path dataFolder = {}, bool keepInMemory = true);

    AppMetrica& appMetrica() override { return appMetrica_; }
    GameAnalytics& gameAnalytics() override { return gameAnalytics_; }
    SimulatedFirebaseAnalytics& firebase() override { return firebase_; }
    Adjust& adjust() override { return adjust_; }

    CallLog& calls() { return log_; }
    // Waits for the pending Firebase dependency checks.
    void WaitIdle() { firebase_.WaitIdle(); }

  private:
    CallLog log_;  // first: the stand-ins write into it until they are gone
    SimulatedAppMetrica appMetrica_;
    SimulatedGameAnalytics gameAnalytics_;
    SimulatedFirebaseAnalytics firebase_;
    SimulatedAdjust adjust_;
};

}  // namespace services
