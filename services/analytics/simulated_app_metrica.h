#pragma once
// Stand-in for AppMetrica: records each call under "appmetrica".

#include "services/analytics/app_metrica.h"
#include "services/analytics/call_log.h"

namespace services {

class SimulatedAppMetrica final : public AppMetrica {
  public:
    explicit SimulatedAppMetrica(CallLog& log) : log_(log) {}

    void ReportEvent(const std::string& name, const std::string& json) override;
    void ReportEvent(const std::string& name, const std::string& key,
                     const std::string& value) override;
    void ReportAdRevenue(const AppMetricaAdRevenue& revenue) override;

  private:
    // Not owned: the log must outlive this object.
    CallLog& log_;
};

}  // namespace services
