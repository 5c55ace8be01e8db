#pragma once
// The dig-filling truck (`StonesTruck`): a tipper whose body (`Container`) tips to
// TippedAngle and pours its load (`TruckStone`, shrinking to y scale 0) out of the back
// (`Pour`, shown while pouring) into the hole behind it.
//
// The hole it fills: its back (`Digback`) and front (`DigFront`) sprites fade out while the
// heap (`StonesOnGround`) grows from y scale 0 to 1 out of the hole's bottom.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace stones_truck {
inline constexpr float TippedAngle = 16.f;
inline constexpr float BodyLength = 3.25f, BodyHeight = 1.35f;

inline constexpr Part Pour{"Pour", "StonesTruckPour", "Container", {-0.05f, 1.0f}, 0};
inline constexpr Part Load{"TruckStone", "StonesTruckLoad", "Container", {1.62f, 1.35f}, 0};
inline constexpr Part Container{"Container", "StonesTruckBody", "", {-2.45f, 0.22f}, 1};
inline constexpr Part Exhaust{
    "ScalingParts0", "StonesTruckExhaust", "MovingParts0", {-0.85f, -0.15f}, 2};
inline constexpr Part Beacon{
    "RotationParts0", "StonesTruckBeacon", "MovingParts0", {-0.15f, 0.93f}, 2};
inline constexpr Part Cabin{"MovingParts0", "StonesTruckCabin", "", {1.72f, 1.0f}, 3};
inline constexpr Part Chassis{"Chassis", "StonesTruckChassis", "", {0, 0}, 4};
inline constexpr Part RearWheel{"Wheels0", "Wheel", "", {-1.45f, -0.6f}, 5};
inline constexpr Part FrontWheel{"Wheels1", "Wheel", "", {1.55f, -0.6f}, 5};
inline constexpr auto Parts = std::to_array<Part>(
    {Pour, Load, Container, Exhaust, Beacon, Cabin, Chassis, RearWheel, FrontWheel});

// The hole, with its pivot on the ground line like the machines (y -1.2 is the ground).
inline constexpr float DigDepth = 0.8f;
inline constexpr auto DigParts = std::to_array<Part>(
    {Part{"Digback", "StonesTruckDigBack", "", {0, -1.2f}, 0},
     Part{"StonesOnGround", "StonesTruckGroundHeap", "", {0, -1.2f - DigDepth}, 1},
     Part{"DigFront", "StonesTruckDigFront", "", {0, -1.2f}, 2}});
}  // namespace stones_truck

const engine::Sprite& StonesTruckChassis();
const engine::Sprite& StonesTruckCabin();
const engine::Sprite& StonesTruckBody();  // pivot at the back hinge
const engine::Sprite& StonesTruckLoad();  // pivot on the rim's middle
const engine::Sprite& StonesTruckPour();  // hangs from the back lip; straight down when tipped
// The hole: pivot at the middle of its mouth on the ground line. The grass versions are
// for a garden (the House stage).
const engine::Sprite& StonesTruckDigBack();
const engine::Sprite& StonesTruckDigFront();
const engine::Sprite& StonesTruckDigBackGrass();
const engine::Sprite& StonesTruckDigFrontGrass();
const engine::Sprite& StonesTruckGroundHeap();  // pivot at the middle of its foot

namespace detail {
void AddStonesTruckSprites(std::vector<engine::Sprite>& out);
Rig StonesTruckRig();
Rig StonesTruckDigRig();
}  // namespace detail

}  // namespace art
