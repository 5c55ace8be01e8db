#pragma once
// The drill crane of level 1: a wheeled carrier with a boom (`Item1`), a drill mast hanging
// from the boom's tip (`Item2`) and the drill bit (`Drill`, the object with the bit's
// collider). At Item1 36 and Item2 54.91 the mast leans forward over the rock; lowering the
// boom to 7 brings the bit straight down onto a rock whose centre stands at RockSpot.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace drill_crane {
// Boom: from its shoulder on the turret, along +x.
inline constexpr float BoomLength = 3.5f;
// The mast hangs from the boom tip this many degrees back from straight down (at Item2 0),
// so that Item1 + Item2 = 61.91 points it straight down.
inline constexpr float MastTilt = -61.91f;
inline constexpr float MastToBit = 0.8f;   // joint to the bit's mount, along the mast
inline constexpr float BitLength = 1.15f;  // mount to tip

inline constexpr Part Exhaust{"ScalingParts0", "DrillCraneExhaust", "", {-0.45f, 0.25f}, 0};
inline constexpr Part Beacon{
    "RotationParts0", "DrillCraneBeacon", "MovingParts0", {-0.2f, 0.93f}, 0};
inline constexpr Part Cabin{"MovingParts0", "DrillCraneCabin", "", {-1.35f, 1.05f}, 1};
inline constexpr Part Chassis{"Chassis", "DrillCraneChassis", "", {0, 0}, 2};
inline constexpr Part Boom{"Item1", "DrillCraneBoom", "", {0.2f, 1.3f}, 3};
inline constexpr Part Bit{"Drill", "DrillCraneBit", "Item2", {-0.70575f, -0.37672f}, 3};
inline constexpr Part Mast{"Item2", "DrillCraneMast", "Item1", {BoomLength, 0}, 4};
inline constexpr Part RearWheel{"Wheels0", "Wheel", "", {-1.35f, -0.6f}, 5};
inline constexpr Part FrontWheel{"Wheels1", "Wheel", "", {1.35f, -0.6f}, 5};
inline constexpr auto Parts =
    std::to_array<Part>({Exhaust, Beacon, Cabin, Chassis, Boom, Bit, Mast, RearWheel, FrontWheel});

// Arm angles (degrees about z) the crane works with.
inline constexpr float WorkItem1 = 36.f;       // raised, over the rock
inline constexpr float WorkItem2 = 54.91f;     // mast swung forward
inline constexpr float DrillItem1 = 7.f;       // lowered: the bit on the rock
inline constexpr float FoldedItem2 = -23.09f;  // driving: mast folded back over the boom
}  // namespace drill_crane

const engine::Sprite& DrillCraneChassis();  // carrier, turret with the boom's shoulder
const engine::Sprite& DrillCraneCabin();    // cabin with driver and fuel cap; pivot at its middle
const engine::Sprite& DrillCraneBoom();     // along +x from the shoulder pin
const engine::Sprite& DrillCraneMast();     // hangs from its pin at the boom tip
const engine::Sprite& DrillCraneBit();      // chuck and spiral bit from its mount
const engine::Sprite& DrillCraneExhaust();
const engine::Sprite& DrillCraneBeacon();
// The hole's stages on the rock (`Step1`..`Step5`), drawn in the Rock sprite's units, each
// adding to the ones before: a dent, cracks, a split, then broken pieces.
const engine::Sprite& DrillCraneCrack(int stage);  // 1..5

namespace detail {
void AddDrillCraneSprites(std::vector<engine::Sprite>& out);
Rig DrillCraneRig();
}  // namespace detail

}  // namespace art
