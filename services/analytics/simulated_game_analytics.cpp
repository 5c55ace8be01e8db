/*
 * Records each GameAnalytics call as one CallLog entry under a shared service name. No order of
 * calls is enforced: events are recorded whether or not Initialize came first.
 */
#include "services/analytics/simulated_game_analytics.h"

#include "services/analytics/call_args.h"

namespace services {
namespace {
constexpr const char* kService = "gameanalytics";
}

void SimulatedGameAnalytics::Initialize() {
    // RecordedCall::Line inserts args unquoted, so a call without arguments needs an empty object
    // to keep the line valid JSON.
    log_.Record(kService, "Initialize", "{}");
}

void SimulatedGameAnalytics::NewDesignEvent(const std::string& eventId) {
    log_.Record(kService, "NewDesignEvent", CallArgs().Text("eventId", eventId).Json());
}

// Recorded under the same call name as the overload without a value; the "value" key is what tells
// them apart.
void SimulatedGameAnalytics::NewDesignEvent(const std::string& eventId, float value) {
    log_.Record(kService, "NewDesignEvent",
                CallArgs().Text("eventId", eventId).Number("value", value).Json());
}

void SimulatedGameAnalytics::SetCustomDimension01(const std::string& dimension) {
    log_.Record(kService, "SetCustomDimension01", CallArgs().Text("dimension", dimension).Json());
}

void SimulatedGameAnalytics::SetCustomDimension02(const std::string& dimension) {
    log_.Record(kService, "SetCustomDimension02", CallArgs().Text("dimension", dimension).Json());
}

void SimulatedGameAnalytics::SubscribeAdMobImpressions(const std::string& adUnitId) {
    log_.Record(kService, "SubscribeAdMobImpressions",
                CallArgs().Text("adUnitId", adUnitId).Json());
}

}  // namespace services
