// The splash: the policy on a first start, the 4 s bar with the truck, the menu; the back
// key; a bar restarted by the update prompt.

#include "engine/application.h"
#include "engine/time.h"
#include "game/ads/ads_manager.h"
#include "game/ads/policy_panel_template.h"
#include "game/ads/prefabs.h"
#include "game/ads/splash_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace flowtest {
namespace {

class SplashTest : public FlowTest {
  protected:
    SplashTest() { startAdPackage = false; }  // the splash starts it

    // Seconds of game time until the menu is there.
    float SecondsToMenu() {
        const double from = engine::Time::unscaledTime();
        EXPECT_TRUE(WaitForScene(scenes::MainMenu, 10));
        return static_cast<float>(engine::Time::unscaledTime() - from);
    }
};

TEST_F(SplashTest, AFirstStartWaitsOnThePolicyThenRunsTheBarToTheMenu) {
    StartFront();
    Open(scenes::Splash);
    ASSERT_TRUE(WaitFor([] { return IsShown("m_AcceptBtn"); }, 1, "the policy panel"));
    auto bar = Find<engine::Image>("Loading/LoadingBarFrame/slider");
    player().Wait(3);
    EXPECT_EQ(bar->fillAmount(), 0) << "the bar waits for the policy";
    EXPECT_FALSE(AdsManager::Instance->Initialized) << "so does the ad package";

    ASSERT_TRUE(Tap("m_AcceptBtn"));
    EXPECT_FALSE(IsShown("m_AcceptBtn"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdConstants::kPrivacyPolicy), 1);
    EXPECT_TRUE(AdsManager::Instance->Initialized);
    EXPECT_NEAR(SecondsToMenu(), 4.0f, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SplashTest, ALaterStartGoesStraightToTheBar) {
    AcceptedBefore();
    StartFront();
    Open(scenes::Splash);
    EXPECT_FALSE(IsShown("m_AcceptBtn"));
    EXPECT_NEAR(SecondsToMenu(), 4.0f, 0.1f);
}

TEST_F(SplashTest, TheBackKeyShowsTheExitPanelOnTheSplashAndInTheMenu) {
    AcceptedBefore();
    StartFront();
    Open(scenes::Splash);
    ASSERT_TRUE(Back());
    EXPECT_TRUE(IsShown("ExistPanel"));
    ASSERT_TRUE(Tap("ExistPanel/ClosePanel"));
    EXPECT_FALSE(IsShown("ExistPanel"));

    ASSERT_TRUE(WaitForScene(scenes::MainMenu, 6));
    ASSERT_TRUE(Back());
    EXPECT_TRUE(IsShown("ExistPanel"));
    ASSERT_TRUE(Tap("ExitApplication"));
    EXPECT_TRUE(rt().quitRequested());
}

// The update prompt's close restarts the bar: the truck drives again from its start and the
// menu loads once, 4 s after the restart.
TEST_F(SplashTest, ClosingTheUpdatePromptRestartsTheBarAndTheMenuLoadsOnce) {
    AcceptedBefore();
    StartFront();
    int menuLoads = 0;
    engine::SceneManager::AddSceneLoadedListener(
        [&](const engine::SceneInfo& s) { menuLoads += s.name == scenes::MainMenu; });
    Open(scenes::Splash);
    const double opened = engine::Time::unscaledTime();
    auto truck = Find("Loading/Truck")->transform();
    const float start = truck->localPosition().x;
    // The phone's consent form comes and goes on its own meanwhile.
    ASSERT_TRUE(WaitFor([] { return IsShown("SimDialog"); }, 3, "the consent form"));
    ASSERT_TRUE(WaitFor([] { return !IsShown("SimDialog"); }, 3, "the consent form to go"));
    player().Wait(std::max(0.f, 2.f - static_cast<float>(engine::Time::unscaledTime() - opened)));
    EXPECT_GT(truck->localPosition().x, start + 100);

    // No part of the game shows the prompt yet; a tester puts it up.
    engine::Ref<engine::GameObject> prompt;
    for (auto* scene : rt().LoadedScenes())
        if (auto p = scene->FindObject("UpdateGamePanel")) prompt = p;
    ASSERT_TRUE(prompt);
    prompt->SetActive(true);

    ASSERT_TRUE(Tap("CloseUpdateGame"));

    EXPECT_NEAR(truck->localPosition().x, start, 30) << "the truck starts over";
    EXPECT_NEAR(SecondsToMenu(), 4.0f, 0.15f);
    player().Wait(5);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(completions, 1);
}

// A policy panel that cannot be accepted must not keep the child on the splash for ever.
TEST_F(SplashTest, APolicyPanelWithoutAcceptStillLetsTheGameGoOnWithoutRecordingIt) {
    struct Restore {
        ~Restore() { Prefabs::Register(SplashManager::kPolicyPanelPath, BuildPolicyPanelTemplate); }
    } restore;
    Prefabs::Register(SplashManager::kPolicyPanelPath, [](engine::Ref<engine::Transform> parent) {
        return engine::GameObject::Create("BrokenPolicy", parent);
    });
    StartFront();
    Open(scenes::Splash);
    EXPECT_NEAR(SecondsToMenu(), 4.0f, 0.1f);
    EXPECT_TRUE(console.Contains("no policy panel with an accept button"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdConstants::kPrivacyPolicy), 0);
}

}  // namespace
}  // namespace flowtest
