// A child's rough hands in the three preparation scenes: taps all over the screen, the back
// key in the middle of a drag. Nothing sticks: the scene is still played to its end after.

#include <string>

#include "engine/input.h"
#include "tests/game/prep/prep_fixture.h"

namespace preptest {
namespace {

class RoughPlay : public PrepTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // Taps over the whole screen but its top corners (Home, Back and Skip leave the scene).
    void TapEverywhere() {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 8; ++col) {
                const float x = 80 + 160 * static_cast<float>(col),
                            y = 60 + 140 * static_cast<float>(row);
                if (y > 560 && (x < 320 || x > 1100)) continue;
                ASSERT_TRUE(player().Tap(engine::ScriptTarget::Screen(x, y)));
            }
    }
    static bool Errors(const engine::LogCapture& console) {
        for (const engine::LogLine& line : console.lines())
            if (line.level == engine::LogLevel::Error) return true;
        return false;
    }
};

TEST_P(RoughPlay, TapsAllOverAndTheBackKeyMidDragLeaveTheSceneFinishable) {
    const std::string scene = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterScene(0, 4, scene, Save(true, true)));
    if (scene == scenes::AssemblingScene) PastThePanel();
    player().Wait(5);  // the lift up, the vehicle at the pump, the bar gone
    ASSERT_NO_FATAL_FAILURE(TapEverywhere());

    // The back key with a finger down on the scene's first thing to carry.
    const char* carried = scene == scenes::AssemblingScene ? "AssemblingScenesItems4/Part0"
                          : scene == scenes::Fueling       ? "petrolPumpPipe"
                                                           : "Blur";
    if (scene == scenes::WashScene) {  // washing is entered by finishing the work scene
        ASSERT_EQ(ActiveSceneName(), scenes::WashScene);
    }
    Press(carried);
    player().Wait(0.5f);
    SlideTo({640, 420});
    ASSERT_TRUE(player().Key(engine::KeyCode::Escape));
    EXPECT_TRUE(IsShown("ExistPanel")) << "the back key asks whether to leave";
    Lift();
    ASSERT_TRUE(Tap("ExistPanel/ClosePanel"));
    player().Wait(1.5f);
    EXPECT_FALSE(IsShown("Detector"));

    if (scene == scenes::AssemblingScene) PlayAssembling(*child);
    if (scene == scenes::Fueling) PlayFueling(*child);
    if (scene == scenes::WashScene) PlayWashing(*child);
    EXPECT_NE(ActiveSceneName(), scene) << "played to its end";
    EXPECT_FALSE(Errors(console)) << console.Joined();
}

INSTANTIATE_TEST_SUITE_P(ThreeScenes, RoughPlay,
                         ::testing::Values("AssemblingScene", "Fueling", "WashScene"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace preptest
