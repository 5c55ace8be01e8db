#pragma once
// The remotely tuned switches of the ad package. The record travels as one JSON object (on
// the wire and under the persistent key "RemoteValues"); parsing fills only the keys the
// text carries, so a key missing from a remote text becomes false, 0 or no string rather
// than the default below. The stored text always carries every key.

#include <optional>
#include <string>
#include <string_view>

struct AdsRemoteSettings {
    bool SetAppOpenPriorityOnAdmob = true;
    bool SetBannerPriorityOnAdmob = false;
    bool EnableCollapsible = false;
    bool HideNativeAd = true;
    bool ShowInternetPanel = false;
    bool ShowMediationOn2GB = true;
    int NextInterstitialDelay = 30;
    float IdleScreenADThreshold = 30;
    std::optional<std::string> Notification_Title_01 = "Build your own city from scratch";
    std::optional<std::string> Notification_Title_02 = "Learn about construction and engineering";
    std::optional<std::string> Notification_Text_01 = "Fun and educational for kids of all ages";
    std::optional<std::string> Notification_Text_02 = "Design your own vehicles and characters";
    bool ShowInGameBottomAd = false;
    bool ShowAdFromPreviewBtn = false;
    bool ShowAdFromBattleBtn = false;
    bool isIntOnForground = true;
    bool ShowHomeAndNextAds = true;
    bool IdleScreenAdsAllow = true;
    int InGameAdTextTimer = 3;
    bool OffBigBanner = true;

    bool operator==(const AdsRemoteSettings&) const = default;

    // Every key, in field order; a missing string is written as null.
    std::string ToJson() const;
    // Keys absent from `text` (or of the wrong type) get their type's zero value. Text that
    // is no JSON object gives nothing; both troubles are written to the console once.
    static std::optional<AdsRemoteSettings> FromJson(std::string_view text);
    // Every field at its type's zero value: what an empty object parses to.
    static AdsRemoteSettings Zero();

    // The record in use. The first read of a run loads it from "RemoteValues" (storing the
    // defaults when there is none, or when the stored text is unusable). Main thread.
    static const AdsRemoteSettings& InUse();
    // Puts `record` in use and stores it under "RemoteValues". Main thread.
    static void Replace(const AdsRemoteSettings& record);
    // Back to the state at the start of a run: the next read loads from storage again.
    static void ResetRunState();
};
