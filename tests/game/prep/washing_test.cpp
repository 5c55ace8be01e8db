// The washing scene through real input: every level's vehicle washed with the seven tools in
// the strip's order and the next level opened, the dust that stays at 0.6 until the brush,
// the tools that stay where they are let go, a release over a button, Skip, Home and Back.

#include <string>
#include <vector>

#include "game/prep/prep_vehicles.h"
#include "tests/game/prep/prep_fixture.h"

namespace preptest {
namespace {

// Plays the washing scene one tool at a time and checks the order of the tools, the dirt left
// behind, the sounds, the ads and the saved progress. Into brings a test to the first tool, Blur,
// by way of the work scene; StepsUntil then lets the playbook work through the strip up to the
// tool under test. The steps go forward only, so a test has to ask for tools in strip order. Spots
// lists the dirt that is shown at the moment of the call.
class WashingTest : public PrepTest {
  protected:
    // Into the washing scene of a level through the bar's Skip of its work scene (a level
    // finished before), whichever work scenes the game has yet.
    void Into(int stage, int level, LevelStatus save = Save(true, true)) {
        // Marks this level as finished before, which the work scene's bar needs to offer its Skip.
        save.Status(stage).Set(level, true);
        ASSERT_NO_FATAL_FAILURE(EnterScene(stage, level, scenes::WorkScene(stage, level), save));
        child->WaitUntilShown("Hud/SkipButton", 10);
        child->Tap("Hud/SkipButton");
        ASSERT_TRUE(WaitForScene(scenes::WashScene, 10));
        child->WaitUntilShown("Blur", 10);  // the child closes the skip's ad over it first
    }
    // Plays the steps until `tool` is the one shown.
    void StepsUntil(const std::string& tool) {
        // Plays nothing if the tool is already up. Seven tools need fewer than eight steps, so the
        // limit ends the loop when a step does not move on, and the assertion after it then
        // reports the tool it stuck at.
        for (int step = 0; step < 8 && ShownWashingTool(*child) != tool; ++step)
            PlayWashingStep(*child);
        ASSERT_EQ(ShownWashingTool(*child), tool);
        // A tool can be the current one before the child is able to see it, and a press needs it
        // visible.
        ASSERT_TRUE(WaitFor([&] { return child->Sees(tool); }, 3, tool));
    }
    // Gives paths such as Dust/Dust0 for the indices 0 to 11 that are shown; cleared spots drop
    // out, so a later call can return a shorter list.
    std::vector<std::string> Spots(const std::string& group) {
        std::vector<std::string> spots;
        for (int i = 0; i < 12; ++i)
            if (IsShown(group + "/" + group + std::to_string(i)))
                spots.push_back(group + "/" + group + std::to_string(i));
        return spots;
    }
};

class WashEveryVehicle : public WashingTest, public ::testing::WithParamInterface<int> {};

TEST_P(WashEveryVehicle, IsWashedWithEveryToolInTurnAndOpensTheNextLevel) {
    // Even indices play as Building and odd ones as House: 3 gives House level 4. Both stages are
    // covered without running each level twice.
    const int level = GetParam(), stage = level % 2;
    ASSERT_NO_FATAL_FAILURE(Into(stage, level));
    EXPECT_FALSE(IsShown("Skip")) << "never washed before";
    std::vector<std::string> tools;
    // The second condition covers the time after the last tool, when the scene is still open but
    // no tool is shown; the wait for the menu comes after the loop.
    while (ActiveSceneName() == scenes::WashScene && !ShownWashingTool(*child).empty()) {
        // Noted before the step, because playing it brings up the next tool.
        tools.push_back(ShownWashingTool(*child));
        PlayWashingStep(*child);
    }
    const std::vector<std::string> strip = {"Blur",  "PaintGun", "WaterGun", "Sponge",
                                            "Brush", "Cream",    "Buff"};
    EXPECT_EQ(tools, strip);
    ASSERT_TRUE(WaitForScene(scenes::MainMenu, 5));
    const LevelStatus saved = SavedProgress();
    EXPECT_TRUE(saved.WashingStatus);
    // Index 9 is the last level and has no next one; there the list must simply keep its ten
    // entries.
    if (level < 9) {
        EXPECT_TRUE(saved.Levels(stage).Get(level + 1)) << "the next level is open";
    } else {
        EXPECT_EQ(saved.Levels(stage).size(), 10) << "after the last level nothing is opened";
    }
    const std::string done = std::string("User/") + (stage ? "House" : "Building") + "-Level" +
                             std::to_string(level + 1) + "-Washing/Completed";
    EXPECT_TRUE(HasEvent(done)) << done;
    EXPECT_EQ(console.Count("Level Completed!"), 1);
}

// Range leaves out its upper end, so the indices run from 0 to kVehicleCount - 1.
INSTANTIATE_TEST_SUITE_P(TenLevels, WashEveryVehicle, ::testing::Range(0, prep::kVehicleCount));

TEST_F(WashingTest, TheDustStepEndsAtPointSixAndTheBrushClearsTheRest) {
    ASSERT_NO_FATAL_FAILURE(Into(0, 3));
    // Kept from the start so that the later checks look at the same three spots, whatever is shown
    // by then.
    const std::vector<std::string> dust = Spots("Dust");
    // Without this count an empty list would let the loops below pass with nothing checked.
    ASSERT_EQ(dust.size(), 3u);
    for (const std::string& d : dust) EXPECT_NEAR(OpacityOf(d), 1, 1e-4f);
    ASSERT_NO_FATAL_FAILURE(StepsUntil("WaterGun"));
    // Blur and PaintGun are done by now; this is the water gun's own step, which fades the dust
    // without hiding it.
    PlayWashingStep(*child);
    EXPECT_EQ(ShownWashingTool(*child), "Sponge");
    for (const std::string& d : dust) {
        EXPECT_TRUE(IsShown(d)) << d;
        EXPECT_NEAR(OpacityOf(d), 0.6f, 1e-4f) << d;
    }
    // Cream follows Brush in the strip, so reaching it means that the sponge and the brush have
    // both been played.
    ASSERT_NO_FATAL_FAILURE(StepsUntil("Cream"));
    EXPECT_TRUE(Spots("Dust").empty()) << "the brush took the dust off";
}

TEST_F(WashingTest, TheWaterGunAndTheBrushStayWhereLetGoTheOthersFlyBack) {
    ASSERT_NO_FATAL_FAILURE(Into(0, 5));
    const engine::Vector3 blowerHome = WorldOf("Blur");
    Press("Blur");
    SlideTo({100, 560});  // up in the sky, away from the leaves
    Lift();
    // Leaves time for the flight home before the position is compared.
    player().Wait(0.7f);
    EXPECT_NEAR(WorldOf("Blur").x, blowerHome.x, 1e-3f) << "the blower flies back";
    EXPECT_NEAR(WorldOf("Blur").y, blowerHome.y, 1e-3f);
    EXPECT_TRUE(IsShown("Indicator")) << "and the hand shows it again";

    // WaterGun is third and Brush fifth in the strip; the other way round, StepsUntil could not
    // get back to the water gun.
    for (const char* tool : {"WaterGun", "Brush"}) {
        SCOPED_TRACE(tool);
        ASSERT_NO_FATAL_FAILURE(StepsUntil(tool));
        const engine::Vector3 home = WorldOf(tool);
        Press(tool);
        // Read after the press, so the slide is measured from where the finger really is: 3 units
        // right and 2 down. The tool keeps the 3 and drops the 2.
        const engine::Vector2 finger = player().pointer();
        SlideTo({finger.x + 3 * Unit(), finger.y - 2 * Unit()});
        Lift();
        player().Wait(1);
        EXPECT_NEAR(WorldOf(tool).x, home.x + 3, 0.02f) << "it stays where it was let go";
        EXPECT_NEAR(WorldOf(tool).y, home.y, 1e-3f) << "at its own height";
        EXPECT_TRUE(IsShown(std::string(tool) == "Brush" ? "BrushIndicator" : "WaterIndicator"));
    }
}

TEST_F(WashingTest, TheBrushComingUpAsksForAnAd) {
    // Reached by finishing the level's (stood-in) work scene: no skip's ad before it.
    ASSERT_NO_FATAL_FAILURE(EnterScene(0, 6, "Level7", Save(true, true)));
    stubchain::Play(*child);
    ASSERT_TRUE(WaitForScene(scenes::WashScene, 10));
    child->WaitUntilShown("Blur", 10);
    // Blur, PaintGun, WaterGun and Sponge are the four steps before the brush; looking for an ad
    // before each one ties the ad to the brush and not to an earlier tool.
    for (int step = 0; step < 4; ++step) {
        EXPECT_FALSE(AdUp());
        PlayWashingStep(*child);
    }
    ASSERT_EQ(ShownWashingTool(*child), "Brush");
    EXPECT_TRUE(WaitFor([] { return AdUp(); }, 1, "the brush's ad"));
}

TEST_F(WashingTest, LettingGoOverAButtonStillStopsTheTool) {
    ASSERT_NO_FATAL_FAILURE(Into(1, 2));
    const engine::Vector3 home = WorldOf("Blur");
    Press("Blur");
    // Lets the blower's sound start, so that its silence at the end means it was stopped.
    player().Wait(0.2f);
    EXPECT_TRUE(Playing("BlurSound"));
    SlideTo(ScreenOf("Home"));
    Lift();
    player().Wait(0.7f);
    EXPECT_EQ(ActiveSceneName(), scenes::WashScene)
        << "a press that began on the tool clicks nothing";
    EXPECT_FALSE(Playing("BlurSound")) << "the blower stopped";
    EXPECT_NEAR(WorldOf("Blur").x, home.x, 1e-3f) << "and went back to its place";
    // The tool no longer rides the pointer.
    ASSERT_TRUE(player().Press(engine::ScriptTarget::Screen(1000, 560)));
    // A tool still tied to the pointer would be carried along by this slide from x 1000 to x 300.
    SlideTo({300, 560});
    Lift();
    EXPECT_NEAR(WorldOf("Blur").x, home.x, 1e-3f);
}

TEST_F(WashingTest, SkipLeavesAsTheLastToolDoesAndTheNextWashingAsksForNoAd) {
    ASSERT_NO_FATAL_FAILURE(Into(0, 2, Save(true, true, /*washed=*/true)));
    ASSERT_TRUE(IsShown("Skip/SkipButton"));
    EXPECT_TRUE(IsShown("Adcaller1")) << "the bar's Skip into washing asked for an ad";
    ASSERT_TRUE(Tap("Skip/SkipButton"));
    ASSERT_TRUE(WaitForScene(scenes::MainMenu, 1));
    const LevelStatus saved = SavedProgress();
    EXPECT_TRUE(saved.WashingStatus);
    // The level played has index 2, so the one it opens has index 3.
    EXPECT_TRUE(saved.BuildingLevels.Get(3)) << "the next level is open";
    EXPECT_TRUE(HasEvent("User/Building-Level3-Washing/skip"));

    // The next washing, reached by finishing the work scene, is an ordinary one.
    // (Level 7's work scene is stood in for.)
    child->Want("level", 6);
    PlayMainMenu(*child);
    ASSERT_TRUE(WaitForScene(scenes::AssemblingScene, 10));
    // Walks on by hand as EnterScene does. EnterScene itself would write a new save and start the
    // front again, and anything left over from the first washing might go unnoticed.
    while (ActiveSceneName() != scenes::WashScene) {
        // Taken before the tap, so the wait below can tell that the scene has changed.
        const std::string from = ActiveSceneName();
        if (from == scenes::AssemblingScene) PastThePanel();
        if (from == scenes::AssemblingScene || from == scenes::Fueling)
            child->Tap("SkipButton");
        else
            stubchain::Play(*child);
        ASSERT_TRUE(WaitFor([&] { return ActiveSceneName() != from; }, 10, "leaving " + from));
    }
    // Gives the new scene a moment to choose its ad caller before the two are compared.
    player().Wait(0.1f);
    EXPECT_TRUE(IsShown("Adcaller0"));
    EXPECT_FALSE(IsShown("Adcaller1")) << "no skip's ad left over";
}

class WashButtons : public WashingTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(WashButtons, LeaveForTheMenuOrTheWorkScene) {
    const Leave c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Into(1, 7));
    ASSERT_TRUE(Tap(c.button));
    ASSERT_TRUE(WaitForScene(c.scene, 2));
    EXPECT_TRUE(HasEvent(std::string("User/House-Level8-Washing/") + c.status));
    // Into's default save has the washing unfinished, and leaving by Home or Back must not record
    // it as done.
    EXPECT_FALSE(SavedProgress().WashingStatus);
}

// Back returns to the work scene of this very level: House level 8 has HouseConstruction.
INSTANTIATE_TEST_SUITE_P(HomeBack, WashButtons,
                         ::testing::Values(Leave{"Home", "MainMenu", "home"},
                                           Leave{"Back", "HouseConstruction", "back"}),
                         LeaveName);

}  // namespace
}  // namespace preptest
