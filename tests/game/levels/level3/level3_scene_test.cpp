// "Level3" played through real input: the first pass cuts every patch to half, the mower is
// turned round, the second pass takes every patch away, in both stages.
#include "game/levels/level3/level3_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sprite_renderer.h"
#include "game/levels/site/work_site.h"
#include "game/machines/vehicle_controller.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace workscenetest {
namespace {

using worksite::HoldUntil;

// Number of patches the tests look for, named Grass0 to Grass20. Look() goes by these names alone,
// so a scene with fewer patches would show the rest as already gone, and a patch numbered 21 or
// higher would not be counted.
constexpr int kPatches = 21;

class Level3Test : public WorkSceneTest {
  protected:
    // How the patches look now: how many are whole, half cut, gone.
    struct Lawn {
        int whole = 0, half = 0, gone = 0;
    };
    // Finds each patch by name and sorts it by alpha: 1 is whole, 0.5 is half cut, and an object
    // that can't be found is gone. A patch with any other alpha lands in no count, so the three
    // add up to kPatches only while no patch has a value in between.
    Lawn Look() {
        Lawn lawn;
        for (int i = 0; i < kPatches; ++i) {
            auto patch = engine::GameObject::Find("Grass" + std::to_string(i));
            if (!patch) {
                ++lawn.gone;
                continue;
            }
            const float a = patch->GetComponent<engine::SpriteRenderer>()->color.a;
            // Exact comparison works because 1 and 0.5 are both represented exactly in a float.
            if (a == 1) ++lawn.whole;
            if (a == 0.5f) ++lawn.half;
        }
        return lawn;
    }
    // Reads the controller's static instance, so a level with a VehicleController must be loaded
    // first.
    float ForwardSpeed() const { return VehicleController::Instance->forwardSpeed; }
};

class Level3BothStages : public Level3Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level3BothStages, ThePlaybookFinishesTheLevelAndRecordsItForItsStageOnly) {
    const int stage = GetParam();
    // The last argument is the level's index from zero, so Level3 is 2, the same index Completed()
    // is asked about.
    OpenLevel("Level3", stage, 2);
    ASSERT_NO_THROW(PlayLevel3(*child)) << console.Joined();
    EXPECT_EQ(ActiveSceneName(), "WashScene");
    EXPECT_TRUE(Completed(stage, 2));
    EXPECT_FALSE(Completed(1 - stage, 2));
    EXPECT_TRUE(Reported(std::string("User/") + StageName(stage) + "-Level3/Completed"));
}

INSTANTIATE_TEST_SUITE_P(BothStages, Level3BothStages, ::testing::Values(0, 1));

TEST_F(Level3Test, EachPassCutsEveryPatchOnce) {
    OpenLevel("Level3", 0, 2);
    ASSERT_TRUE(LoadingDone());
    HoldUntil(
        *child, "Right", "the cutter button", [] { return IsShown("Button"); }, 20);
    player().Wait(1);
    EXPECT_TRUE(IsShown("Button")) << "the button stays while the mower stands at the flag";
    EXPECT_FALSE(IsShown("Right"));
    ASSERT_TRUE(Tap("Button"));
    ASSERT_TRUE(WaitFor([] { return IsShown("Right"); }, 1, "the forward arrow"));
    EXPECT_FALSE(IsShown("Left")) << "the first pass goes forward";
    EXPECT_FLOAT_EQ(ForwardSpeed(), 0.03f) << "slowly while the cutter is down";

    // Half way over the grass, the mown part is half cut and the rest still whole.
    ASSERT_TRUE(Hold("Right", 7));
    // Taken in mid pass: finding both half cut and whole patches proves that the seven seconds
    // neither missed the grass nor finished it.
    Lawn mid = Look();
    EXPECT_GT(mid.half, 0);
    EXPECT_GT(mid.whole, 0);
    EXPECT_EQ(mid.gone, 0) << "a patch is cut once per pass";
    EXPECT_FALSE(IsShown("Button1")) << "the pass goes on while any patch is whole";

    HoldUntil(
        *child, "Right", "the button for the way back", [] { return IsShown("Button1"); }, 30);
    Lawn turned = Look();
    // All 21 being half cut also rules out whole and missing patches, since each patch is counted
    // at most once.
    EXPECT_EQ(turned.half, kPatches);
    auto mower = Find("Vehicle")->transform();
    EXPECT_FLOAT_EQ(mower->localEulerAngles().y, 180) << "turned round";
    EXPECT_FLOAT_EQ(mower->position().x, 38);
    EXPECT_FLOAT_EQ(ForwardSpeed(), 0.1f);
    EXPECT_FALSE(IsShown("Right") || IsShown("Left"));

    ASSERT_TRUE(Tap("Button1"));
    ASSERT_TRUE(WaitFor([] { return IsShown("Left"); }, 1, "the reverse arrow"));
    EXPECT_FALSE(IsShown("Right"));
    ASSERT_TRUE(Hold("Left", 4));
    Lawn back = Look();
    EXPECT_GT(back.gone, 0);
    // With 21 patches, 5 gone would need exactly 16 half cut; a whole patch or one with another
    // alpha would break the sum.
    EXPECT_EQ(back.gone + back.half, kPatches) << "nothing cut twice in this pass";
    HoldUntil(
        *child, "Left", "the washing scene", [this] { return ActiveSceneName() == "WashScene"; },
        30);
    EXPECT_TRUE(Completed(0, 2));
}

}  // namespace
}  // namespace workscenetest
