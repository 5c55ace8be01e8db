// The building-side fleet's own promises: the pieces that must meet across machines do meet
// (the crane's hook and the truck's top piece, the cement bag and the hopper, the toy truck
// and the loading bar), and the vehicles of the preparation scenes carry what those scenes
// aim at.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "art/art.h"
#include "art/fleet/build/cement_bag.h"
#include "art/fleet/build/cement_mixer.h"
#include "art/fleet/build/material_truck.h"
#include "art/fleet/build/paint_brush.h"
#include "art/fleet/build/rod_truck.h"
#include "art/fleet/build/tower_crane.h"
#include "art/fleet/build/toy_truck.h"
#include "art/front/front.h"
#include "art/palette.h"
#include "art/rig.h"

namespace art {
namespace {

using engine::Vector2;

const Rig& RigNamed(std::string_view name) {
    const Rig* rig = FindRig(name);
    EXPECT_NE(rig, nullptr) << name;
    static const Rig none{};
    return rig ? *rig : none;
}

Vector2 AnchorAt(const Rig& rig, std::string_view name, const Pose* pose = nullptr) {
    const Anchor* anchor = rig.FindAnchor(name);
    EXPECT_NE(anchor, nullptr) << rig.name << " " << name;
    return anchor ? AnchorOnMachine(rig, *anchor, pose) : Vector2{};
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(FleetBuildRigs, HidingAPartHidesWhatRidesOnIt) {
    const Rig& mixer = RigNamed("CementMixer");
    const cement_mixer::Roles& roles = cement_mixer::kPrep;
    Pose drumOff{"drum off", {{.role = roles.drum, .hidden = true}}};
    int whole = Assemble(mixer).shapeCount();
    int without = Assemble(mixer, &drumOff).shapeCount();
    int riding = 0;  // the drum and the hopper, chute, cement and stream on it
    for (std::string_view role : {roles.drum, roles.hopper, std::string_view("Chute"), roles.cement,
                                  std::string_view("Pour")})
        riding += Get(mixer.FindPart(role)->sprite).shapeCount();
    EXPECT_EQ(without, whole - riding);
}

// Scenes fill a component's array with the parts named after it (Wheels0, Wheels1...) in
// the rig's order, so the elements of each array must be listed from 0 up, none missing: a
// truck that unloads in the wrong order or a wheel left out would not show in a picture.
TEST(FleetBuildRigs, ArrayPartsAreListedInIndexOrder) {
    const std::set<std::string> everywhere{"Wheels", "MovingParts", "ScalingParts", "RotationParts",
                                           "Rods",   "ExtraRods",   "TruckItems"};
    for (const Rig& rig : AllRigs()) {
        std::map<std::string, int> next;  // field -> index expected next
        for (const Part& part : rig.parts) {
            std::string role(part.role);
            size_t digits = role.find_last_not_of("0123456789") + 1;
            if (digits == 0 || digits == role.size()) continue;
            std::string field = role.substr(0, digits);
            // ClickTruck's Item array; elsewhere Item1, Item2 are single fields.
            if (!everywhere.count(field) && !(field == "Item" && rig.name == "MaterialTruck"))
                continue;
            int index = std::stoi(role.substr(digits));
            EXPECT_EQ(index, next[field]) << rig.name << ": " << role;
            next[field] = index + 1;
        }
    }
}

// The crane's hook, turned by the joypad within its ranges and hanging plumb, comes to every
// place the building level needs it: the truck's top piece at rest, then the foundation and
// the three storeys of the building's column.
TEST(FleetBuildRigs, TowerCraneHookReachesTheTruckAndEveryStorey) {
    using namespace tower_crane;
    const Rig& crane = RigNamed("TowerCrane");
    EXPECT_LT(Distance(AnchorAt(crane, "HookGrip"), kTruckTopAt), 0.02f);
    for (int storey = 0; storey <= 3; ++storey) {
        Vector2 target{kBuildingX, kFoundationGripY + kStoreyHeight * static_cast<float>(storey)};
        float best = 1e9f;
        for (int i = 0; i <= 150; ++i)
            for (int j = 0; j <= 80; ++j) {
                float g1 = Gaurd1Swung * static_cast<float>(i) / 150;
                float g2 = Gaurd2Folded * static_cast<float>(j) / 80;
                Pose turned{"turned",
                            {{.role = "Gaurd1", .degrees = g1},
                             {.role = "Gaurd2", .degrees = g2},
                             {.role = "Hook", .degrees = -(g1 + g2)}}};
                best = std::min(best, Distance(AnchorAt(crane, "HookGrip", &turned), target));
            }
        EXPECT_LT(best, 0.15f) << "storey " << storey;
    }
}

TEST(FleetBuildRigs, MaterialTruckBringsItsTopPieceUnderTheWaitingHook) {
    const Rig& truck = RigNamed("MaterialTruck");
    EXPECT_NEAR(AnchorAt(truck, "TopPieceTop").y, tower_crane::kTruckTopAt.y, 0.05f);
    // The hook's piece and the truck's are the same slab.
    EXPECT_NEAR(Get("MaterialTruckSlab").bounds().width, TowerCraneTop().bounds().width, 0.05f);
}

TEST(FleetBuildRigs, CementBagTippedOnTheMixerEmptiesIntoTheHopper) {
    const Rig& mixer = RigNamed("CementLoader");
    Vector2 bag = AnchorAt(mixer, "CementBag");
    Vector2 mouth =
        bag +
        Vector2{-cement_bag::kMouth.y * std::sin(cement_bag::TippedAngle * engine::Mathf::Deg2Rad),
                cement_bag::kMouth.y * std::cos(cement_bag::TippedAngle * engine::Mathf::Deg2Rad)};
    Vector2 area = AnchorAt(mixer, "crane10");
    EXPECT_LT(std::fabs(mouth.x - area.x), cement_mixer::Crane10Size.x / 2);
    EXPECT_LT(std::fabs(mouth.y - area.y), cement_mixer::Crane10Size.y / 2);
    EXPECT_GT(mouth.y, area.y);  // above the hopper's opening, pouring down into it
}

TEST(FleetBuildRigs, MixerDrumFramesTurnInPlace) {
    engine::Rect first = CementMixerDrum0().bounds();
    for (const engine::Sprite* frame : {&CementMixerDrum1(), &CementMixerDrum2()}) {
        engine::Rect b = frame->bounds();
        EXPECT_NEAR(b.x, first.x, 1e-3f);
        EXPECT_NEAR(b.y, first.y, 1e-3f);
        EXPECT_NEAR(b.width, first.width, 1e-3f);
        EXPECT_NEAR(b.height, first.height, 1e-3f);
    }
}

// Both piles rest on the deck, top rod first, each inside its touch area.
TEST(FleetBuildRigs, RodPilesStackFromTheDeckTopRodFirst) {
    for (const auto& [parts, area] :
         {std::pair{std::vector<Part>(rod_truck::Rods.begin(), rod_truck::Rods.end()),
                    rod_truck::RodsArea},
          std::pair{std::vector<Part>(rod_truck::ExtraRods.begin(), rod_truck::ExtraRods.end()),
                    rod_truck::ExtraRodsArea}}) {
        engine::Rect rod = RodTruckRod().bounds();
        // The bottom rod's outline lies on the deck: neither floating nor sunk into it.
        float bottom = parts.back().offset.y + rod.y;
        EXPECT_LE(bottom, rod_truck::kDeckTop + 0.01f);
        EXPECT_GE(bottom, rod_truck::kDeckTop - palette::OutlineWidth);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(area.Contains(parts[i].offset + Vector2{rod.x, rod.y})) << parts[i].role;
            EXPECT_TRUE(
                area.Contains(parts[i].offset + Vector2{rod.x + rod.width, rod.y + rod.height}))
                << parts[i].role;
            if (i > 0) {
                EXPECT_GT(parts[i - 1].offset.y, parts[i].offset.y) << parts[i].role;
            }
        }
    }
}

// On the front's loading bar, at the scale its header gives: between a fifth and a third of
// the bar long, taller than the bar but not towering over it, in every pose.
TEST(FleetBuildRigs, ToyTruckFitsTheLoadingBar) {
    const Rig& toy = RigNamed("ToyTruck");
    engine::Rect bar = LoadingBarFrame().bounds();
    const float barLength = bar.width / bar.height;  // in bar heights
    ASSERT_FALSE(toy.poses.empty());
    for (const Pose& pose : toy.poses) {
        engine::Rect truck = Assemble(toy, &pose).bounds();
        float length = truck.width * toy_truck::kBarHeightsPerUnit;
        float height = truck.height * toy_truck::kBarHeightsPerUnit;
        EXPECT_GT(length, barLength / 5) << pose.name;
        EXPECT_LT(length, barLength / 3) << pose.name;
        EXPECT_GT(height, 1.f) << pose.name;
        EXPECT_LT(height, 2.f) << pose.name;
    }
}

TEST(FleetBuildRigs, BrushIsHeldByItsHandleAndPaintsWithItsBristles) {
    engine::Rect brush = PaintBrush().bounds();
    Vector2 gripWorld = paint_brush::kGrip * paint_brush::DragScale;
    EXPECT_NEAR(gripWorld.x, 1.5f, 0.05f);  // the finger 1.5 to the right of the pivot
    EXPECT_TRUE(brush.Contains(paint_brush::kGrip));
    EXPECT_TRUE(paint_brush::Bristles.Contains({0, 0}));
    EXPECT_LT(paint_brush::Bristles.x + paint_brush::Bristles.width, paint_brush::kGrip.x);
}

}  // namespace
}  // namespace art
