#include "game/ads/test_ads.h"

#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"

using namespace engine;

namespace {

// The manager lives in the first scene; a test scene opened without it says so once per
// press instead of failing inside the engine.
AdsManager* Ads() {
    if (AdsManager* ads = AdsManager::Instance.get()) return ads;
    Debug::LogWarning("no AdsManager in this run; the button does nothing", "TestAds");
    return nullptr;
}

}  // namespace

void TestAds::Start() {
    BannerShow();
}

void TestAds::Update() {
    // Three fingers at once: a tester holding the phone wants no app-open ad jumping in.
    if (flag || Input::touchCount() <= 2) return;
    flag = true;
    if (AdsManager* ads = Ads()) ads->SetAppOpenAutoShow(false);
}

void TestAds::ShowInterstitial() {
    if (AdsManager* ads = Ads()) ads->ShowInterstitial(kInterstitialPlacement);
}

void TestAds::ShowRewarded() {
    AdsManager* ads = Ads();
    if (!ads) return;
    // The reward may arrive after the scene was reloaded; it then belongs to no counter.
    Ref<TestAds> self(this);
    ads->ShowRewarded(
        [self] {
            if (self) self->AddReward();
        },
        kRewardedPlacement);
}

void TestAds::AddReward() {
    ++rewardCount;
    const std::string text = "Reward Count : " + std::to_string(rewardCount);
    if (RewardCounter) RewardCounter->text = text;
    engine::Debug::Log(text, "TestAds");  // so a scripted run can be read from outside
}

void TestAds::BannerShow() {
    if (AdsManager* ads = Ads()) ads->ShowBanner();
}

void TestAds::BannerHide() {
    if (AdsManager* ads = Ads()) ads->HideBanner();
}

void TestAds::BannerDestroy() {
    if (AdsManager* ads = Ads()) ads->DestroyBanner();
}

void TestAds::MrecShow() {
    if (AdsManager* ads = Ads()) ads->ShowMREC();
}

void TestAds::MrecHide() {
    if (AdsManager* ads = Ads()) ads->HideMREC();
}

void TestAds::MrecDestroy() {
    if (AdsManager* ads = Ads()) ads->DestroyMREC();
}

void TestAds::ShowPrivacyPolicy() {
    if (AdsManager* ads = Ads()) ads->VisitPrivacyPolicy();
}

void TestAds::ReloadScene() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}
