// The tap-to-continue panel: a countdown of 500 frames or the child's tap, and the
// interstitials it asks for.

#include "engine/scene_kit.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/flow/loading_scene.h"
#include "services/device/platform.h"
#include "tests/game/flow/flow_fixture.h"

namespace flowtest {
namespace {

// Drives the panel in a bare scene, so that what ends it is either the frame count or a tap on its
// prompt. OpenPanel starts the front, registers the scene and opens it; the tests then watch the
// panel hide, the fixture's completions counter and the platform's ad screen.
class TapToContinueTest : public FlowTest {
  protected:
    // A scene with nothing but the panel and its pulsing prompt.
    void OpenPanel() {
        StartFront();
        rt().RegisterScene("TapPanel", [](engine::Scene& scene) {
            auto panel = engine::SpawnCanvas(scene, "Canvas")
                             .Child("LoadingScene")
                             .Stretch()
                             .Panel(engine::Color(1, 1, 1, 0.5f));
            // The component is added before its prompt exists, so that the button can be bound to
            // it and the prompt then handed back through the Tap field.
            auto loading = panel.Add<LoadingScene>();
            auto tap = panel.Child("Tap")
                           .Anchor({0.5f, 0.5f}, {0, 0}, {200, 200})
                           .Panel(engine::Color::white());
            tap.Button(loading, &LoadingScene::TapToContinue);
            loading->Tap = tap;
        });
        Open("TapPanel");
    }
    bool AdUp() const { return services::Platform::Current()->adScreen().Showing().has_value(); }
};

TEST_F(TapToContinueTest, TheCountdownRunsFiveHundredFramesAndAsksForAnAd) {
    OpenPanel();
    const int from = engine::Time::frameCount();
    ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingScene"); }, 12, "the countdown"));
    EXPECT_NEAR(engine::Time::frameCount() - from, 500, 3);
    EXPECT_EQ(completions, 1);
    player().Wait(0.5f);
    EXPECT_TRUE(AdUp()) << "the countdown's end always asks";
}

TEST_F(TapToContinueTest, TheFirstTapOfARunAsksForNoAdAndLaterTapsDo) {
    OpenPanel();
    player().Wait(5);  // the networks have an interstitial loaded by now
    ASSERT_TRUE(Tap("Tap"));
    EXPECT_FALSE(IsShown("LoadingScene"));
    EXPECT_EQ(completions, 1);
    player().Wait(0.5f);
    EXPECT_FALSE(AdUp());

    // Opening the scene again without a new run keeps the count of taps, so this tap is the
    // second.
    Open("TapPanel");
    auto tap = Find("Tap")->transform();
    player().Wait(0.3f);
    // Checked before the tap too, or the check after it would also pass with a pulse that never
    // ran.
    EXPECT_TRUE(engine::DOTween::IsTweening(tap));
    ASSERT_TRUE(Tap("Tap"));
    EXPECT_FALSE(engine::DOTween::IsTweening(tap)) << "the pulse ends with the panel";
    player().Wait(0.5f);
    EXPECT_TRUE(AdUp());
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace flowtest
