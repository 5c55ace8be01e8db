#include "game/core/app_metrica_report_event.h"

#include <exception>

#include "engine/log.h"
#include "services/analytics/analytics_services.h"

namespace {
constexpr const char* kContext = "AppMetricaReportEvent";

// An analytics outage must never stop the child's play.
template <class Call>
void Guarded(Call&& call) {
    try {
        call(*services::AnalyticsServices::Current());
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what(), kContext);
    }
}
}  // namespace

void AppMetricaReportEvent::SendEvent_Status(const std::string& SelectionName,
                                             const std::string& LevelName,
                                             const std::string& levelstatus) {
    Guarded([&](services::AnalyticsServices& s) {
        s.appMetrica().ReportEvent(SelectionName, LevelName, levelstatus);
    });
    Guarded([&](services::AnalyticsServices& s) {
        s.gameAnalytics().NewDesignEvent(SelectionName + ":" + LevelName + ":" + levelstatus);
    });
}

void AppMetricaReportEvent::ReportEvent(const std::string& myevent) {
    engine::Debug::Log("Event: " + myevent, kContext);
}
