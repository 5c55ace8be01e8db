// The network adapters on their own: each tells what happens to the side it was handed when
// it started, with no ad manager anywhere in the run.
#include <string>
#include <vector>

#include "tests/game/ads/manager/ads_manager_fixture.h"

namespace adstest {
namespace {

// Writes down every report, in order; answers with plain settings.
class RecordingEvents : public AdNetworkEvents {
  public:
    AdsManagerSettings settings;
    bool mrecWanted = false;
    std::vector<std::string> reports;

    // Hands out a reference to the member, so the ad ids a test needs have to be filled in before
    // an adapter is started with this object.
    const AdsManagerSettings& Settings() const override { return settings; }
    bool MrecWanted() const override { return mrecWanted; }
    void BannerLoaded(AdNetwork network) override { Note("BannerLoaded", network); }
    void BannerFailed(AdNetwork network) override { Note("BannerFailed", network); }
    void MrecFailed() override { reports.push_back("MrecFailed"); }
    void FullScreenAdShown() override { reports.push_back("FullScreenAdShown"); }
    void FullScreenAdHidden() override { reports.push_back("FullScreenAdHidden"); }
    void AppOpenAdHidden() override { reports.push_back("AppOpenAdHidden"); }
    void RewardEarned() override { reports.push_back("RewardEarned"); }
    void HideAllBanners() override { reports.push_back("HideAllBanners"); }
    void ResumeAllBanners() override { reports.push_back("ResumeAllBanners"); }
    std::string AdvertisingId() const override { return {}; }
    // A listener that does nothing, so app state changes leave no entry among the reports.
    AppStateHandler AppStateListener() const override {
        return [](services::AppState) {};
    }

  private:
    // Adds the network's name, as in "BannerLoaded Admob", so that a report from the wrong adapter
    // fails the comparison. Reports that come without a network are kept as the bare name.
    void Note(const char* what, AdNetwork network) {
        reports.push_back(std::string(what) + " " + AdNetworkName(network));
    }
};

// Takes the phone, the clock and the clean-up from the manager fixture but builds its own run in
// place of Start(), which would create an ad manager.
class NetworkEvents : public AdsManagerTest {
  protected:
    void StartNetworks() {
        runtime = std::make_unique<engine::Runtime>();
        platform = std::make_shared<services::Platform>(config, std::filesystem::path{});
        // The platform is made current before the adapters start, and the ad ids are set before
        // Initialize hands them the object that holds them.
        services::Platform::SetCurrent(platform);
        analytics::Install();
        ThreadDispatcher::Initialize();
        auto object = engine::GameObject::Create("Networks");
        events = object->AddComponent<RecordingEvents>();
        events->settings.BannerID = "admob-banner";
        events->settings.RewardedID = "admob-rewarded";
        events->settings.MaxRewarded = "max-rewarded";
        events->settings.MaxBanner = "max-banner";
        admob = object->AddComponent<AdNetworkAdmob>();
        applovin = object->AddComponent<AdNetworkAppLovin>();
        admob->Initialize(*events);
        applovin->Initialize(*events);
        // AppLovin's first rewarded ad is the slowest: 0.1 s for the SDK, 5 s until the request
        // and 0.5 s to load make 5.6 s, which 8 s covers. Reports from this start-up are then
        // dropped so a test sees just its own.
        Pump(8);
        events->reports.clear();
    }

    engine::Ref<RecordingEvents> events;
    engine::Ref<AdNetworkAdmob> admob;
    engine::Ref<AdNetworkAppLovin> applovin;
};

TEST_F(NetworkEvents, EachNetworkReportsToTheSideItWasHanded) {
    StartNetworks();
    // With no manager in the run, the reports below can have come only through the object given to
    // Initialize.
    ASSERT_FALSE(AdsManager::Instance);

    admob->ShowBanner();
    // A banner takes 0.5 s to load on this phone, so one second is enough for its report.
    Pump(1);
    EXPECT_EQ(events->reports, std::vector<std::string>{"BannerLoaded Admob"});

    for (AdNetworkBase* network :
         {static_cast<AdNetworkBase*>(admob.get()), static_cast<AdNetworkBase*>(applovin.get())}) {
        SCOPED_TRACE(network->TypeName());
        events->reports.clear();
        ASSERT_TRUE(network->HasRewarded(true));
        network->ShowRewardedAd();
        // The ad comes up 0.1 s after the show call, so it is on screen by now.
        Pump(0.3);
        ASSERT_TRUE(Showing());
        // Plays for 3.1 s, just past the 3 s at which the reward is paid, and then closes the ad.
        // Closing sooner would leave RewardEarned out of the reports.
        WatchAndClose();
        // AppLovin never says when its rewarded ad has closed.
        std::vector<std::string> expected = {"FullScreenAdShown", "RewardEarned"};
        if (network == admob.get()) expected.push_back("FullScreenAdHidden");
        EXPECT_EQ(events->reports, expected);
    }
}

}  // namespace
}  // namespace adstest
