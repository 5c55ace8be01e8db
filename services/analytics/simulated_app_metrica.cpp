/*
 * Records each AppMetrica call as one CallLog entry, with the arguments as JSON in a fixed key
 * order.
 */
#include "services/analytics/simulated_app_metrica.h"

#include "services/analytics/call_args.h"

namespace services {
namespace {
constexpr const char* kService = "appmetrica";
}

// The caller's JSON is recorded as one text argument, not as a nested object.
void SimulatedAppMetrica::ReportEvent(const std::string& name, const std::string& json) {
    log_.Record(kService, "ReportEvent", CallArgs().Text("name", name).Text("json", json).Json());
}

// Shares the call name ReportEvent with the overload above; a "parameters" key instead of "json"
// tells the records apart. Key "level" with value "3" becomes a single level entry inside
// parameters.
void SimulatedAppMetrica::ReportEvent(const std::string& name, const std::string& key,
                                      const std::string& value) {
    log_.Record(
        kService, "ReportEvent",
        CallArgs().Text("name", name).Object("parameters", CallArgs().Text(key, value)).Json());
}

void SimulatedAppMetrica::ReportAdRevenue(const AppMetricaAdRevenue& revenue) {
    log_.Record(kService, "ReportAdRevenue",
                CallArgs()
                    .Number("adRevenue", revenue.adRevenue)
                    .Text("currency", revenue.currency)
                    .Text("adType", AppMetricaAdTypeName(revenue.adType))
                    .Text("adNetwork", revenue.adNetwork)
                    .Text("adUnitId", revenue.adUnitId)
                    .OptionalText("adPlacementName", revenue.adPlacementName)
                    .Json());
}

}  // namespace services
