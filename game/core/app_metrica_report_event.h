#pragma once
// Progress reports: where the child is in the scene chain and what they pressed. Every
// progress event of the game goes through SendEvent_Status, e.g.
// SendEvent_Status("User", "Building-Level3-Fueling", "Completed").

#include <string>

class AppMetricaReportEvent {
  public:
    // AppMetrica gets event SelectionName with LevelName = levelstatus; GameAnalytics gets
    // the design event "SelectionName:LevelName:levelstatus".
    static void SendEvent_Status(const std::string& SelectionName, const std::string& LevelName,
                                 const std::string& levelstatus);

    // Only writes "Event: <myevent>" to the console.
    static void ReportEvent(const std::string& myevent);
};
