/*
 * Fills a settings object with ad-unit ids and other texts from a JSON file. The path comes from
 * an environment variable or the caller's fallback, and the loader walks one key table to copy the
 * values. A missing file, malformed JSON or an unusable entry costs a warning and leaves the
 * defaults standing.
 */
#include "game/ads/ads_build_settings.h"

#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/file_io.h"
#include "engine/log.h"

namespace {

constexpr const char* kContext = "AdsBuildSettings";

using Text = std::string AdsBuildSettings::*;
// Pairs each JSON key with the member it fills; a new text setting needs an entry here and the
// array size raised with it.
const std::array<std::pair<const char*, Text>, 17> kKeys = {{
    {"BannerID", &AdsBuildSettings::BannerID},
    {"MrecID", &AdsBuildSettings::MrecID},
    {"InterstitialID", &AdsBuildSettings::InterstitialID},
    {"RewardedID", &AdsBuildSettings::RewardedID},
    {"AppOpenID", &AdsBuildSettings::AppOpenID},
    {"MaxSDKKey", &AdsBuildSettings::MaxSDKKey},
    {"MaxBanner", &AdsBuildSettings::MaxBanner},
    {"MaxInterstitial", &AdsBuildSettings::MaxInterstitial},
    {"MaxRewarded", &AdsBuildSettings::MaxRewarded},
    {"MaxAppopen", &AdsBuildSettings::MaxAppopen},
    {"PrivacyPolicy", &AdsBuildSettings::PrivacyPolicy},
    {"TestDeviceID", &AdsBuildSettings::TestDeviceID},
    {"PingHost", &AdsBuildSettings::PingHost},
    {"MoreGames", &AdsBuildSettings::MoreGames},
    {"GameStorePage", &AdsBuildSettings::GameStorePage},
    {"StoreAppPrefix", &AdsBuildSettings::StoreAppPrefix},
    {"TermsOfUse", &AdsBuildSettings::TermsOfUse},
}};

}  // namespace

std::filesystem::path ResolveAdsSettingsPath(const std::filesystem::path& fallback) {
    const char* fromEnvironment = std::getenv(kAdsSettingsPathVariable);
    // A variable that is set but empty counts as unset.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return fallback;
}

AdsBuildSettings LoadAdsBuildSettings(const std::filesystem::path& path) {
    AdsBuildSettings settings;
    auto text = engine::ReadFile(path);
    if (!text) {
        engine::Debug::LogWarning(
            "ad settings file " + path.string() + " not found; ads run without ad-unit ids",
            kContext);
        return settings;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next check catches it together with valid JSON of another kind, such as an array.
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        engine::Debug::LogWarning("ad settings file " + path.string() +
                                      " is not a JSON object; ads run without ad-unit ids",
                                  kContext);
        return settings;
    }
    std::string unusable;
    for (const auto& [key, member] : kKeys) {
        auto it = parsed.find(key);
        // An empty string is still text: it replaces the default without a warning.
        if (it != parsed.end() && it->is_string()) {
            settings.*member = it->get<std::string>();
        } else {
            // With BannerID absent and MoreGames a number, this builds "BannerID, MoreGames".
            unusable += (unusable.empty() ? "" : ", ") + std::string(key);
        }
    }
    if (!unusable.empty())
        engine::Debug::LogWarning("ad settings file " + path.string() +
                                      " lacks text for: " + unusable + "; defaults used",
                                  kContext);
    return settings;
}
