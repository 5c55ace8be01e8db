#pragma once
// The ad package's settings of the build: ad-unit ids, the AppLovin MAX SDK key, the
// privacy-policy and store addresses, the ping host. They live in ads_settings.json beside
// this file (shipped with the game), so a build can change them without touching code.

#include <filesystem>
#include <string>

struct AdsBuildSettings {
    // AdMob ad-unit ids, one per format.
    std::string BannerID;
    std::string MrecID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string AppOpenID;
    // AppLovin MAX SDK key and ad-unit ids.
    std::string MaxSDKKey;
    std::string MaxBanner;
    std::string MaxInterstitial;
    std::string MaxRewarded;
    std::string MaxAppopen;
    std::string PrivacyPolicy;  // web address; empty shows "PrivacyPolicy is missing!"
    std::string TestDeviceID;   // the device that gets test ads and debug consent
    std::string PingHost = "8.8.8.8";
    std::string MoreGames;                                // the store's developer page
    std::string GameStorePage;                            // this game's own store page
    std::string StoreAppPrefix = "market://details?id=";  // + an application id
    std::string TermsOfUse;                               // web address of the terms of use

    bool operator==(const AdsBuildSettings&) const = default;
};

inline constexpr const char* kAdsSettingsPathVariable = "BRICKLANE_ADS_SETTINGS";
// The shipped ad settings of this checkout.
inline constexpr const char* kShippedAdsSettingsPath =
    BRICKLANE_SOURCE_ROOT "/game/ads/ads_settings.json";

// The BRICKLANE_ADS_SETTINGS environment variable when set, else `fallback`.
std::filesystem::path ResolveAdsSettingsPath(const std::filesystem::path& fallback);

// Reads the settings file. A missing or malformed file gives the defaults above; keys that
// are missing or not text keep their default. Each such trouble is one console warning.
AdsBuildSettings LoadAdsBuildSettings(const std::filesystem::path& path);
