#pragma once
// Custom, placement and ad-revenue reports of the ad and service code. Revenue goes to
// Firebase (once its dependency check has passed), Adjust and AppMetrica alike.

#include <optional>
#include <string>
#include <vector>

#include "game/core/ad_types.h"
#include "services/ad_values.h"

enum class AnalyticsType { Extras = 0, GameData = 1, Placements = 2 };

std::string AnalyticsTypeName(AnalyticsType type);

class AnalyticsManager {
  public:
    // The placement (active scene name) of the last interstitial or rewarded ad asked for;
    // written by the ad manager on the main thread.
    static std::string PlacementName;

    // Interstitial, Rewarded and RewardedInt are shown at a placement; other formats are not.
    static bool isValidPlacementName(AdFormat format);

    // AppMetrica event named after `type` with the nested JSON of `data`; nothing when empty.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
    // ["A","B","C"] -> {"A":{"B":"C"}}, ["A"] -> "A" (quoted). Elements are used as they
    // are, without escaping: they are the game's own fixed words.
    static std::string GetJsonFromParams(const std::vector<std::string>& data);

    static void ReportPlacementEvent(AdNetwork network, AdFormat format);

    static void ReportRevenue_Admob(const std::optional<services::AdValue>& admobAd,
                                    AdFormat format, const std::string& adUnit);
    static void ReportRevenue_Applovin(const std::optional<services::MaxAdInfo>& maxAd,
                                       AdFormat format);

    // The device memory as reported at the first start of a new version: whole gigabytes
    // rounded up, 0..8, as "{0}GB" (3.5 -> "4GB").
    static std::string GetRamText(float ramGigabytes);
    // GameAnalytics design event "Extras:Ram:<ramText>".
    static void ReportRamDesignEvent(const std::string& ramText);
    // GameAnalytics custom dimensions 01 and 02.
    static void SetCustomDimensions(const std::string& dimension01, const std::string& dimension02);

    // Back to the state at the start of a run.
    static void ResetRunState();
};
