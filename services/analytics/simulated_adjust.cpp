/*
 * Records each Adjust call as one CallLog entry, turning the argument struct into JSON with the
 * keys in a fixed order. The object keeps no state of its own beyond the reference to the log.
 */
#include "services/analytics/simulated_adjust.h"

#include "services/analytics/call_args.h"

namespace services {
namespace {
// Also names the file, adjust.jsonl, and is the filter to pass to CallLog::Calls.
constexpr const char* kService = "adjust";
}

void SimulatedAdjust::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    log_.Record(kService, "TrackAdRevenue",
                CallArgs()
                    .Text("source", revenue.source)
                    .Number("revenue", revenue.revenue)
                    .Text("currency", revenue.currency)
                    .OptionalText("adRevenueNetwork", revenue.adRevenueNetwork)
                    .OptionalText("adRevenueUnit", revenue.adRevenueUnit)
                    .Json());
}

void SimulatedAdjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    CallArgs args;
    // This tests whether a value is present, not whether it is true: a flag set to false takes the
    // first branch. Both branches add isEnabled before granularOptions, which keeps the argument
    // order.
    if (sharing.isEnabled)
        args.Flag("isEnabled", *sharing.isEnabled);
    else
        args.OptionalText("isEnabled", std::nullopt);
    std::vector<CallArgs> options;
    for (const auto& o : sharing.granularOptions)
        options.push_back(CallArgs()
                              .Text("partnerName", o.partnerName)
                              .Text("key", o.key)
                              .Text("value", o.value));
    log_.Record(kService, "TrackThirdPartySharing", args.List("granularOptions", options).Json());
}

}  // namespace services
