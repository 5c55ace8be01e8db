#include "services/analytics/analytics_services.h"

#include <mutex>
#include <utility>

#include "services/analytics/simulated_analytics.h"

namespace services {
namespace {

std::mutex g_mutex;
std::shared_ptr<AnalyticsServices> g_current;

std::shared_ptr<AnalyticsServices> Silent() {
    static const std::shared_ptr<AnalyticsServices> silent = [] {
        auto s = std::make_shared<SimulatedAnalytics>(std::filesystem::path{}, false);
        s->firebase().SetDependencyStatus(std::nullopt);  // no threads behind anyone's back
        return s;
    }();
    return silent;
}

}  // namespace

std::shared_ptr<AnalyticsServices> AnalyticsServices::Current() {
    {
        std::lock_guard lock(g_mutex);
        if (g_current) return g_current;
    }
    return Silent();
}

void AnalyticsServices::SetCurrent(std::shared_ptr<AnalyticsServices> services) {
    std::shared_ptr<AnalyticsServices> previous;
    std::lock_guard lock(g_mutex);
    previous = std::exchange(g_current, std::move(services));
    // `previous` may be the last owner; it is released after the lock (declared first).
}

void AnalyticsServices::ResetCurrent() {
    SetCurrent(nullptr);
}

}  // namespace services
