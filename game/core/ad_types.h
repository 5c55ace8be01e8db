#pragma once
// The ad vocabulary shared by the scenes, the ad manager, its network adapters and the
// analytics reports. The numeric values are part of that contract (analytics reports and
// remote settings carry them), so never reorder.

#include <string>

enum class AdScreenPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

// The banner width of AdsManager::RepositionBanner: the full screen, or 320 dp.
enum class BannerWidth { Full = 0, Half = 1 };

enum class AdFormat {
    Banner = 0,
    MREC = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    NativeAd = 5,
    RewardedInt = 6
};

enum class AdNetwork { Admob = 0, Applovin = 1, ironSource = 2 };

// The value's name as written into analytics text. A value outside the enumeration (a
// corrupt remote setting, say) is written as its number.
inline std::string AdScreenPositionName(AdScreenPosition value) {
    switch (value) {
        case AdScreenPosition::Top:
            return "Top";
        case AdScreenPosition::Bottom:
            return "Bottom";
        case AdScreenPosition::TopLeft:
            return "TopLeft";
        case AdScreenPosition::TopRight:
            return "TopRight";
        case AdScreenPosition::BottomLeft:
            return "BottomLeft";
        case AdScreenPosition::BottomRight:
            return "BottomRight";
        case AdScreenPosition::Center:
            return "Center";
    }
    return std::to_string(static_cast<int>(value));
}

inline std::string BannerWidthName(BannerWidth value) {
    switch (value) {
        case BannerWidth::Full:
            return "Full";
        case BannerWidth::Half:
            return "Half";
    }
    return std::to_string(static_cast<int>(value));
}

inline std::string AdFormatName(AdFormat value) {
    switch (value) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MREC:
            return "MREC";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "AppOpen";
        case AdFormat::NativeAd:
            return "NativeAd";
        case AdFormat::RewardedInt:
            return "RewardedInt";
    }
    return std::to_string(static_cast<int>(value));
}

inline std::string AdNetworkName(AdNetwork value) {
    switch (value) {
        case AdNetwork::Admob:
            return "Admob";
        case AdNetwork::Applovin:
            return "Applovin";
        case AdNetwork::ironSource:
            return "ironSource";
    }
    return std::to_string(static_cast<int>(value));
}
