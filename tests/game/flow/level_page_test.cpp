// The level page: locks and video offers, opening a level with a rewarded video, and the
// carousel under a finger (flicks, slow drags) and with too few pages.

#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/flow/level_page_carousel.h"
#include "services/device/platform.h"
#include "tests/game/flow/flow_fixture.h"

namespace flowtest {
namespace {

// Drives the level page the way a child would, by taps and swipes, and reads the result from the
// screen: the picture's tint (this grey while locked, white once open), the video offer and the
// lit bullet. OpenPage starts the run and walks there through the menu; PageAfter swipes and waits
// for rest. NoVideoTest repeats the locked-level tap with no video to serve, and the last test
// builds bare carousels in scenes of its own.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

class LevelPageTest : public FlowTest {
  protected:
    // Through the menu to page `page` of the Building stage.
    void OpenPage(int page) {
        StartFront();
        Open(scenes::MainMenu);
        child->Tap("Play");
        child->Tap("SelectBuilding");
        child->WaitUntilShown("Levels0", 5);
        // One tap per page, each waiting until its page is centred, so that no tap is sent while
        // the carousel is still moving.
        for (int i = 0; i < page; ++i) {
            child->Tap("NextButton");
            child->WaitUntil(
                "the next page", [&] { return Centred(i + 1); }, 3);
        }
    }
    bool Centred(int level) {
        engine::Vector2 at;
        return child->WhereIs("Levels" + std::to_string(level), at) && std::fabs(at.x - 640) < 4;
    }
    engine::Color Colour(int level) {
        return Find<engine::Image>("Levels" + std::to_string(level))->color;
    }
    // The page the carousel comes to rest on after a swipe.
    int PageAfter(float dx, float seconds) {
        child->Swipe("LevelPageCarousel", dx, seconds);
        child->WaitUntil(
            "the carousel to settle",
            [&] {
                // LitPage gives -1 when no bullet is lit; checking that first keeps Centred from
                // looking for a page named Levels-1.
                const int lit = LitPage();
                return lit >= 0 && Centred(lit);
            },
            3);
        return LitPage();
    }
};

TEST_F(LevelPageTest, OnAFirstStartOnlyTheFirstLevelOfEachStageIsOpen) {
    OpenPage(0);
    EXPECT_EQ(Colour(0), engine::Color::white());
    EXPECT_FALSE(IsShown("WatchVideo0"));
    child->Tap("NextButton");
    child->WaitUntil(
        "page 2", [&] { return Centred(1); }, 3);
    EXPECT_EQ(Colour(1), kGrey);
    EXPECT_TRUE(child->Sees("WatchVideo1"));
    EXPECT_FALSE(IsShown("WatchVideo0")) << "only the page showing offers its video";
}

TEST_F(LevelPageTest, ALockedLevelOpensAfterTheVideoAndStaysOpen) {
    OpenPage(2);
    ASSERT_TRUE(child->Sees("WatchVideo2"));
    EXPECT_EQ(Colour(2), kGrey);
    child->Tap("Levels2");
    // Waits through player() and not through the child, whose reflex from StartFront would tap the
    // ad's close button as soon as the video has run.
    player().Wait(0.5f);
    auto ad = services::Platform::Current()->adScreen().Showing();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format, services::SimAdFormat::Rewarded);
    // The child watches the video to its end and closes it.
    child->WaitUntilGone("WatchVideo2", 5);
    child->WaitUntilGone("SimAdCard", 5);
    EXPECT_EQ(Colour(2), engine::Color::white());
    EXPECT_TRUE(SavedProgress().BuildingLevels.Get(2));
    EXPECT_EQ(ActiveSceneName(), scenes::MainMenu) << "opening is not starting";
    child->Step("start level 3");
    // The same tap that asked for a video now starts the level, because the page is open.
    child->Tap("Levels2");
    child->LeaveScene(2);
    EXPECT_EQ(ActiveSceneName(), scenes::AssemblingScene);
}

class NoVideoTest : public LevelPageTest {
  protected:
    NoVideoTest() {
        // Both networks are emptied, so neither can step in for the other. The constructor does it
        // before the test body starts the run.
        for (auto network : {services::SimAdNetwork::AdMob, services::SimAdNetwork::AppLovin})
            serviceConfig.Network(network).Format(services::SimAdFormat::Rewarded).fill = 0;
    }
};

TEST_F(NoVideoTest, WithNoVideoToShowNothingHappensAndTheLevelStaysLocked) {
    OpenPage(2);
    child->Tap("Levels2");
    child->Watch(3);
    EXPECT_FALSE(services::Platform::Current()->adScreen().Showing());
    EXPECT_TRUE(child->Sees("WatchVideo2"));
    EXPECT_EQ(Colour(2), kGrey);
    EXPECT_FALSE(SavedProgress().BuildingLevels.Get(2));
    EXPECT_EQ(ActiveSceneName(), scenes::MainMenu);
}

TEST_F(LevelPageTest, AQuickFlickMovesOnePageAndASlowDragSettlesOnTheNearest) {
    OpenPage(0);
    // Each swipe starts from the page the previous one left, so the order matters: 0, 1, 1, 2, 3,
    // 2. Speed separates the first two: 300 in 0.15 s is 2000 a second and turns the page, 300 in
    // 1.2 s is 250 a second and falls back.
    EXPECT_EQ(PageAfter(-300, 0.15f), 1) << "a flick";
    EXPECT_EQ(PageAfter(-300, 1.2f), 1) << "a slow drag, less than half a page";
    EXPECT_EQ(PageAfter(-800, 1.2f), 2) << "a slow drag, more than half a page";
    EXPECT_EQ(PageAfter(-900, 0.2f), 3) << "however long, a flick moves one page";
    EXPECT_EQ(PageAfter(300, 0.15f), 2) << "and back";
}

// A carousel of one page (or with no width) has nothing to divide by: it stays on page 0.
TEST_F(LevelPageTest, ACarouselWithOnePageOrNoWidthStaysOnPageZero) {
    StartFront();
    for (float width : {1280.f, 0.f}) {
        const int pages = width > 0 ? 1 : 3;
        // The page count tells the two scene names apart, Pages1 and Pages3. Capturing by value
        // lets the builder run later without relying on the loop's variables.
        rt().RegisterScene("Pages" + std::to_string(pages), [=](engine::Scene& scene) {
            auto view = engine::SpawnCanvas(scene, "Canvas")
                            .Child("LevelPageCarousel")
                            .Anchor({0.5f, 0.5f}, {0, 0}, {width, 400})
                            .Panel(engine::Color::white());
            auto scroll = view.Add<engine::ScrollRect>();
            auto content = view.Child("Content").Stretch();
            for (int i = 0; i < pages; ++i)
                content.Child("Page" + std::to_string(i)).Panel(engine::Color::white());
            scroll->content = engine::RectTransform::Of(*content.object());
            // Added last, when the scroll view, its content and the pages already exist for it to
            // measure.
            view.Add<LevelPageCarousel>();
        });
        Open("Pages" + std::to_string(pages));
        auto carousel = Find<LevelPageCarousel>("LevelPageCarousel");
        ASSERT_TRUE(carousel);
        EXPECT_EQ(carousel->CurrentScreen(), 0);
        carousel->NextScreen();
        carousel->ChangePage(0);
        player().Wait(1);
        EXPECT_EQ(carousel->CurrentScreen(), 0) << pages << " pages";
        for (const auto& p : carousel->positions()) EXPECT_TRUE(std::isfinite(p.x));
    }
}

}  // namespace
}  // namespace flowtest
