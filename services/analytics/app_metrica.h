#pragma once
// The AppMetrica calls the game makes: named events (with a JSON text or one key/value
// parameter) and ad revenue.

#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };

inline std::string_view AppMetricaAdTypeName(AppMetricaAdType type) {
    switch (type) {
        case AppMetricaAdType::Native:
            return "Native";
        case AppMetricaAdType::Banner:
            return "Banner";
        case AppMetricaAdType::Rewarded:
            return "Rewarded";
        case AppMetricaAdType::Interstitial:
            return "Interstitial";
        case AppMetricaAdType::Mrec:
            return "Mrec";
        case AppMetricaAdType::Other:
            return "Other";
    }
    return "Other";
}

// Every member has an initializer, so callers may name only the fields they set.
struct AppMetricaAdRevenue {
    double adRevenue = 0;
    std::string currency{};
    AppMetricaAdType adType = AppMetricaAdType::Other;
    std::string adNetwork{};
    std::string adUnitId{};
    std::optional<std::string> adPlacementName{};
};

class AppMetrica {
  public:
    virtual ~AppMetrica() = default;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& key,
                             const std::string& value) = 0;
    virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
};

}  // namespace services
