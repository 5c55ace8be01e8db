/*
 * Checks the overlay that draws the simulated phone's ads, banners, toasts and dialogs over a
 * running game. The first tests call its static helpers with hand-made values, without starting a
 * run, and compare card texts, banner rectangles and captions. The later ones use OverlayTest,
 * which loads a one-button scene, puts something on the simulated phone, plays a frame and looks
 * the overlay's objects up by name. Taps go through the scripted player, and their effect is read
 * from the click, reward and close counters or from the phone's own state.
 */
#include <atomic>
#include <ostream>

#include "engine/scene_kit.h"
#include "tests/game/ads/scene/ads_scene_fixture.h"

namespace {

using engine::Ref;
using services::BannerAnchor;
using services::BannerOnScreen;
using services::FullScreenAdOnScreen;
using services::SimAdFormat;
using services::SimAdNetwork;
using services::SimOverlay;

// ---- what the card says ----

struct CardCase {
    const char* what;
    SimAdNetwork network;
    SimAdFormat format;
    std::int64_t nowMs;
    bool closeAvailable;
    bool rewardGranted;
    const char* title;
    const char* formatText;
    const char* status;
    // The share of the video watched so far, or -1 for a format that pays no reward and so has no
    // progress to show.
    float progress;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CardCase; failures then print the case's name instead of its raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.what;
}

class CardTextTest : public ::testing::TestWithParam<CardCase> {};

// Shown at 1000 ms; close from 6000 ms; a rewarded video pays at 16000 ms.
TEST_P(CardTextTest, SaysWhatIsUpAndWhatClosingNowMeans) {
    const CardCase& c = GetParam();
    FullScreenAdOnScreen ad;
    ad.network = c.network;
    ad.format = c.format;
    ad.placement = "Level3";
    ad.shownAtMs = 1000;
    ad.closeAvailableAtMs = 6000;
    // -1 means that there is no reward to wait for.
    ad.rewardAtMs = c.format == SimAdFormat::Rewarded ? 16000 : -1;
    ad.rewardGranted = c.rewardGranted;
    // Seconds left are rounded up: at 3100 ms the close is 2900 ms away and reads 3 s, at 5999 ms
    // it is 1 ms away and still reads 1 s. Progress runs from the showing to the reward: at 4000
    // ms it is (4000 - 1000) / (16000 - 1000) = 0.2.
    SimOverlay::CardText text = SimOverlay::DescribeCard(ad, c.nowMs, c.closeAvailable);
    EXPECT_EQ(text.title, c.title);
    EXPECT_EQ(text.format, c.formatText);
    EXPECT_EQ(text.placement, "Placement: Level3");
    EXPECT_EQ(text.status, c.status);
    EXPECT_NEAR(text.progress, c.progress, 1e-4);
}

// The rewarded cases walk through one video: not closable yet, closable but unpaid at 8500 ms,
// where 7500 ms left read as 8 s and a warning is added, and paid at 16000 ms. The reward text
// wins over the close countdown while the reward is still to come.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardTextTest,
    ::testing::Values(
        CardCase{"InterstitialCountingDown", SimAdNetwork::AdMob, SimAdFormat::Interstitial, 3100,
                 false, false, "AdMob test ad", "Interstitial", "You can close in 3 s", -1},
        CardCase{"InterstitialClosable", SimAdNetwork::AppLovin, SimAdFormat::Interstitial, 6000,
                 true, false, "AppLovin MAX test ad", "Interstitial",
                 "Tap Close to go back to the game", -1},
        CardCase{"AppOpen", SimAdNetwork::AdMob, SimAdFormat::AppOpen, 5999, false, false,
                 "AdMob test ad", "App open ad", "You can close in 1 s", -1},
        CardCase{"RewardedEarly", SimAdNetwork::AppLovin, SimAdFormat::Rewarded, 4000, false, false,
                 "AppLovin MAX test ad", "Rewarded video", "Watch 12 s more for the reward", 0.2f},
        CardCase{"RewardedClosableTooSoon", SimAdNetwork::AdMob, SimAdFormat::Rewarded, 8500, true,
                 false, "AdMob test ad", "Rewarded video",
                 "Watch 8 s more for the reward (closing now earns nothing)", 0.5f},
        CardCase{"RewardedEarned", SimAdNetwork::AdMob, SimAdFormat::Rewarded, 16000, true, true,
                 "AdMob test ad", "Rewarded video", "Reward earned! Tap Close", 1}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- where banners go ----

struct AnchorCase {
    const char* what;
    BannerAnchor anchor;
    int width, height;
    engine::Rect expected;  // fractions of the 732 x 412 dp screen, from the bottom-left
};

void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.what;
}

class BannerAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(BannerAnchorTest, PutsTheBannerWhereTheSdkAnchoredIt) {
    const AnchorCase& c = GetParam();
    BannerOnScreen banner;
    banner.anchor = c.anchor;
    banner.widthDp = c.width;
    banner.heightDp = c.height;
    // The sizes are in dp and the result in fractions of the screen, with y counted upwards. A
    // centred 320 dp banner starts at (732 - 320) / 2 = 206, a 61 dp one at the top at 412 - 61 =
    // 351, and a 320 x 50 one at the top right at 412 across and 362 up.
    engine::Rect r = SimOverlay::BannerAnchors(banner, services::ScreenMetrics{732, 412});
    EXPECT_NEAR(r.x, c.expected.x, 1e-4);
    EXPECT_NEAR(r.y, c.expected.y, 1e-4);
    EXPECT_NEAR(r.width, c.expected.width, 1e-4);
    EXPECT_NEAR(r.height, c.expected.height, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, BannerAnchorTest,
    ::testing::Values(
        AnchorCase{"BottomHalfWidth",
                   BannerAnchor::BottomCenter,
                   320,
                   50,
                   {206.f / 732, 0, 320.f / 732, 50.f / 412}},
        AnchorCase{
            "TopFullWidth", BannerAnchor::TopCenter, 732, 61, {0, 351.f / 412, 1, 61.f / 412}},
        AnchorCase{
            "MrecBottomLeft", BannerAnchor::BottomLeft, 300, 250, {0, 0, 300.f / 732, 250.f / 412}},
        AnchorCase{"TopRight",
                   BannerAnchor::TopRight,
                   320,
                   50,
                   {412.f / 732, 362.f / 412, 320.f / 732, 50.f / 412}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BannerCaptionTest, NamesTheNetworkTheKindAndTheSize) {
    BannerOnScreen mrec;
    mrec.network = SimAdNetwork::AdMob;
    mrec.format = SimAdFormat::MREC;
    mrec.widthDp = 300;
    mrec.heightDp = 250;
    EXPECT_EQ(SimOverlay::BannerCaption(mrec), "Test ad - AdMob MREC 300x250");
    // Format and size are left alone, so the caption also pins down the defaults: a plain banner
    // of 320 x 50.
    BannerOnScreen banner;
    banner.network = SimAdNetwork::AppLovin;
    EXPECT_EQ(SimOverlay::BannerCaption(banner), "Test ad - AppLovin MAX banner 320x50");
}

// ---- the overlay over a running game ----

// A game screen with one button in the middle, on a canvas drawn high up.
void BuildUnderScene(engine::Scene& scene) {
    auto canvas = scene.Spawn("Canvas");
    // A high order on purpose: the overlay has to lie above even such a canvas to take its taps.
    canvas.Add<engine::Canvas>()->sortingOrder = 1000;
    canvas.Add<engine::CanvasScaler>();
    auto under = scene.Spawn("Under", canvas.transform());
    engine::RectTransform::Of(*under.object())->sizeDelta = {300, 300};
    under.Add<engine::Image>();
    under.Add<engine::Button>();
}

// Runs the overlay over the one-button scene and counts what reaches the game's button and the
// ad's callbacks. Start has to come first in a test, since it creates the run and the platform
// that the other helpers use.
class OverlayTest : public AdsSceneTest {
  protected:
    void Start(const services::SimConfig& config = QuickAds()) {
        StartRun(config);
        rt().RegisterScene("Under", BuildUnderScene);
        ASSERT_TRUE(rt().LoadSceneImmediate("Under"));
        auto button = Find("Under")->GetComponent<engine::Button>();
        // The listener belongs to the button of this one load; loading "Under" again builds a new
        // button whose clicks are not counted.
        button->onClick.AddListener([this] { ++underClicks; });
        player().Frame();
    }

    // As an ad SDK does on its worker: the ad goes up with its three callbacks.
    void PresentAd(SimAdFormat format) {
        services::SimAdScreen::Presentation p;
        p.network = SimAdNetwork::AppLovin;
        p.format = format;
        p.onRewarded = [this] { ++rewards; };
        p.onClosed = [this] { ++closes; };
        ASSERT_TRUE(platform->adScreen().Present(std::move(p)));
        // A frame for the overlay to take up the new ad, so that a test can look for the card
        // straight away.
        player().Frame();
    }

    engine::Rect BoundsOf(const std::string& name) {
        auto object = Find(name);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A missing object is thus recorded as a failure, and the empty rectangle lets the
        // test go on without touching null.
        EXPECT_TRUE(object) << name;
        if (!object) return {};
        return engine::UIGeometryOf(*object)->ScreenBounds();
    }
    std::string TextOf(const std::string& name) {
        auto object = Find(name);
        EXPECT_TRUE(object) << name;
        if (!object) return {};
        // The text may sit on a child, as a button's label does; an object with no text at all
        // gives an empty string.
        auto text = object->GetComponentInChildren<engine::Text>();
        return text ? text->text : "";
    }

    int underClicks = 0;
    // Atomic, so that the ad callbacks may count on another thread than the one that reads the
    // totals.
    std::atomic<int> rewards{0}, closes{0};
};

TEST_F(OverlayTest, IsInstalledOncePerRunAndOutlivesSceneLoads) {
    Start();
    Ref<SimOverlay> first = SimOverlay::Install();
    EXPECT_TRUE(SimOverlay::Install() == first);
    ASSERT_TRUE(rt().LoadSceneImmediate("Under"));
    player().Frame();
    // The first reference still being alive shows that the load did not destroy the overlay, and
    // the next Install that no second one was made.
    EXPECT_TRUE(first);
    EXPECT_TRUE(SimOverlay::Install() == first);
}

TEST_F(OverlayTest, AFullScreenAdCoversTheGameAndTakesItsTaps) {
    Start();
    EXPECT_FALSE(IsShown("SimAdCard"));
    // Proves that the button works while nothing covers it; without this, the unchanged count
    // further down would mean little.
    ASSERT_TRUE(Tap("Under"));
    ASSERT_EQ(underClicks, 1);

    PresentAd(SimAdFormat::Interstitial);
    EXPECT_TRUE(IsShown("SimAdCard"));
    EXPECT_EQ(TextOf("SimAdTitle"), "AppLovin MAX test ad");
    EXPECT_EQ(TextOf("SimAdFormat"), "Interstitial");
    EXPECT_FALSE(IsShown("SimAdClose")) << "not before the countdown";
    engine::Rect card = BoundsOf("SimAdCard");
    EXPECT_EQ(card.width, 1280);
    EXPECT_EQ(card.height, 720);
    // The tap itself succeeds, because it lands on the screen where the button is; the count shows
    // that the button never got it.
    ASSERT_TRUE(Tap("Under"));
    EXPECT_EQ(underClicks, 1) << "the ad is on top of every game canvas";
}

TEST_F(OverlayTest, TheCloseButtonAppearsAfterTheCountdownAndClosesTheAd) {
    Start();
    PresentAd(SimAdFormat::Interstitial);
    // The close button is due 0.5 s after the ad opens, so it is looked for at about 0.4 s and
    // again at about 0.6 s.
    player().Wait(0.4f);
    EXPECT_FALSE(IsShown("SimAdClose"));
    player().Wait(0.2f);
    ASSERT_TRUE(IsShown("SimAdClose"));
    ASSERT_TRUE(Tap("SimAdClose"));
    player().Frame();
    EXPECT_FALSE(platform->adScreen().Showing());
    EXPECT_FALSE(IsShown("SimAdCard"));
    EXPECT_EQ(closes, 1);
}

TEST_F(OverlayTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    Start();
    PresentAd(SimAdFormat::Rewarded);
    EXPECT_TRUE(IsShown("SimAdProgress"));
    player().Wait(0.6f);  // closable at 0.5 s, pays at 1 s
    ASSERT_TRUE(Tap("SimAdClose"));
    player().Frame();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0) << "closed before the end";

    // The counters run on over both videos: after this second one there are two closes but one
    // reward, as the first was closed between 0.5 s and the paying time of 1 s.
    PresentAd(SimAdFormat::Rewarded);
    player().Wait(1.1f);
    EXPECT_EQ(TextOf("SimAdStatus"), "Reward earned! Tap Close");
    ASSERT_TRUE(Tap("SimAdClose"));
    player().Frame();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(OverlayTest, BannersAreLabelledRectanglesWhereTheSdkPutThem) {
    Start();
    auto& screen = platform->adScreen();
    // Each banner goes in and out under its own key, so the two can be up together and be removed
    // one by one.
    const auto bannerKey = screen.NewBannerKey(), mrecKey = screen.NewBannerKey();
    BannerOnScreen banner;  // AdMob, bottom centre, 320 x 50
    screen.PutBanner(bannerKey, banner);
    BannerOnScreen mrec;
    mrec.format = SimAdFormat::MREC;
    mrec.anchor = BannerAnchor::BottomLeft;
    mrec.widthDp = 300;
    mrec.heightDp = 250;
    screen.PutBanner(mrecKey, mrec);
    player().Frame();

    // The overlay's objects live in the persistent scene, and its banners share one name, so a
    // lookup by name could not tell the two apart. Inactive ones are passed over, and those shown
    // are expected in the order in which they were put up.
    const auto& slots = rt().persistentScene().objects();
    std::vector<engine::Rect> shown;
    std::vector<std::string> captions;
    for (const auto& o : slots) {
        if (o->name() != "SimBanner" || !o->activeInHierarchy()) continue;
        shown.push_back(engine::UIGeometryOf(*o)->ScreenBounds());
        captions.push_back(o->GetComponentInChildren<engine::Text>()->text);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(captions[0], "Test ad - AdMob banner 320x50");
    EXPECT_NEAR(shown[0].x + shown[0].width / 2, 640, 0.5f);
    EXPECT_NEAR(shown[0].y, 0, 0.5f);
    // Dp become pixels separately for each axis: 320 * 1280 / 732 is about 559.6 across, and 50 *
    // 720 / 412 about 87.4 up.
    EXPECT_NEAR(shown[0].width, 320 * 1280 / 732.f, 0.5f);
    EXPECT_NEAR(shown[0].height, 50 * 720 / 412.f, 0.5f);
    EXPECT_EQ(captions[1], "Test ad - AdMob MREC 300x250");
    EXPECT_NEAR(shown[1].x, 0, 0.5f);
    EXPECT_NEAR(shown[1].width, 300 * 1280 / 732.f, 0.5f);
    EXPECT_NEAR(shown[1].height, 250 * 720 / 412.f, 0.5f);

    screen.RemoveBanner(bannerKey);
    screen.RemoveBanner(mrecKey);
    player().Frame();
    EXPECT_FALSE(IsShown("SimBanner"));
}

TEST_F(OverlayTest, AToastIsARoundedLabelNearTheBottomForItsDuration) {
    Start();
    struct Case {
        services::ToastLength length;
        float stillUpAt, goneAt;
    };
    // A short toast lasts 2 s and a long one 3.5 s; each is checked 0.1 s before and 0.1 s after
    // its end.
    for (const Case& c : {Case{services::ToastLength::Short, 1.9f, 2.1f},
                          Case{services::ToastLength::Long, 3.4f, 3.6f}}) {
        platform->simActivity().ShowToast("Logs Enabled", c.length);
        const float shownAt = engine::Time::unscaledTime();
        player().Frame();
        ASSERT_TRUE(IsShown("SimToast"));
        EXPECT_EQ(TextOf("SimToast"), "Logs Enabled");
        engine::Rect at = BoundsOf("SimToast");
        EXPECT_NEAR(at.x + at.width / 2, 640, 0.5f);
        EXPECT_LT(at.y, 200);
        EXPECT_TRUE(Find("SimToast")->transformRef().Find("CapLeft")) << "round ends";
        // The frame played since the toast went up is taken off the wait, so the check falls at
        // 1.9 s or 3.4 s of the toast's own time, on the unscaled clock.
        player().Wait(c.stillUpAt - (engine::Time::unscaledTime() - shownAt));
        EXPECT_TRUE(IsShown("SimToast"));
        player().Wait(c.goneAt - c.stillUpAt);
        EXPECT_FALSE(IsShown("SimToast"));
    }
}

// One way the phone is set to answer the consent form, and whether the form then shows its two
// buttons.
struct ConsentCase {
    const char* what;
    services::ConsentAnswer answer;
    bool buttons;
};

void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.what;
}

class ConsentDialogTest : public OverlayTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentDialogTest, OffersTheTwoAnswersOnlyWhenTheParentIsToBeAsked) {
    services::SimConfig config = QuickAds();
    config.consent.answer = GetParam().answer;
    Start(config);
    std::atomic<int> answers{0};
    // Starts as true, so that the false expected at the end can come only from the callback.
    std::atomic<bool> consented{true};
    platform->dialogs().Open(services::SimDialog::ConsentForm, [&](bool accepted) {
        consented = accepted;
        ++answers;
    });
    player().Frame();
    ASSERT_TRUE(IsShown("SimDialog"));
    EXPECT_EQ(TextOf("SimDialogTitle"), "Consent form");
    EXPECT_EQ(IsShown("SimConsentButton"), GetParam().buttons);
    EXPECT_EQ(IsShown("SimDoNotConsentButton"), GetParam().buttons);
    // A consent form has no plain close button, unlike the review and Wi-Fi dialogs.
    EXPECT_FALSE(IsShown("SimDialogClose"));
    // With a preset answer there is no button to tap, so those cases end with the look of the
    // form.
    if (!GetParam().buttons) return;
    EXPECT_EQ(TextOf("SimDoNotConsentButton"), "Do not consent");
    EXPECT_EQ(TextOf("SimConsentButton"), "Consent");
    ASSERT_TRUE(Tap("SimDoNotConsentButton"));
    player().Frame();
    EXPECT_FALSE(IsShown("SimDialog"));
    // One tap gives exactly one answer, and the form has gone by the next frame.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(consented);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentDialogTest,
    ::testing::Values(ConsentCase{"Ask", services::ConsentAnswer::Ask, true},
                      ConsentCase{"Consent", services::ConsentAnswer::Consent, false},
                      ConsentCase{"Decline", services::ConsentAnswer::Decline, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(OverlayTest, TheReviewCardAndTheWifiPickerAreSmallDialogsWithAClose) {
    Start();
    struct Case {
        services::SimDialog kind;
        const char* title;
    };
    for (const Case& c : {Case{services::SimDialog::Review, "Rate Bricklane Haulers"},
                          Case{services::SimDialog::WifiPicker, "Choose a Wi-Fi network"}}) {
        // No callback is given: closing these dialogs has to work with nobody waiting for an
        // answer.
        platform->dialogs().Open(c.kind, nullptr);
        player().Frame();
        ASSERT_TRUE(IsShown("SimDialog"));
        EXPECT_EQ(TextOf("SimDialogTitle"), c.title);
        EXPECT_FALSE(IsShown("SimConsentButton"));
        engine::Rect window = BoundsOf("SimDialogWindow");
        // At most 768 of the 1280 pixels across, as against the full-screen ad card.
        EXPECT_LT(window.width, 1280 * 0.6f) << "a small dialog";
        ASSERT_TRUE(Tap("SimDialogClose"));
        player().Frame();
        // Checked on the phone as well as on the screen: the dialog must really be closed there,
        // or the next round could not start from an empty screen.
        EXPECT_EQ(platform->dialogs().Current(), services::SimDialog::None);
        EXPECT_FALSE(IsShown("SimDialog"));
    }
}

}  // namespace
