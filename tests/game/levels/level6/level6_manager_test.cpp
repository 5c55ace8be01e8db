// Level 6's manager: the ground of each stage, the leveler's start and end, the hand-over
// to the rod truck, the end of the level, and the sparkle where a rod lands.

#include "game/levels/level6/level6_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/particle_system.h"
#include "tests/game/levels/level_unit_fixture.h"

using namespace engine;

namespace {

// Checks Level6Manager in a small hand-built scene, with the events that the leveler, the trucks
// and the rods would send invoked directly on the shared EventManager. Open builds the scene and
// must run before anything else, since it fills `manager` and puts the leveler under the inherited
// `controller`. The segment event has two roles: its first call swaps the leveler for the rod
// truck, and its second ends the level. Several results come only after a delay, so tests check
// shortly before and shortly after it is due.
class Level6ManagerTest : public levelstest::LevelUnitTest {
  protected:
    void Open(int stage) {
        Build("Level6", stage, [this](Scene& s) {
            manager = s.Spawn("Level6Manager").Add<Level6Manager>();
            auto leveler = SpawnVehicle(s, "LevelerCrane", -6, 12);
            manager->LevelerCrane = leveler.transform();
            // The truck and both cages start hidden and the leveler shown, so the swap at the
            // first segment end is visible as a change on each of them.
            manager->Truck = SpawnVehicle(s, "crane5", -8, 20).Active(false).transform();
            manager->Cage = s.Spawn("Cage").Active(false);
            manager->HouseCage = s.Spawn("HouseCage").Active(false);
            manager->Digs = {s.Spawn("Digs0"), s.Spawn("Digs1")};
            manager->Left = Control(s, "Left", true);
            manager->Right = Control(s, "Right", true);
            manager->FlatternButton = Control(s, "FlatternButton", false);
            auto bar = Control(s, "ProgressBar", false);
            manager->ProgressBar = bar->AddComponent<Slider>();
            // A value other than zero, so that reading 0 after opening proves that the manager
            // resets the bar.
            manager->ProgressBar->SetValue(0.7f);
            manager->particle = s.Spawn("particle").Add<ParticleSystem>();
            manager->AssembleParticle = s.Spawn("AssembleParticle").Add<ParticleSystem>();
            manager->LevelCompletedParticle =
                s.Spawn("LevelCompletedParticle").Add<ParticleSystem>();
            controller->Vehicle = leveler.transform();
            controller->StartPoint = -6;
        });
    }
    EventManager& hub() { return *EventManager::Instance; }

    Ref<Level6Manager> manager;
};

class Level6Stages : public Level6ManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(Level6Stages, TheStageGroundAtStartAndTheStageCageWhenTheTruckComes) {
    const bool house = GetParam() == 1;
    Open(GetParam());
    EXPECT_EQ(Shown(manager->Digs[0]), !house);
    EXPECT_EQ(Shown(manager->Digs[1]), house);
    EXPECT_FLOAT_EQ(manager->ProgressBar->value(), 0);

    hub().OnSegmnentCompleted.Invoke();
    EXPECT_TRUE(manager->isFirstSegmentCompleted);
    EXPECT_FALSE(Shown(manager->LevelerCrane));
    EXPECT_TRUE(Shown(manager->Truck));
    EXPECT_EQ(Shown(manager->Cage), !house);
    EXPECT_EQ(Shown(manager->HouseCage), house);
    EXPECT_TRUE(Playing("WashItemWorkingComplete"));
    // The truck is handed over two seconds later, not to be driven out yet.
    Seconds(1.9f);
    // For these two seconds the controller still holds the leveler, although it is already hidden.
    // The checks at 1.9 s and 2.1 s enclose the moment of the hand-over.
    EXPECT_EQ(controller->Vehicle, manager->LevelerCrane);
    Seconds(0.2f);
    EXPECT_EQ(controller->Vehicle, manager->Truck);
    EXPECT_FALSE(controller->TakeVehicleOut);
    EXPECT_FALSE(controller->isLevelComplete);
}

INSTANTIATE_TEST_SUITE_P(BuildingAndHouse, Level6Stages, ::testing::Values(0, 1),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "Building" : "House");
                         });

// The arrows are hidden and the movement stopped as one step, because a hidden arrow can no longer
// be let go to stop the leveler. The end of the flattening reverses this and puts the bar away.
TEST_F(Level6ManagerTest, TheLevelerTakesTheArrowsWhileItFlattensAndGivesThemBack) {
    Open(0);
    controller->MoveForward();
    Steps(3);
    hub().OnLevelerStart.Invoke();
    EXPECT_FALSE(Shown(manager->Left));
    EXPECT_FALSE(Shown(manager->Right));
    EXPECT_FALSE(controller->isRight);
    EXPECT_TRUE(Shown(manager->ProgressBar->gameObject()));

    hub().OnLevelerCompleted.Invoke();
    EXPECT_TRUE(Shown(manager->Left));
    EXPECT_TRUE(Shown(manager->Right));
    EXPECT_FALSE(Shown(manager->FlatternButton));
    EXPECT_FALSE(Shown(manager->ProgressBar->gameObject()));
    EXPECT_TRUE(manager->particle->isEmitting());
}

TEST_F(Level6ManagerTest, TheTruckDrivenOutLoadsTheWashingThreeSecondsLaterOnce) {
    Open(0);
    hub().OnSegmnentCompleted.Invoke();
    // Longer than the two-second hand-over, so the truck is already the controlled vehicle when
    // the second segment end arrives.
    Seconds(2.5f);
    hub().OnSegmnentCompleted.Invoke();
    EXPECT_TRUE(manager->LevelCompletedParticle->isEmitting());
    EXPECT_TRUE(Playing("completedSound"));
    hub().OnSegmnentCompleted.Invoke();  // a stray third end changes nothing
    // Counted from the second segment end, as no time passed before the third: still Level6 at 2.9
    // s, WashScene by 3.1 s.
    Seconds(2.9f);
    EXPECT_EQ(ActiveScene(), "Level6");
    Seconds(0.2f);
    EXPECT_EQ(ActiveScene(), "WashScene");
}

TEST_F(Level6ManagerTest, ARodLandingSparklesWhereItLanded) {
    Open(0);
    // The event carries the landing position. The particle system is spawned without one, so
    // finding it at (3, 1.5, 0) shows that it was moved there before it played.
    hub().OnitemAssemble.Invoke({3, 1.5f, 0});
    EXPECT_EQ(manager->AssembleParticle->transform()->position(), Vector3(3, 1.5f, 0));
    EXPECT_TRUE(manager->AssembleParticle->isEmitting());
}

}  // namespace
