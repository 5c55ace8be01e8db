// The main menu: its panels, its ads, the return from a level, the decorations' loops, the
// settings buttons, the cross-promotion tile, and the progress events of the whole front.

#include <algorithm>

#include "backends/headless/headless_backend.h"
#include "engine/audio.h"
#include "engine/particle_system.h"
#include "engine/tween.h"
#include "game/flow/menu_scene.h"
#include "services/device/platform.h"
#include "tests/game/flow/flow_fixture.h"

namespace flowtest {
namespace {

// Plays the main menu in a full run and checks what a player would see together with what is left
// behind: stored settings, opened store pages, analytics lines and running tweens. Most tests
// start with OpenMenu and then tap through the panels; BarDone waits out the loading bar between
// them. Taps made through the child also run its reflex, which closes ads, while plain Tap and
// player().Wait leave an ad up to be inspected. AdUp reports the ad now on screen, if there is
// one.
std::optional<services::FullScreenAdOnScreen> AdUp() {
    return services::Platform::Current()->adScreen().Showing();
}

class MenuTest : public FlowTest {
  protected:
    void OpenMenu() {
        StartFront();
        Open(scenes::MainMenu);
    }
    // The bar of a panel change has run.
    void BarDone() {
        // A failed ASSERT leaves just this helper and the calling test runs on, so a bar that
        // hangs can bring further failures after the first. It asks that the panel is hidden, not
        // that it was ever shown.
        ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingPanel"); }, 3, "the bar"));
    }
    // Sprites are compared by address, so equal pointers mean the same picture; null means there
    // is no such image.
    const engine::Sprite* PictureOf(const std::string& name) {
        auto image = Find<engine::Image>(name);
        return image ? image->sprite : nullptr;
    }
};

TEST_F(MenuTest, ThePanelsFollowThePlayerAndOnlyTheSecondPlayAsksForAnAd) {
    OpenMenu();
    ASSERT_TRUE(child->Sees("Play"));
    ASSERT_TRUE(Tap("Play"));
    EXPECT_FALSE(AdUp()) << "no ad at the first Play";
    child->WaitUntilShown("SelectBuilding", 5);
    EXPECT_TRUE(child->Sees("SelectHouse"));
    child->Tap("SelectHouse");
    child->WaitUntilShown("Levels0", 5);
    child->Tap("HomeLevelSelection");
    child->WaitUntilShown("SelectBuilding", 5);  // the ad it asked for closed
    child->Tap("StageToHome");
    child->WaitUntilShown("Play", 5);

    child->Watch(31);  // past the interval between interstitials
    ASSERT_TRUE(Tap("Play"));
    // The child is kept out of this wait because its reflex would close the ad before its format
    // is checked.
    player().Wait(0.5f);
    ASSERT_TRUE(AdUp()) << "every later Play asks for one";
    EXPECT_EQ(AdUp()->format, services::SimAdFormat::Interstitial);
    child->Watch(1);  // closed: the network reports where it was asked for
    int fromTheMenu = 0;
    // Each matching line adds 1. The quotes are escaped inside the logged line, so the raw string
    // has to contain the backslashes too. The first Play asked for no ad and adds nothing.
    for (const std::string& line : AnalyticsLines("appmetrica"))
        fromTheMenu += line.find(R"({\"Interstitial\" : \"MainMenu\"})") != std::string::npos;
    EXPECT_EQ(fromTheMenu, 2) << "Home's and the second Play's";
}

// Back from a level the menu opens on the level page, on the level after the one played
// (page 0 after the last), offers rate-us after levels 3 and 7 until the child rated, and
// asks for the store's review card until one was shown in the run.
TEST_F(MenuTest, ComingBackFromALevelOpensTheNextLevelsPage) {
    // With all levels open, each case can start its level directly, without a video first.
    WriteSave(AllOpen());
    OpenMenu();
    auto review = [] { return services::Platform::Current()->dialogs().Current(); };
    struct Case {
        int stage, played, page;
        bool rateUs;
    };
    // Levels and pages count from 0, so played 4 is level 5 and leads to page 5, while played 9 is
    // the last and wraps to page 0. The order matters: level 3 offers rate-us and the child taps
    // it, so level 7, which would otherwise offer it, must not.
    const Case cases[] = {{0, 4, 5, false}, {0, 2, 3, true}, {1, 6, 7, false}, {1, 9, 0, false}};
    bool first = true;
    for (const Case& c : cases) {
        PlayLevel(c.stage, c.played);
        if (first) {
            EXPECT_TRUE(WaitFor([&] { return review() == services::SimDialog::Review; }, 2,
                                "the review card"));
            // The card has to be gone before the next case, which expects no review dialog at all.
            ASSERT_TRUE(WaitFor([&] { return review() == services::SimDialog::None; }, 5,
                                "the review card to go"));
        } else {
            EXPECT_EQ(review(), services::SimDialog::None) << "one review card a run";
        }
        first = false;
        BarDone();
        ASSERT_TRUE(WaitFor([&] { return LitPage() == c.page; }, 2, "the page"));
        EXPECT_EQ(IsShown("RateUs"), c.rateUs) << "after level " << c.played + 1;
        // Rated: never asked again. (After a real level's minutes of play an interstitial may
        // be up first; the child closes it.)
        if (c.rateUs) {
            child->Tap("RateUsLink");
        }
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rateus"), 1);
    EXPECT_NE(std::find(backend().openedUrls.begin(), backend().openedUrls.end(),
                        "market://details?id=com.quillnest.bricklane"),
              backend().openedUrls.end());
}

// The stage panel shows the persistent bar and so does the menu's own Home: one bar, one
// completion, one sparkle loop.
TEST_F(MenuTest, APanelChangeRaisesLoadingCompleteOnce) {
    OpenMenu();
    ASSERT_TRUE(Tap("Play"));
    BarDone();
    ASSERT_TRUE(Tap("SelectBuilding"));
    BarDone();
    const int before = completions;
    ASSERT_TRUE(Tap("HomeLevelSelection"));
    BarDone();
    // Gives a second completion time to arrive; without the wait a late duplicate would go
    // uncounted.
    player().Wait(0.5f);
    EXPECT_EQ(completions, before + 1);
    EXPECT_TRUE(Find<engine::ParticleSystem>("particle")->isPlaying());
}

TEST_F(MenuTest, EndlessDecorationsDoNotPileUpAndRestWhileTheirPanelIsHidden) {
    OpenMenu();
    auto play = Find("PlayButton")->transform();
    EXPECT_TRUE(engine::DOTween::IsTweening(play));
    ASSERT_TRUE(Tap("Play"));
    BarDone();
    auto stageButton = Find("Buttons0")->transform();
    EXPECT_FALSE(engine::DOTween::IsTweening(play)) << "the main panel is hidden";
    // A loop stopped in mid-swing must not leave its scale behind, or the button would come back
    // at the wrong size.
    EXPECT_EQ(play->localScale().x, 1) << "and its Play button at rest";
    // The baseline is taken with the stage panel already open, and each round ends on that same
    // panel. A loop that was started again without being stopped would add one tween a visit,
    // giving running + 3 after the three rounds.
    const int running = engine::DOTween::TotalActiveTweens();
    for (int i = 0; i < 3; ++i) {
        child->Tap("StageToHome");
        child->WaitUntilShown("Play", 5);
        EXPECT_FALSE(engine::DOTween::IsTweening(stageButton));
        EXPECT_EQ(stageButton->localScale().x, 1);
        child->Tap("Play");
        child->WaitUntilShown("SelectBuilding", 5);
    }
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), running);
}

TEST_F(MenuTest, TheSettingsButtonsSoundPersonalisedAdsAndPrivacy) {
    OpenMenu();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("personlizedAd"), 1) << "on from the first start";
    EXPECT_FALSE(IsShown("SubButtons"));
    ASSERT_TRUE(Tap("ShowSubButton"));
    ASSERT_TRUE(IsShown("SubButtons"));

    // Remembers the picture for "on", so that two taps can be shown to lead back to the same
    // sprite and not just to a different one.
    const engine::Sprite* on = PictureOf("personlizedAd");
    ASSERT_TRUE(Tap("personlizedAd"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("personlizedAd"), 0);
    EXPECT_NE(PictureOf("personlizedAd"), on);
    ASSERT_TRUE(Tap("personlizedAd"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("personlizedAd"), 1);
    EXPECT_EQ(PictureOf("personlizedAd"), on);

    ASSERT_TRUE(Tap("SoundButton"));
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    ASSERT_TRUE(Tap("SoundButton"));
    EXPECT_EQ(engine::AudioListener::volume(), 1);

    // The policy has not been accepted in this run, so the panel offers Visit and Accept.
    // Accepting stores privacy as 1, and from then on the panel shows the centred Visit button and
    // Close instead.
    ASSERT_TRUE(Tap("ShowPrivacyPolicy"));
    EXPECT_TRUE(child->Sees("VisitButton") && child->Sees("AcceptButton"));
    EXPECT_FALSE(IsShown("Crosspormotion"));
    ASSERT_TRUE(Tap("AcceptButton"));
    EXPECT_FALSE(IsShown("GDPRPanel"));
    EXPECT_TRUE(IsShown("Crosspormotion"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("privacy"), 1);
    ASSERT_TRUE(Tap("ShowPrivacyPolicy"));
    EXPECT_TRUE(child->Sees("VisitCenterButton") && child->Sees("CloseButton"));
    EXPECT_FALSE(IsShown("VisitButton") || IsShown("AcceptButton"));
}

TEST_F(MenuTest, TheCrossPromotionTileCyclesAndOpensTheGameShown) {
    OpenMenu();
    std::vector<const engine::Sprite*> seen;
    // Samples the tile at 0, 2, 4 and 6 seconds; with three games the fourth picture is the first
    // again.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(PictureOf("Crosspormotion/icon"));
        player().Wait(2);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(seen[3], seen[0]) << "three games, round and round";
    ASSERT_TRUE(Tap("Crosspormotion"));
    ASSERT_FALSE(backend().openedUrls.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Which of the games was opened is left unchecked.
    EXPECT_EQ(backend().openedUrls.back().rfind("market://details?id=com.quillnest.", 0), 0u)
        << backend().openedUrls.back();
}

TEST_F(MenuTest, TheFrontsProgressEventsReachAnalyticsInOrder) {
    startAdPackage = false;
    // Writes to the settings file in the data folder, so it has to come before StartFront starts
    // the run.
    AcceptedBefore();
    StartFront();
    Open(scenes::Splash);
    ASSERT_TRUE(WaitForScene(scenes::MainMenu, 6));
    child->Want("stage", 0);
    child->Want("level", 0);
    PlayMainMenu(*child);
    stubchain::Play(*child);  // assembling
    stubchain::Play(*child);  // fueling
    ASSERT_TRUE(WaitFor([] { return IsShown("Hud/Home"); }, 3, "the bar of level 1"));
    ASSERT_TRUE(Tap("Hud/Home"));
    // From here the child does the tapping, so an ad that Home brings up is closed on the way.
    child->Tap("HomeLevelSelection");
    child->Tap("StageToHome");
    child->Tap("Crosspormotion");

    const std::vector<std::string> expected = {"User/Game_Start/Session_Start",
                                               "User/Game_Start/PlayClicked",
                                               "User/GameSelection/Building",
                                               "User/Building/Level1",
                                               "User/Building-Level1-Assembling/completed",
                                               "User/Building-Level1-Fueling/Completed",
                                               "User/Building-Level1/home",
                                               "User/Building/home",
                                               "User/GameSelection/Home",
                                               "User/Game_Start/CrosspormotionClicked"};
    // Compares the whole list, so an extra, missing or repeated event fails as well as a wrong
    // order. Case counts too: assembling reports "completed" and fueling "Completed".
    EXPECT_EQ(ProgressEvents(), expected);
}

}  // namespace
}  // namespace flowtest
