#pragma once
// "TestAds": the ad test bench, outside the game's scene chain. One button per ad operation
// ("ShowInterstitial", "ShowRewarded", "BannerShow", "BannerHide", "BannerDestroy",
// "MrecShow", "MrecHide", "MrecDestroy", "ShowPrivacyPolicy", "ReloadScene"), the reward
// counter "RewardCounter", the full-screen veil ("RewardAdLoading" with "rewardLoadingPanel"
// and "rotatingCircle") and the hidden log switch "MonetizationDebugger" in the bottom-right
// corner. Opened on its own, it starts the ad package the way the splash would: it creates
// the "AdsManager" object with its adapters and helpers and starts the networks.
//
// The buttons keep clear of where the ads go: the bottom banner's strip, the medium
// rectangle's bottom-left corner and the log switch's corner.

#include "engine/scene.h"

inline constexpr const char* kTestAdsSceneName = "TestAds";

void BuildTestAdsScene(engine::Scene& scene);
