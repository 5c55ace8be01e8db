#pragma once
// The crushed-stone truck (`Crane4` of the crusher): a three-axle tipper that waits under
// the crusher's chute. Its gravel (`StoneInTruck`) has its pivot on the body's rim: y scale
// 0 when it arrives, 0.5 after the first crushed load, 1 after the second.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace crushed_stone_truck {
inline constexpr float BodyLength = 3.3f, BodyHeight = 1.15f;
inline constexpr float TippedAngle = 40.f;

inline constexpr Part Load{"StoneInTruck", "CrushedStoneTruckLoad", "Container", {1.65f, 1.15f}, 0};
inline constexpr Part Container{"Container", "CrushedStoneTruckBody", "", {-2.6f, 0.22f}, 1};
inline constexpr Part Exhaust{
    "ScalingParts0", "CrushedStoneTruckExhaust", "MovingParts0", {-0.8f, -0.1f}, 2};
inline constexpr Part Beacon{
    "RotationParts0", "CrushedStoneTruckBeacon", "MovingParts0", {-0.2f, 0.93f}, 2};
inline constexpr Part Cabin{"MovingParts0", "CrushedStoneTruckCabin", "", {1.78f, 1.0f}, 3};
inline constexpr Part Chassis{"Chassis", "CrushedStoneTruckChassis", "", {0, 0}, 4};
inline constexpr Part Rear{"Wheels0", "Wheel", "", {-2.0f, -0.6f}, 5};
inline constexpr Part Middle{"Wheels1", "Wheel", "", {-0.75f, -0.6f}, 5};
inline constexpr Part Front{"Wheels2", "Wheel", "", {1.7f, -0.6f}, 5};
inline constexpr auto Parts =
    std::to_array<Part>({Load, Container, Exhaust, Beacon, Cabin, Chassis, Rear, Middle, Front});
}  // namespace crushed_stone_truck

const engine::Sprite& CrushedStoneTruckChassis();
const engine::Sprite& CrushedStoneTruckCabin();
const engine::Sprite& CrushedStoneTruckBody();  // pivot at the back hinge
const engine::Sprite& CrushedStoneTruckLoad();  // gravel; pivot on the rim's middle

namespace detail {
void AddCrushedStoneTruckSprites(std::vector<engine::Sprite>& out);
Rig CrushedStoneTruckRig();
}  // namespace detail

}  // namespace art
