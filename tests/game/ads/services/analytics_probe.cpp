/*
 * Keeps one simulated analytics backend for the running test and turns what it recorded into plain
 * strings. Install must run before the game reports anything a test wants to read; without it
 * CustomEvents returns an empty list.
 */
#include "analytics_probe.h"

#include <memory>

#include "services/analytics/call_args.h"
#include "services/analytics/simulated_analytics.h"

namespace analytics_probe {
namespace {
std::shared_ptr<services::SimulatedAnalytics>& Current() {
    static std::shared_ptr<services::SimulatedAnalytics> current;
    return current;
}
}  // namespace

void Install() {
    Current() = std::make_shared<services::SimulatedAnalytics>();
    services::AnalyticsServices::SetCurrent(Current());
}

void Uninstall() {
    if (Current()) Current()->WaitIdle();
    services::AnalyticsServices::ResetCurrent();
    Current().reset();
}

std::vector<std::string> CustomEvents() {
    std::vector<std::string> out;
    if (!Current()) return out;
    for (const auto& call : Current()->calls().Calls("appmetrica"))
        if (call.call == "ReportEvent") out.push_back(call.args);
    return out;
}

std::string Extras(const std::string& json) {
    return services::CallArgs().Text("name", "Extras").Text("json", json).Json();
}

}  // namespace analytics_probe
