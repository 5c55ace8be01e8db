#pragma once
// The GameAnalytics calls the game makes: start-up, design events, the two custom
// dimensions, and hooking an AdMob ad unit into impression-level revenue tracking.

#include <string>

namespace services {

class GameAnalytics {
  public:
    virtual ~GameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    virtual void SetCustomDimension02(const std::string& dimension) = 0;
    virtual void SubscribeAdMobImpressions(const std::string& adUnitId) = 0;
};

}  // namespace services
