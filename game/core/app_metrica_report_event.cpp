/*
 * Sends each progress step to AppMetrica and GameAnalytics through separate guarded calls, so a
 * failure in one does not cost the other its report.
 */
#include "game/core/app_metrica_report_event.h"

#include <exception>
#include <utility>

#include "engine/log.h"
#include "game/core/analytics_guard.h"
#include "services/analytics/analytics_services.h"

namespace {
constexpr const char* kContext = "AppMetricaReportEvent";

template <class Call>
void Guarded(Call&& call) {
    GuardedAnalyticsCall(kContext, std::forward<Call>(call));
}
}  // namespace

void AppMetricaReportEvent::SendEvent_Status(const std::string& SelectionName,
                                             const std::string& LevelName,
                                             const std::string& levelstatus) {
    Guarded([&](services::AnalyticsServices& s) {
        s.appMetrica().ReportEvent(SelectionName, LevelName, levelstatus);
    });
    // GameAnalytics takes one colon-separated id instead of three arguments, as in
    // "User:Building-Level3-Fueling:Completed", so a colon inside a part would add a level to the
    // id.
    Guarded([&](services::AnalyticsServices& s) {
        s.gameAnalytics().NewDesignEvent(SelectionName + ":" + LevelName + ":" + levelstatus);
    });
}

void AppMetricaReportEvent::ReportEvent(const std::string& myevent) {
    engine::Debug::Log("Event: " + myevent, kContext);
}
