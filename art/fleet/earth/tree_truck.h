#pragma once
// The truck of level 2 ("crane10", `TruckLoader`): a flatbed with stakes that takes the four
// trees the claw crane drops (`CraneTrees0`..`CraneTrees3`, the claw's `CraneTrees`, shown one
// per drop), then is driven away.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace tree_truck {
inline constexpr float BedTop = 0.5f;
inline constexpr Part Exhaust{
    "ScalingParts0", "TreeTruckExhaust", "MovingParts0", {-0.8f, -0.1f}, 0};
inline constexpr Part Beacon{
    "RotationParts0", "TreeTruckBeacon", "MovingParts0", {-0.2f, 0.93f}, 0};
inline constexpr Part Cabin{"MovingParts0", "TreeTruckCabin", "", {1.75f, 1.0f}, 1};
inline constexpr Part Tree0{"CraneTrees0", "TreeTruckTree", "", {-0.95f, BedTop + 0.22f}, 2};
inline constexpr Part Tree1{"CraneTrees1", "TreeTruckTree", "", {-0.8f, BedTop + 0.5f}, 3};
inline constexpr Part Tree2{"CraneTrees2", "TreeTruckTree", "", {-1.0f, BedTop + 0.78f}, 4};
inline constexpr Part Tree3{"CraneTrees3", "TreeTruckTree", "", {-0.85f, BedTop + 1.06f}, 5};
inline constexpr Part Chassis{"Chassis", "TreeTruckChassis", "", {0, 0}, 6};
inline constexpr Part RearWheel{"Wheels0", "Wheel", "", {-1.5f, -0.6f}, 7};
inline constexpr Part FrontWheel{"Wheels1", "Wheel", "", {1.55f, -0.6f}, 7};
inline constexpr auto Parts = std::to_array<Part>(
    {Exhaust, Beacon, Cabin, Tree0, Tree1, Tree2, Tree3, Chassis, RearWheel, FrontWheel});
}  // namespace tree_truck

const engine::Sprite& TreeTruckChassis();  // frame, flatbed and stakes
const engine::Sprite& TreeTruckCabin();
const engine::Sprite& TreeTruckTree();  // a tree lying on the bed, pivot at its middle

namespace detail {
void AddTreeTruckSprites(std::vector<engine::Sprite>& out);
Rig TreeTruckRig();
}  // namespace detail

}  // namespace art
