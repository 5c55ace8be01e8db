// Level 5's manager: the two parts of the scene, the lifter aligned at the sand, the hints
// and pulses of each bucket action, the hole filled, and the end of the level.

#include "game/levels/level5/sand_scene_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/particle_system.h"
#include "engine/ui.h"
#include "tests/game/levels/level_unit_fixture.h"

using namespace engine;

namespace {

// Builds a small Level5 scene by hand and drives SandSceneManager through the events of the shared
// EventManager, not through real play. A test calls Open, invokes events in the order the level
// would send them, lets time pass with Seconds, and then reads visibility, arrow scales, sounds,
// the active scene and the flags of the inherited `controller`. Open has to come first, because it
// fills `manager` and gives the controller its vehicle. The same segment event is sent twice in a
// full run, so what it does depends on the events before it.
class SandTest : public levelstest::LevelUnitTest {
  protected:
    // `lifterX` goes both to the spawned lifter and to the controller's StartPoint, so the two
    // agree on where the lifter begins. Tests pass another value to choose how far the lifter
    // stands from the sand.
    void Open(int stage, float lifterX = -6) {
        Build("Level5", stage, [this, lifterX](Scene& s) {
            auto managerObject = s.Spawn("SandSceneManager");
            manager = managerObject.Add<SandSceneManager>();
            manager->SandScene = s.Spawn("SandScene");
            manager->Environment = s.Spawn("Environment");
            auto lifter = SpawnVehicle(s, "crane2", lifterX, 0);
            manager->crane2 = lifter.Get<FourWheeler>();
            auto truck = SpawnVehicle(s, "crane10", 0, 20);
            manager->crane10 = truck.Get<FourWheeler>();
            manager->SandTruck = SpawnVehicle(s, "SandTruck", -8, 10).transform();
            manager->Indicator = s.Spawn("Indicator").At(0, 2);
            manager->Indicator1 = s.Spawn("Indicator1").At(1, 2);
            manager->Joypad = Control(s, "Joypad", false);
            manager->Left = Control(s, "Left", true);
            manager->Right = Control(s, "Right", true);
            manager->Container = Control(s, "Container", false);
            // Starts locked, so a later `interactable == true` can only come from the manager once
            // the lifter is aligned.
            manager->Container->GetComponent<Button>()->interactable = false;
            manager->mudtapupIndicator = Control(s, "mudtapupIndicator", false);
            manager->mudtapdownIndicator = Control(s, "mudtapdownIndicator", false);
            // The two ad objects start in the opposite state to the one expected after opening
            // (left shown, right hidden), so that check passes only if the manager switches them
            // itself.
            manager->NativeAdLeft = Control(s, "NativeAdLeft", false);
            manager->NativeAdRight = Control(s, "NativeAdRight", true);
            manager->Digs = {s.Spawn("Digs0"), s.Spawn("Digs1")};
            manager->particle = s.Spawn("particle").Add<ParticleSystem>();
            manager->LevelCompletedParticle =
                s.Spawn("LevelCompletedParticle").Add<ParticleSystem>();
            manager->Level5 = managerObject.Clip("UnlockItem");
            controller->Vehicle = lifter.transform();
            controller->StartPoint = lifterX;
        });
    }
    EventManager& hub() { return *EventManager::Instance; }
    float LiftX() const { return manager->crane2->transform()->position().x; }
    float ScaleOf(const Ref<GameObject>& o) const { return o->transform()->localScale().x; }

    Ref<SandSceneManager> manager;
};

class SandStages : public SandTest, public ::testing::WithParamInterface<int> {};

// Both holes are spawned alike, so the hidden one must have been hidden by the manager according
// to the stage.
TEST_P(SandStages, TheStageHoleOnlyAndTheSandPartFirst) {
    const bool house = GetParam() == 1;
    Open(GetParam());
    EXPECT_EQ(Shown(manager->Digs[0]), !house);
    EXPECT_EQ(Shown(manager->Digs[1]), house);
    EXPECT_TRUE(Shown(manager->SandScene));
    EXPECT_FALSE(Shown(manager->Environment));
    EXPECT_TRUE(Shown(manager->NativeAdLeft));
    EXPECT_FALSE(Shown(manager->NativeAdRight));
}

// Stage 0 is reported as Building and stage 1 as House, so a failed case reads as
// BuildingAndHouse/SandStages.<test>/House instead of ending in a bare index.
INSTANTIATE_TEST_SUITE_P(BuildingAndHouse, SandStages, ::testing::Values(0, 1),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "Building" : "House");
                         });

TEST_F(SandTest, TheSecondLoadingOverlayDoesNotStartTheMusicAgain) {
    Open(0);
    EXPECT_TRUE(Playing("UnlockItem"));
    EXPECT_TRUE(Playing("TruckIdle"));
    // The clip is stopped by hand first. Were it left playing, the last check could not tell a
    // restart from music that simply went on.
    AudioManager::instance->StopClip(manager->Level5);
    hub().OnLoadingComplete.Invoke();
    EXPECT_FALSE(Playing("UnlockItem"));
}

TEST_F(SandTest, TheLifterIsAlignedAtTheSandAndGivenBackToTheArrows) {
    Open(0, -7.5f);
    controller->AnimateVehicle = true;  // as the lifter sets it at the pile
    hub().OnCraneHitTarget.Invoke(-5);
    EXPECT_TRUE(Shown(manager->Container));
    EXPECT_FALSE(Shown(manager->Left));
    EXPECT_FALSE(Shown(manager->Joypad));
    EXPECT_TRUE(controller->AnimateVehicle);
    // Directly after the event the lifter is still animated; within 0.75 s it must have covered
    // the way from -7.5 to kSandX, unlocked the bucket button and cleared AnimateVehicle.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(LiftX(), SandSceneManager::kSandX);
    EXPECT_FALSE(controller->AnimateVehicle);
    EXPECT_TRUE(manager->Container->GetComponent<Button>()->interactable);
}

// With no distance left to cover there is no move whose end could release the lifter, so the
// button and the arrows must be freed inside the event call itself. That is why no time passes
// before these checks; the second that follows shows that the lifter does not drift away.
TEST_F(SandTest, ALifterAlreadyAtTheSandIsGivenBackToTheArrowsAtOnce) {
    Open(0, SandSceneManager::kSandX);
    controller->AnimateVehicle = true;
    hub().OnCraneHitTarget.Invoke(-5);
    EXPECT_TRUE(Shown(manager->Container));
    EXPECT_TRUE(manager->Container->GetComponent<Button>()->interactable);
    EXPECT_FALSE(controller->AnimateVehicle) << "nothing could be driven again";
    Seconds(1);
    EXPECT_FLOAT_EQ(LiftX(), SandSceneManager::kSandX);
}

// The manager tells scooping from tipping by the order of the events, not by their argument: the
// first `true` brings the raise hint, the second the lower hint, the third stands for a new scoop.
// A `false` comes before the first two and takes the old hint away.
TEST_F(SandTest, EachBucketActionShowsTheNextArmHintAndPulsesTheArrowToDrive) {
    Open(0);
    // Measured on Left before any pulse, but compared with Right further down as well, so it
    // relies on both arrows starting at the same scale.
    const float rest = ScaleOf(manager->Left);
    // Scooped: raise the arm and drive on to the truck.
    hub().OnCranePickItem.Invoke(false);
    hub().OnCranePickItem.Invoke(true);
    EXPECT_TRUE(Shown(manager->mudtapupIndicator));
    EXPECT_FALSE(Shown(manager->mudtapdownIndicator));
    EXPECT_TRUE(Shown(manager->Left) && Shown(manager->Right) && Shown(manager->Joypad));
    // Tipped: lower the arm and reverse to the sand.
    hub().OnCranePickItem.Invoke(false);
    EXPECT_FALSE(Shown(manager->mudtapupIndicator));
    hub().OnCranePickItem.Invoke(true);
    EXPECT_TRUE(Shown(manager->mudtapdownIndicator));
    EXPECT_FALSE(Shown(manager->Indicator1));
    // Taken after the event and compared again 0.25 s later: an unchanged value proves that the
    // arrow no longer pulses, whatever scale it stopped at.
    const float rightStopped = ScaleOf(manager->Right);
    Seconds(0.25f);
    EXPECT_GT(ScaleOf(manager->Left), rest + 0.05f) << "the reverse arrow pulses";
    EXPECT_FLOAT_EQ(ScaleOf(manager->Right), rightStopped) << "the forward arrow rests";
    // Scooped again: the forward arrow pulses from its resting scale, the reverse one rests.
    hub().OnCranePickItem.Invoke(true);
    const float leftStopped = ScaleOf(manager->Left);
    EXPECT_FLOAT_EQ(ScaleOf(manager->Right), rest);
    Seconds(0.25f);
    EXPECT_GT(ScaleOf(manager->Right), rest + 0.05f);
    EXPECT_FLOAT_EQ(ScaleOf(manager->Left), leftStopped);
}

TEST_F(SandTest, TheLifterAtTheTruckStopsAndHidesTheControls) {
    Open(0);
    // Driving first gives the event a movement to stop.
    controller->MoveForward();
    hub().OnCraneHitDropTarget.Invoke();
    EXPECT_FALSE(controller->isRight);
    EXPECT_FALSE(Shown(manager->Left) || Shown(manager->Right) || Shown(manager->Joypad));
}

// Follows the order of the real level: lifter done, first segment end, hole filled, second segment
// end. The first segment end swaps the sand part for the plot, while the second one, after the
// filling, loads the washing scene. Both take two seconds, checked from both sides: nothing has
// changed after 1.9 s, and the change is there after 2.1 s.
TEST_F(SandTest, TheLoadedTruckDrivenOutOpensTheFillingAndTheFilledTruckEndsTheLevel) {
    Open(0);
    hub().OnStoneLifterCompleted.Invoke();
    Seconds(0.6f);
    EXPECT_TRUE(manager->particle->isEmitting());
    hub().OnSegmnentCompleted.Invoke();
    Seconds(1.9f);
    EXPECT_TRUE(Shown(manager->SandScene));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(manager->SandScene));
    EXPECT_TRUE(Shown(manager->Environment));
    EXPECT_TRUE(Shown(manager->NativeAdRight));
    EXPECT_FALSE(Shown(manager->NativeAdLeft));
    EXPECT_EQ(controller->Vehicle, manager->SandTruck);
    // The sand truck is under control now but may not leave before its hole is filled; only the
    // filling event below sets its EndPoint to 70 and lets it out.
    EXPECT_FALSE(controller->TakeVehicleOut);

    hub().OnDigFillingComplete.Invoke();
    EXPECT_FLOAT_EQ(manager->SandTruck->GetComponent<Vehicle>()->EndPoint, 70);
    EXPECT_TRUE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);

    hub().OnSegmnentCompleted.Invoke();
    EXPECT_TRUE(manager->LevelCompletedParticle->isEmitting());
    Seconds(1.9f);
    EXPECT_EQ(ActiveScene(), "Level5");
    Seconds(0.2f);
    EXPECT_EQ(ActiveScene(), "WashScene");
}

}  // namespace
