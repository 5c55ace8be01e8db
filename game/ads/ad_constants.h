#pragma once
// The ad package's persistent flags and the few device questions the consent, connectivity,
// remote-settings and ad-manager code share. Main thread only.

#include <string>

#include "game/ads/ad_types.h"

class AdConstants {
  public:
    // Persistent settings keys of the ad package.
    static constexpr const char* kRemoteValues = "RemoteValues";    // string: remote ad settings
    static constexpr const char* kPrivacyPolicy = "PrivacyPolicy";  // int: 1 once accepted
    static constexpr const char* kUseLogs = "UseLogs";              // int: 1 once switched on
    static constexpr const char* kAppVersion = "AppVersion";    // string: start-up analytics sent
    static constexpr const char* kFirstLaunch = "FirstLaunch";  // int: written on first query

    // True once the player accepted the privacy policy, on this or an earlier run.
    static bool PolicyAccepted();
    // Records the acceptance and saves the settings at once.
    static void AcceptPolicy();

    // The ad log is always on in this build; the hidden switch only records that it was used.
    static bool UseLogs() { return true; }
    // The hidden log switch: the toast "Logs Enabled", "UseLogs" = 1, saved.
    static void EnableLogs();

    // The device reports some network reachability (mobile data or local network).
    static bool InternetAvailable();

    // AdMob's published sample ad-unit id of the format (Banner and MREC share one); empty
    // for the formats AdMob has no sample for here.
    static std::string GetAdmobTestID(AdFormat format);
};
