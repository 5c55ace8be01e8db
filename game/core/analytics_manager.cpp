/*
 * Turns ad impressions, placements and device facts into the formats of Firebase, Adjust,
 * AppMetrica and GameAnalytics. The revenue methods work out the amount once and then hand it to
 * the services one after another, each in its own guarded call, so a failure in one does not keep
 * the next from its report. PlacementName is the shared state: it is read at the moment of
 * reporting, not stored with the ad, so it has to be set before the report that should carry it.
 */
#include "game/core/analytics_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/log.h"
#include "game/core/analytics_guard.h"
#include "game/core/firebase_manager.h"
#include "services/analytics/analytics_services.h"

std::string AnalyticsManager::PlacementName = "none";

namespace {
constexpr const char* kContext = "AnalyticsManager";

// Adds this class's console context to the shared guard. Use one call per service: whatever
// follows a throw inside the same lambda is skipped.
template <class Call>
void Guarded(Call&& call) {
    GuardedAnalyticsCall(kContext, std::forward<Call>(call));
}

// AppOpen is reported as Other and RewardedInt as Interstitial. A value outside the enumeration
// matches no case and also ends as Other.
services::AppMetricaAdType AppMetricaAdType(AdFormat format) {
    using T = services::AppMetricaAdType;
    switch (format) {
        case AdFormat::Banner:
            return T::Banner;
        case AdFormat::MREC:
            return T::Mrec;
        case AdFormat::Interstitial:
            return T::Interstitial;
        case AdFormat::Rewarded:
            return T::Rewarded;
        case AdFormat::AppOpen:
            return T::Other;
        case AdFormat::NativeAd:
            return T::Native;
        case AdFormat::RewardedInt:
            return T::Interstitial;
    }
    return T::Other;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives no placement for formats such as Banner, so a stale PlacementName is not attached to them.
// Otherwise the name is lowercased, "Level3" becoming "level3", while ReportPlacementEvent sends
// it unchanged.
std::optional<std::string> RevenuePlacement(AdFormat format) {
    if (!AnalyticsManager::isValidPlacementName(format)) return std::nullopt;
    return ToLower(AnalyticsManager::PlacementName);
}

// AdMob pays in micro-units. The amount is reported with single precision, the same number
// to all three services, so their revenue totals agree with each other.
double AdmobValue(std::int64_t valueMicros) {
    // volatile: each step is rounded to a 32-bit float even where the compiler would
    // otherwise keep extra precision.
    volatile float micros = static_cast<float>(valueMicros);
    // For example, 2,500,000 micros become 2.5. A float holds whole numbers exactly only up to
    // 16,777,216, so 16,777,217 micros are already rounded to that before the division.
    volatile float units = micros / 1e6f;
    return units;
}

}  // namespace

std::string AnalyticsTypeName(AnalyticsType type) {
    switch (type) {
        case AnalyticsType::Extras:
            return "Extras";
        case AnalyticsType::GameData:
            return "GameData";
        case AnalyticsType::Placements:
            return "Placements";
    }
    return std::to_string(static_cast<int>(type));
}

bool AnalyticsManager::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::RewardedInt;
}

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    if (data.empty()) return;
    const std::string json = GetJsonFromParams(data);
    Guarded([&](services::AnalyticsServices& s) {
        s.appMetrica().ReportEvent(AnalyticsTypeName(type), json);
    });
}

// Opens one object per element except the last, writes the last as a string, then closes as many
// braces as were opened. ["Ram","4GB"] opens one, giving {"Ram":"4GB"}. The empty check also keeps
// back() and size() - 1 valid.
std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
    if (data.empty()) return {};
    std::string json;
    for (std::size_t i = 0; i + 1 < data.size(); ++i) json += "{\"" + data[i] + "\":";
    json += "\"" + data.back() + "\"";
    json.append(data.size() - 1, '}');
    return json;
}

// Formats shown at a placement are paired with PlacementName, and the network is then left out:
// {"Interstitial" : "Level3"}. Other formats are paired with the network: {"Banner":"Applovin"}.
void AnalyticsManager::ReportPlacementEvent(AdNetwork network, AdFormat format) {
    const std::string json =
        isValidPlacementName(format)
            ? "{\"" + AdFormatName(format) + "\" : \"" + PlacementName + "\"}"
            : "{\"" + AdFormatName(format) + "\":\"" + AdNetworkName(network) + "\"}";
    Guarded(
        [&](services::AnalyticsServices& s) { s.appMetrica().ReportEvent("Placements", json); });
}

void AnalyticsManager::ReportRevenue_Admob(const std::optional<services::AdValue>& admobAd,
                                           AdFormat format, const std::string& adUnit) {
    if (!admobAd) return;
    const double value = AdmobValue(admobAd->valueMicros);
    const std::string formatName = AdFormatName(format);
    // Only Firebase waits for its initialization; until then its event is dropped, not queued,
    // while Adjust and AppMetrica still get theirs.
    if (FirebaseManager::hasInitialized) {
        Guarded([&](services::AnalyticsServices& s) {
            s.firebase().LogEvent("ad_impression", {{"ad_platform", "Admob"},
                                                    {"ad_source", "Admob_Native"},
                                                    {"ad_unit_name", formatName + "_" + adUnit},
                                                    {"ad_format", "Admob_" + formatName},
                                                    {"value", value},
                                                    {"currency", admobAd->currencyCode}});
        });
    }
    Guarded([&](services::AnalyticsServices& s) {
        s.adjust().TrackAdRevenue({.source = "admob_sdk", .revenue = value, .currency = "USD"});
    });
    Guarded([&](services::AnalyticsServices& s) {
        s.appMetrica().ReportAdRevenue({.adRevenue = value,
                                        .currency = "USD",
                                        .adType = AppMetricaAdType(format),
                                        .adNetwork = "Admob_Native",
                                        .adUnitId = adUnit,
                                        .adPlacementName = RevenuePlacement(format)});
    });
}

void AnalyticsManager::ReportRevenue_Applovin(const std::optional<services::MaxAdInfo>& maxAd,
                                              AdFormat format) {
    if (!maxAd) return;
    // Taken as it is, with no division, unlike AdMob's micro-units.
    const double value = maxAd->revenue;
    // Firebase and Adjust get this name with the format in front, such as "Rewarded_" and the
    // unit; AppMetrica gets the bare identifier, since it receives the format separately as
    // adType.
    const std::string unitName = AdFormatName(format) + "_" + maxAd->adUnitIdentifier;
    if (FirebaseManager::hasInitialized) {
        Guarded([&](services::AnalyticsServices& s) {
            s.firebase().LogEvent("ad_impression",
                                  {{"ad_platform", "AppLovin"},
                                   {"ad_source", maxAd->networkName},
                                   {"ad_unit_name", unitName},
                                   {"ad_format", "Applovin_" + AdFormatName(format)},
                                   {"value", value},
                                   {"currency", "USD"}});
        });
    }
    Guarded([&](services::AnalyticsServices& s) {
        s.adjust().TrackAdRevenue({.source = "applovin_max_sdk",
                                   .revenue = value,
                                   .currency = "USD",
                                   .adRevenueNetwork = maxAd->networkName,
                                   .adRevenueUnit = unitName});
    });
    Guarded([&](services::AnalyticsServices& s) {
        s.appMetrica().ReportAdRevenue({.adRevenue = value,
                                        .currency = "USD",
                                        .adType = AppMetricaAdType(format),
                                        .adNetwork = maxAd->networkName,
                                        .adUnitId = maxAd->adUnitIdentifier,
                                        .adPlacementName = RevenuePlacement(format)});
    });
}

std::string AnalyticsManager::GetRamText(float ramGigabytes) {
    float whole = std::ceil(ramGigabytes);
    // Written as a negation because every comparison with NaN is false. Both limits are applied
    // before the cast to int, which is undefined for NaN or values out of range: -1 gives "0GB"
    // and 11.2 gives "8GB".
    if (!(whole > 0)) whole = 0;  // NaN too
    if (whole > 8) whole = 8;
    return std::to_string(static_cast<int>(whole)) + "GB";
}

void AnalyticsManager::ReportRamDesignEvent(const std::string& ramText) {
    const std::string eventId = AnalyticsTypeName(AnalyticsType::Extras) + ":Ram:" + ramText;
    Guarded([&](services::AnalyticsServices& s) { s.gameAnalytics().NewDesignEvent(eventId); });
}

void AnalyticsManager::SetCustomDimensions(const std::string& dimension01,
                                           const std::string& dimension02) {
    // Both dimensions share one guard, so if setting the first throws, the second is not set.
    Guarded([&](services::AnalyticsServices& s) {
        s.gameAnalytics().SetCustomDimension01(dimension01);
        s.gameAnalytics().SetCustomDimension02(dimension02);
    });
}

void AnalyticsManager::ResetRunState() {
    PlacementName = "none";
}
