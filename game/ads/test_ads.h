#pragma once
// The controller of the ad test scene: one operation per button, each asking the ad service
// for one thing, and a counter of the rewards earned, so a tester can watch every ad
// format come and go.

#include "engine/component.h"
#include "engine/ui_graphic.h"

class TestAds : public engine::Component {
  public:
    static constexpr const char* kInterstitialPlacement = "TestAds";
    static constexpr const char* kRewardedPlacement = "TestAds_Count";

    engine::Ref<engine::Text> RewardCounter;
    int rewardCount = 0;
    bool flag = false;  // the many-finger gesture has been seen

    void Start() override;
    void Update() override;

    void ShowInterstitial();
    void ShowRewarded();
    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ShowPrivacyPolicy();
    void ReloadScene();

  private:
    void AddReward();
};
