#pragma once
// Stand-in for Adjust: records each call under "adjust".

#include "services/analytics/adjust.h"
#include "services/analytics/call_log.h"

namespace services {

class SimulatedAdjust final : public Adjust {
  public:
    explicit SimulatedAdjust(CallLog& log) : log_(log) {}

    void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
    void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) override;

  private:
    CallLog& log_;
};

}  // namespace services
