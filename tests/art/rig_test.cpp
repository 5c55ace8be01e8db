#include "art/rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "art/art.h"
#include "art/palette.h"

namespace art {
namespace {

bool IsSpriteName(std::string_view name) {
    static const std::set<std::string, std::less<>> names(AllNames().begin(), AllNames().end());
    return names.count(name) > 0;
}

bool IsPrepAnchor(std::string_view name) {
    return name == "FuelInlet" || name.substr(0, 4) == "Spot";
}

engine::Rect Grown(engine::Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Scenes build machines from these lists: every name must lead somewhere real.
TEST(ArtRigs, PartsPosesAnchorsAndLoosePartsNameRealThings) {
    ASSERT_FALSE(AllRigs().empty());
    std::set<std::string_view> rigNames;
    for (const Rig& rig : AllRigs()) {
        SCOPED_TRACE(std::string(rig.name));
        EXPECT_TRUE(rigNames.insert(rig.name).second) << "two rigs share the name";
        ASSERT_FALSE(rig.parts.empty());
        std::set<std::string_view> roles;
        for (const Part& part : rig.parts) {
            EXPECT_TRUE(roles.insert(part.role).second) << "role twice: " << part.role;
            EXPECT_TRUE(IsSpriteName(part.sprite)) << part.role << " draws " << part.sprite;
        }
        for (const Part& part : rig.parts) {
            // Parents exist and lead back to the root without a loop.
            const Part* p = &part;
            for (size_t steps = 0; p && !p->parent.empty(); ++steps) {
                ASSERT_LE(steps, rig.parts.size()) << part.role << " has a parent loop";
                p = rig.FindPart(p->parent);
                EXPECT_NE(p, nullptr) << part.role << "'s parent is missing";
            }
        }
        std::set<std::string_view> poseNames;
        for (const Pose& pose : rig.poses) {
            EXPECT_TRUE(poseNames.insert(pose.name).second) << "pose twice: " << pose.name;
            for (const PartPose& pp : pose.parts) {
                EXPECT_TRUE(roles.count(pp.role)) << pose.name << " moves " << pp.role;
                if (!pp.sprite.empty()) {
                    EXPECT_TRUE(IsSpriteName(pp.sprite)) << pose.name << " shows " << pp.sprite;
                }
            }
        }
        std::set<std::string_view> anchorNames;
        for (const Anchor& a : rig.anchors) {
            EXPECT_TRUE(anchorNames.insert(a.name).second) << "anchor twice: " << a.name;
            const Part* on = rig.FindPart(a.part);
            EXPECT_TRUE(a.part.empty() || on) << a.name << " sits on a missing part " << a.part;
            // The fuel inlet and the wash spots are drawn on the vehicle itself.
            if (on && IsPrepAnchor(a.name)) {
                EXPECT_TRUE(Grown(Get(on->sprite).bounds(), 0.02f).Contains(a.at))
                    << a.name << " lies off " << a.part;
            }
        }
        std::set<std::string_view> loose;
        for (std::string_view role : rig.looseParts) {
            EXPECT_TRUE(roles.count(role)) << "loose part " << role << " is not a part";
            EXPECT_TRUE(loose.insert(role).second) << "loose part twice: " << role;
        }
    }
}

// The ten vehicles of the assembling, fueling and washing scenes.
TEST(ArtRigs, PrepSceneVehiclesHaveLoosePartsAFuelInletAndWashSpots) {
    for (std::string_view name :
         {"DrillCrane", "ClawCrane", "Mower", "StonesLifter", "LoaderTruck", "LevelerCrane",
          "CementMixer", "MobileCrane", "PaintTruck", "DecorationTruck"}) {
        SCOPED_TRACE(std::string(name));
        const Rig* rig = FindRig(name);
        ASSERT_NE(rig, nullptr);
        EXPECT_GE(rig->looseParts.size(), 2u);
        EXPECT_LE(rig->looseParts.size(), 5u);
        // The nozzle is parented to the first moving part, so the inlet must ride on it.
        const Anchor* inlet = rig->FindAnchor("FuelInlet");
        ASSERT_NE(inlet, nullptr);
        EXPECT_EQ(inlet->part, "MovingParts0");
        size_t spots = 0;
        while (rig->FindAnchor("Spot" + std::to_string(spots))) ++spots;
        EXPECT_GE(spots, 8u);
        EXPECT_LE(spots, 12u);
    }
}

bool RidesOnWheels(const Rig& rig) {
    for (const Part& p : rig.parts)
        if (p.role.find("Wheel") != std::string_view::npos || p.role == "Railing") return true;
    return false;
}

// Wheels and tracks on the ground line with every part at rest; no arm, bucket, blade or
// cutter reaches under the ground in any pose (a working tool may bite into the grass a
// little).
TEST(ArtRigs, VehiclesStandOnTheGroundInEveryPose) {
    const float ground = -1.2f - palette::OutlineWidth, tolerance = 0.035f, bite = 0.08f;
    int vehicles = 0;
    for (const Rig& rig : AllRigs()) {
        if (!RidesOnWheels(rig)) continue;
        ++vehicles;
        SCOPED_TRACE(std::string(rig.name));
        EXPECT_NEAR(Assemble(rig).bounds().y, ground, tolerance);  // every part at rest
        for (const Pose& pose : rig.poses)
            EXPECT_GE(Assemble(rig, &pose).bounds().y, ground - bite) << pose.name;
    }
    EXPECT_GE(vehicles, 12);
}

const Pose* FindPose(const Rig& rig, std::string_view name) {
    for (const Pose& p : rig.poses)
        if (p.name == name) return &p;
    ADD_FAILURE() << rig.name << " has no pose " << name;
    return nullptr;
}

engine::Vector2 At(const Rig& rig, std::string_view anchor, const Pose* pose) {
    const Anchor* a = rig.FindAnchor(anchor);
    if (!a) ADD_FAILURE() << rig.name << " has no anchor " << anchor;
    return a ? AnchorOnMachine(rig, *a, pose) : engine::Vector2{};
}

TEST(ArtRigs, TurnedRoundMowerIsTheMirrorOfTheCuttingMower) {
    const Rig* mower = FindRig("Mower");
    ASSERT_NE(mower, nullptr);
    const Pose* cutting = FindPose(*mower, "cutting");
    const Pose* back = FindPose(*mower, "second pass");
    ASSERT_TRUE(cutting && back);
    engine::Rect a = Assemble(*mower, cutting).bounds(), b = Assemble(*mower, back).bounds();
    EXPECT_NEAR(b.x, -(a.x + a.width), 0.01f);
    EXPECT_NEAR(b.width, a.width, 0.01f);
    EXPECT_NEAR(b.y, a.y, 0.01f);
    for (std::string_view anchor : {"CutterHead", "FuelInlet", "Spot5"}) {
        engine::Vector2 p = At(*mower, anchor, cutting), q = At(*mower, anchor, back);
        EXPECT_NEAR(q.x, -p.x, 0.01f) << anchor;
        EXPECT_NEAR(q.y, p.y, 0.01f) << anchor;
    }
}

TEST(ArtRigs, APartShrunkToNothingDrawsNothing) {
    Rig rig{"Test", {{"A", "Wheel", "", {0, 0}, 0}, {"B", "Wheel", "A", {2, 0}, 1}}, {}, {}};
    Pose hidden{"hidden", {{"A", 0, {}, {1, 0}}}};
    Pose flat{"flat", {{"A", 0, {}, {1, 0.5f}}}};
    int oneWheel = Wheel().shapeCount();
    EXPECT_EQ(Assemble(rig).shapeCount(), 2 * oneWheel);
    EXPECT_EQ(Assemble(rig, &hidden).shapeCount(), oneWheel);  // B still rides on A's place
    EXPECT_EQ(Assemble(rig, &flat).shapeCount(), 2 * oneWheel);
}

// The arm angles the machines' components use bring the tools where the scenes need them.
TEST(ArtRigs, ArmsReachTheirWork) {
    const Rig* drill = FindRig("DrillCrane");
    const Rig* lifter = FindRig("StonesLifter");
    const Rig* trolley = FindRig("LoaderTruck");
    const Rig* crusher = FindRig("StoneMachine");
    const Rig* gravel = FindRig("CrushedStoneTruck");
    ASSERT_TRUE(drill && lifter && trolley && crusher && gravel);

    // Lowered onto the rock, the bit points straight down.
    const Pose* drilling = FindPose(*drill, "drilling");
    engine::Vector2 tip = At(*drill, "DrillTip", drilling);
    engine::Vector2 mount = AnchorOnMachine(*drill, {"", "Drill", {0, 0}}, drilling);
    EXPECT_NEAR(tip.x, mount.x, 0.02f);
    EXPECT_LT(tip.y, mount.y - 1.0f);

    // Raised and tipped, the lifter's bucket pours from above the trolley's rim and the
    // crusher's hopper.
    engine::Vector2 lip = At(*lifter, "BucketLip", FindPose(*lifter, "tipping"));
    EXPECT_GT(lip.y, At(*trolley, "LoadArea", &trolley->poses.front()).y + 0.5f);
    EXPECT_GT(lip.y, At(*crusher, "DropPoint", nullptr).y);

    // The crushed-stone truck, fully loaded, drives out under the conveyor's end.
    engine::Rect loaded = Assemble(*gravel, FindPose(*gravel, "full")).bounds();
    EXPECT_GT(At(*crusher, "ChuteEnd", nullptr).y, loaded.y + loaded.height);
}

}  // namespace
}  // namespace art
