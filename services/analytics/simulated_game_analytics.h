/*
 * Declares the recording implementation of GameAnalytics, which forwards to a CallLog and keeps no
 * other state, not even whether Initialize was called.
 */
#pragma once
// Stand-in for GameAnalytics: records each call under "gameanalytics".

#include "services/analytics/call_log.h"
#include "services/analytics/game_analytics.h"

namespace services {

class SimulatedGameAnalytics final : public GameAnalytics {
  public:
    explicit SimulatedGameAnalytics(CallLog& log) : log_(log) {}

    void Initialize() override;
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, float value) override;
    void SetCustomDimension01(const std::string& dimension) override;
    void SetCustomDimension02(const std::string& dimension) override;
    void SubscribeAdMobImpressions(const std::string& adUnitId) override;

  private:
    // Not owned: the log must outlive this object, as every method writes to it.
    CallLog& log_;
};

}  // namespace services
