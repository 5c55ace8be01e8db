/*
 * Makes one set of simulated analytics services current for a test and turns the calls it has
 * recorded into text lines.
 */
#include "tests/game/ads/scene/analytics_files.h"

#include <memory>

#include "services/analytics/simulated_analytics.h"

namespace ads_scene_analytics {

namespace {
std::shared_ptr<services::SimulatedAnalytics>& Installed() {
    static std::shared_ptr<services::SimulatedAnalytics> current;
    return current;
}
}  // namespace

void Install(const std::filesystem::path& folder) {
    Installed() = std::make_shared<services::SimulatedAnalytics>(folder);
    services::AnalyticsServices::SetCurrent(Installed());
}

void Uninstall() {
    // Pending work ends before the services are replaced and released; with no set installed there
    // is nothing to wait for.
    if (Installed()) Installed()->WaitIdle();
    services::AnalyticsServices::ResetCurrent();
    Installed().reset();
}

std::vector<std::string> Calls() {
    std::vector<std::string> out;
    if (!Installed()) return out;
    // Waits first, so that calls still on their way are in the list too.
    Installed()->WaitIdle();
    for (const auto& c : Installed()->calls().Calls())
        out.push_back(c.service + " " + c.call + " " + c.args);
    return out;
}

}  // namespace ads_scene_analytics
