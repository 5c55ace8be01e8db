#pragma once
// The Adjust attribution calls the game makes: ad revenue, and the consent record for
// third-party data sharing.

#include <optional>
#include <string>
#include <vector>

namespace services {

// Every member has an initializer, so callers may name only the fields they set.
struct AdjustAdRevenue {
    std::string source{};
    double revenue = 0;
    std::string currency{};
    std::optional<std::string> adRevenueNetwork{};
    std::optional<std::string> adRevenueUnit{};
};

struct AdjustGranularOption {
    std::string partnerName{};
    std::string key{};
    std::string value{};
};

struct AdjustThirdPartySharing {
    std::optional<bool> isEnabled{};  // absent: leave sharing's on/off state as it is
    std::vector<AdjustGranularOption> granularOptions{};
};

class Adjust {
  public:
    virtual ~Adjust() = default;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;
};

}  // namespace services
