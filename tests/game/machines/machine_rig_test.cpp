/*
 * Checks that SpawnMachine turns a named rig into nested scene objects, and that a wrong name
 * fails the load. Build registers the scene, loads it and steps two frames, so the builder runs
 * inside the load and its error shows up as a console line and a scene that is not active. The
 * first test compares the spawned parts with the art tables, the second reads the console.
 */
#include "game/machines/machine_rig.h"

#include <gtest/gtest.h>

#include <optional>

#include "art/fleet/earth/drill_crane.h"
#include "engine/sprite_renderer.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

class MachineRigTest : public scenetest::SceneTest {
  protected:
    void Build(const std::string& name, SceneBuilder builder) {
        startAdPackage = false;
        StartRun();
        rt().RegisterScene(name, std::move(builder));
        SceneManager::LoadScene(name);
        rt().Step(2);
    }
};

TEST_F(MachineRigTest, PartsHangOnTheirParentsWhereTheRigPutsThem) {
    std::optional<MachineObjects> crane;
    Build("Rig", [&](Scene& s) {
        crane = SpawnMachine(s.Spawn("DrillCrane").At(10, -1.85f), "DrillCrane",
                             SortingLayer::VehicleBody);
    });
    ASSERT_EQ(ActiveSceneName(), "Rig") << console.Joined();
    auto bit = Find("DrillCrane/Item1/Item2/Drill");
    ASSERT_TRUE(bit);
    const art::Part& lower = art::drill_crane::Boom;
    const art::Part& upper = art::drill_crane::Mast;
    const art::Part& tip = art::drill_crane::Bit;
    Vector3 at = bit->transform()->position();
    // Each offset is relative to the parent part, so the world position is the crane's 10 and
    // -1.85 plus all three offsets along the chain.
    EXPECT_NEAR(at.x, 10 + lower.offset.x + upper.offset.x + tip.offset.x, 1e-4f);
    EXPECT_NEAR(at.y, -1.85f + lower.offset.y + upper.offset.y + tip.offset.y, 1e-4f);
    EXPECT_EQ(bit->GetComponent<SpriteRenderer>()->sortingOrder,
              SortingLayer::VehicleBody + tip.order);
    auto wheels = crane->PartsStartingWith("Wheels");
    EXPECT_EQ(wheels.size(), 2u);
    EXPECT_EQ(crane->parts.size(), art::drill_crane::Parts.size());
}

TEST_F(MachineRigTest, AnUnknownRigOrPartFailsTheBuild) {
    Build("Typo", [](Scene& s) { SpawnMachine(s.Spawn("Crane"), "DrilCrane"); });
    EXPECT_NE(ActiveSceneName(), "Typo");
    EXPECT_TRUE(console.Contains("object \"Crane\": no machine rig named \"DrilCrane\""))
        << console.Joined();
    // Cleared so that the next check cannot match the first error.
    console.Clear();
    Build("NoClaw", [](Scene& s) { SpawnMachine(s.Spawn("Crane"), "DrillCrane").Part("Claw"); });
    EXPECT_TRUE(console.Contains("the machine \"DrillCrane\" has no part \"Claw\""))
        << console.Joined();
}

}  // namespace
