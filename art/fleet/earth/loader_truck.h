#pragma once
// The loader truck ("crane10", the trolley `Trali`): a farm tractor pulling a tipping
// trailer (`Container`) that the stones lifter fills. The load (`StoneInTruck`) has its
// pivot on the middle of the trailer's rim: it starts at y scale 0 and grows 0.5 per load,
// showing above the rim from the first load (1 after two stone loads, 1.5 after three mud
// loads).

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace loader_truck {
inline constexpr Part Exhaust{
    "ScalingParts0", "LoaderTruckExhaust", "MovingParts0", {0.75f, 0.0f}, 0};
inline constexpr Part Beacon{
    "RotationParts0", "LoaderTruckBeacon", "MovingParts0", {-0.35f, 1.35f}, 0};
inline constexpr Part Tractor{"MovingParts0", "LoaderTruckTractor", "", {1.55f, 0.6f}, 1};
inline constexpr Part Chassis{"Chassis", "LoaderTruckChassis", "", {0, 0}, 2};
inline constexpr Part Load{"StoneInTruck", "LoaderTruckLoadStones", "Container", {1.4f, 0.85f}, 3};
inline constexpr Part Container{"Container", "LoaderTruckBody", "", {-2.6f, -0.12f}, 4};
inline constexpr Part TrailerRear{"Wheels0", "LoaderTruckWheel", "", {-1.95f, -0.7f}, 5};
inline constexpr Part TrailerFront{"Wheels1", "LoaderTruckWheel", "", {-0.85f, -0.7f}, 5};
inline constexpr Part TractorRear{"Wheels2", "LoaderWheel", "", {1.15f, -0.4f}, 5};
inline constexpr Part TractorFront{"Wheels3", "LoaderTruckFrontWheel", "", {2.5f, -0.72f}, 5};
inline constexpr auto Parts =
    std::to_array<Part>({Exhaust, Beacon, Tractor, Chassis, Load, Container, TrailerRear,
                         TrailerFront, TractorRear, TractorFront});
inline constexpr float TippedAngle = 38.f;
}  // namespace loader_truck

const engine::Sprite& LoaderTruckChassis();  // trailer frame, drawbar, tractor frame
const engine::Sprite& LoaderTruckTractor();  // bonnet and cabin with the driver
const engine::Sprite& LoaderTruckBody();     // trailer body; pivot at the back hinge
const engine::Sprite& LoaderTruckLoadStones();
const engine::Sprite& LoaderTruckLoadMud();
const engine::Sprite& LoaderTruckLoadSand();

namespace detail {
void AddLoaderTruckSprites(std::vector<engine::Sprite>& out);
Rig LoaderTruckRig();
}  // namespace detail

}  // namespace art
