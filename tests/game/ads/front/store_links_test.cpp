// The start-up object, the scene ad callers and the cross-promotion tile, each in a tiny
// scene of its own inside a run of the game.

#include "backends/headless/headless_backend.h"
#include "engine/camera.h"
#include "engine/scene_kit.h"
#include "engine/sprite_catalog.h"
#include "engine/time.h"
#include "game/ads/ads_click.h"
#include "game/ads/ads_defination.h"
#include "game/ads/banner_promotion.h"
#include "game/ads/custom_ad_caller.h"
#include "game/ads/show_native_ad.h"
#include "game/core/analytics_manager.h"
#include "services/device/platform.h"
#include "tests/support/scene_test.h"

namespace {

using engine::Ref;

class StoreLinksTest : public scenetest::SceneTest {
  protected:
    // A scene built by `build` and opened.
    void OpenTiny(const std::function<void(engine::Scene&)>& build) {
        // The run comes first and the scene is registered before it is opened by name. The build
        // function has run by the time this returns, as the tests go on to use the references it
        // fills.
        StartRun();
        rt().RegisterScene("Tiny", build);
        Open("Tiny");
    }
};

// Three sprites of the art library stand in for the maker's games.
std::vector<const engine::Sprite*> Games(int n) {
    // n can be at most 4, the number of names here. The sprites come from the current runtime's
    // catalog, so a run must have started.
    const char* names[] = {"Rock", "Tree", "Sun", "Cloud"};
    std::vector<const engine::Sprite*> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::Runtime::Current().Subsystem<engine::SpriteCatalog>().Find(names[i]));
    return out;
}

// Games and links are counted apart so that a tile can show a game it has no link for: 3 games and
// 1 link give three sprites but only the link ending in game0.
Ref<BannerPromotion> Tile(engine::ObjectBuilder canvas, const std::string& name, int games,
                          int links) {
    auto tile =
        canvas.Child(name).Anchor({0.5f, 0.5f}, {0, 0}, {150, 150}).Panel(engine::Color::white());
    auto promotion = tile.Add<BannerPromotion>();
    promotion->promoSprites = Games(games);
    for (int i = 0; i < links; ++i)
        promotion->GameLinks.push_back("com.quillnest.game" + std::to_string(i));
    promotion->icon = tile.Get<engine::Image>();
    tile.Button(promotion, &BannerPromotion::GoToLink);
    return promotion;
}

TEST_F(StoreLinksTest, PromotionTilesCycleEveryTwoSecondsOnOneSharedIndex) {
    Ref<BannerPromotion> first, later;
    OpenTiny([&](engine::Scene& scene) {
        auto canvas = engine::SpawnCanvas(scene, "Canvas");
        first = Tile(canvas, "First", 3, 3);
        later = Tile(canvas, "Later", 2, 2);
        // Kept inactive so that it does not move the shared index while the first tile is being
        // watched.
        later->gameObject()->SetActive(false);
        // An active tile without games must leave the shared index alone, or the sequence below
        // would be off.
        Tile(canvas, "Empty", 0, 0);
    });
    std::vector<int> shown;
    // Reads the index before each wait: 0 at the start, 1 after two seconds, 2 after four and 0
    // after six. The fourth wait leaves it at 1.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(BannerPromotion::i);
        player().Wait(2);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    // The index is at 1 now; a tile of two games goes on from it, wrapping at its own count.
    player().Wait(2);
    ASSERT_EQ(BannerPromotion::i, 2);
    // Index 2 is valid for the first tile's three games but not for this one's two, which are 0
    // and 1. The index and the picture are put right as the tile is switched on, with no frame in
    // between.
    later->gameObject()->SetActive(true);
    EXPECT_EQ(BannerPromotion::i, 0) << "past the two games of the later tile: back to its first";
    EXPECT_EQ(later->icon->sprite, later->promoSprites[0]);
}

TEST_F(StoreLinksTest, ATapOnTheTileOpensTheGameShownAndAMissingLinkOpensNothing) {
    Ref<BannerPromotion> tile;
    OpenTiny([&](engine::Scene& scene) {
        tile = Tile(engine::SpawnCanvas(scene, "Canvas"), "Tile", 3, 1);
        // The address opened is this prefix followed directly by the link of the game shown.
        tile->storeAppPrefix = "market://details?id=";
    });
    ASSERT_TRUE(Tap("Tile"));
    ASSERT_EQ(backend().openedUrls.size(), 1u);
    EXPECT_EQ(backend().openedUrls.back(), "market://details?id=com.quillnest.game0");
    player().Wait(2);  // the second game has no link
    ASSERT_TRUE(Tap("Tile"));
    EXPECT_EQ(backend().openedUrls.size(), 1u);
    EXPECT_TRUE(console.Contains("no store link for promoted game 1"));
    // Both taps are reported, including the one that opened nothing, so the report does not depend
    // on a link being found.
    auto events = ProgressEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "User/Game_Start/CrosspormotionClicked"), 2);
}

TEST_F(StoreLinksTest, TheAdCallerAsksForAnAdEachTimeItIsShownUnlessTheStoreReviews) {
    Ref<engine::GameObject> caller;
    OpenTiny([&](engine::Scene& scene) {
        // Spawned inactive, so that the first ask comes when the test switches the object on and
        // not while the scene is being built.
        caller = scene.Spawn("AdCAller").Active(false);
        caller->AddComponent<CustomAdCaller>();
    });
    // The first ask finds nothing loaded yet and starts a load; the next one shows it.
    caller->SetActive(true);
    // Switched off so that the next SetActive(true) counts as a new showing. The two seconds give
    // the load time to finish, and the check after them shows that a finished load does not put
    // the ad up by itself.
    caller->SetActive(false);
    player().Wait(2);
    EXPECT_FALSE(services::Platform::Current()->adScreen().Showing());
    caller->SetActive(true);
    player().Wait(0.5f);
    auto ad = services::Platform::Current()->adScreen().Showing();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format, services::SimAdFormat::Interstitial);
    EXPECT_TRUE(console.Contains("Ads Calling....."));
}

class ReviewedTest : public StoreLinksTest {
  protected:
    // Set in the constructor, which runs before SetUp and the test body, so the value is in the
    // configuration before the test starts its run.
    ReviewedTest() { serviceConfig.remote.values["ReviewGame_19"] = "true"; }
};

TEST_F(ReviewedTest, WhileTheStoreReviewsTheGameTheAdCallerStaysQuiet) {
    Ref<engine::GameObject> caller;
    OpenTiny([&](engine::Scene& scene) {
        caller = scene.Spawn("AdCAller").Active(false);
        caller->AddComponent<CustomAdCaller>();
    });
    player().Wait(2);  // the remote settings have come
    // Without the setting in place, a quiet caller would say nothing about the review.
    ASSERT_TRUE(services::Platform::Current()->remoteSettings().GetBool("ReviewGame_19"));
    // The same on, off, wait and on again that brings up an interstitial in the test above, so an
    // empty screen here comes from the setting.
    caller->SetActive(true);
    caller->SetActive(false);
    player().Wait(2);
    caller->SetActive(true);
    player().Wait(0.5f);
    EXPECT_FALSE(services::Platform::Current()->adScreen().Showing());
    EXPECT_FALSE(console.Contains("Ads Calling....."));
}

TEST_F(StoreLinksTest, TheNativeAdHolderIsShownWithItsCaller) {
    Ref<engine::GameObject> holder, caller;
    OpenTiny([&](engine::Scene& scene) {
        holder = scene.Spawn("NativeAd").Active(false);
        caller = scene.Spawn("ShowNativeAd").Active(false);
        caller->AddComponent<ShowNativeAd>()->NativeAd = holder;
    });
    // The holder follows its caller both ways and at once: no frame runs between the switch and
    // the check.
    caller->SetActive(true);
    EXPECT_TRUE(holder->activeSelf());
    caller->SetActive(false);
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(StoreLinksTest, TheStartUpObjectKeepsTheLinksAndReportsTheSessionASecondIn) {
    StartRun();  // the run's persistent objects include it
    EXPECT_EQ(AdsDefination::rates_us, "market://details?id=com.quillnest.bricklane");
    EXPECT_FALSE(AdsDefination::privacy_policy.empty());
    EXPECT_FALSE(AdsDefination::more_games.empty());
    EXPECT_FALSE(AdsDefination::terms_of_use.empty());
    auto events = ProgressEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "User/Game_Start/Session_Start"), 1)
        << "sent while the test run started its ad package";
    // A copy placed in a later scene goes; the first one stays.
    Ref<AdsDefination> first = AdsDefination::instance;
    OpenTiny([](engine::Scene& scene) { scene.Spawn("Copy").Add<AdsDefination>(); });
    // Gives a copy that had wrongly stayed alive time to send its own report. The count covers the
    // whole test, so it must still be 1.
    player().Wait(2);
    EXPECT_TRUE(AdsDefination::instance == first);
    events = ProgressEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "User/Game_Start/Session_Start"), 1);
}

}  // namespace

namespace {

// What a tap catcher's target hears.
class Listener : public engine::Component, public AdsClickReceiver {
  public:
    std::vector<std::string> heard;
    // Writes the name down before judging it, so a wrong message would show up in heard as well.
    bool ReceiveMessage(const std::string& name) override {
        heard.push_back(name);
        return name == "OpenShop";
    }
};

TEST_F(StoreLinksTest, AFingerOnTheCatchersColliderSendsItsMessage) {
    Ref<Listener> listener;
    OpenTiny([&](engine::Scene& scene) {
        scene.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
        listener = scene.Spawn("Shop").Add<Listener>();
        // The sign is a box 2 wide and 2 high at (2, 1), so the later touch at (-5, -3) falls well
        // outside it and must add nothing to the one message heard.
        auto catcher = scene.Spawn("ShopSign").At(2, 1).Box({2, 2});
        auto click = catcher.Add<AdsClick>();
        click->TragetObject = listener->gameObject();
        click->SendMessageToTraget = "OpenShop";
    });
    // Makes the scripted player tap with a finger, the input this test is about.
    player().useTouch = true;
    ASSERT_TRUE(Tap("ShopSign"));
    EXPECT_EQ(listener->heard, std::vector<std::string>{"OpenShop"});
    ASSERT_TRUE(player().Tap(engine::ScriptTarget::World(-5, -3)));  // beside it
    EXPECT_EQ(listener->heard.size(), 1u);
}

}  // namespace
