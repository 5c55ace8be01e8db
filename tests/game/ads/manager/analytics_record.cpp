/*
 * Keeps one simulated analytics backend for the running test and searches the calls recorded in
 * it. Install makes it the current service, Calls hands out its record, FirstCall and CountCalls
 * look through that record, and Uninstall waits for it to go idle before letting it go.
 */
#include "tests/game/ads/manager/analytics_record.h"

#include <memory>

#include "services/analytics/simulated_analytics.h"

namespace adstest::analytics {
namespace {

std::shared_ptr<services::SimulatedAnalytics> g_analytics;

// Service and call must be equal, but args need only appear somewhere in the recorded text, so
// empty args match any call.
bool Matches(const services::RecordedCall& c, const std::string& service, const std::string& call,
             const std::string& args) {
    return c.service == service && c.call == call && c.args.find(args) != std::string::npos;
}

}  // namespace

void Install() {
    g_analytics = std::make_shared<services::SimulatedAnalytics>();
    services::AnalyticsServices::SetCurrent(g_analytics);
}

void Uninstall() {
    if (g_analytics) g_analytics->WaitIdle();
    services::AnalyticsServices::ResetCurrent();
    g_analytics.reset();
}

std::vector<services::RecordedCall> Calls() {
    // With nothing installed the record is empty, so FirstCall gives -1 and CountCalls 0.
    return g_analytics ? g_analytics->calls().Calls() : std::vector<services::RecordedCall>{};
}

int FirstCall(const std::string& service, const std::string& call, const std::string& args) {
    const auto calls = Calls();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (Matches(calls[i], service, call, args)) return static_cast<int>(i);
    return -1;
}

int CountCalls(const std::string& service, const std::string& call, const std::string& args) {
    int n = 0;
    for (const auto& c : Calls()) n += Matches(c, service, call, args);
    return n;
}

}  // namespace adstest::analytics
