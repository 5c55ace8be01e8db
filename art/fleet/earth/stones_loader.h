#pragma once
// The stones loader (`StonesLoader`, "Crane10" of the crusher): an articulated dumper whose
// body (`Container`) tips to TippedAngle and empties its load (`StonesInTruck`, shrinking to
// y scale 0); the stones land behind it in three groups (`stones1`, `stones2`, `stones3`,
// shown one after another) that make one heap.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace stones_loader {
inline constexpr float TippedAngle = 25.f;
inline constexpr float BodyLength = 3.0f, BodyHeight = 1.4f;

inline constexpr Part Load{"StonesInTruck", "StonesLoaderLoad", "Container", {1.55f, 1.4f}, 0};
inline constexpr Part Container{"Container", "StonesLoaderBody", "", {-2.45f, 0.25f}, 1};
inline constexpr Part Exhaust{
    "ScalingParts0", "StonesLoaderExhaust", "MovingParts0", {-0.75f, -0.1f}, 2};
inline constexpr Part Beacon{
    "RotationParts0", "StonesLoaderBeacon", "MovingParts0", {0.0f, 0.93f}, 2};
inline constexpr Part Cabin{"MovingParts0", "StonesLoaderCabin", "", {1.65f, 1.08f}, 3};
inline constexpr Part Chassis{"Chassis", "StonesLoaderChassis", "", {0, 0}, 4};
inline constexpr Part BogieRear{"Wheels0", "Wheel", "", {-1.85f, -0.6f}, 5};
inline constexpr Part BogieFront{"Wheels1", "Wheel", "", {-0.55f, -0.6f}, 5};
inline constexpr Part FrontWheel{"Wheels2", "Wheel", "", {1.75f, -0.6f}, 5};
inline constexpr auto Parts = std::to_array<Part>(
    {Load, Container, Exhaust, Beacon, Cabin, Chassis, BogieRear, BogieFront, FrontWheel});

// The dumped stones, on the ground line (y -1.2) like the machines; the dumper stands with
// its back wheel a little right of `stones3`.
inline constexpr auto DumpParts =
    std::to_array<Part>({Part{"stones1", "StonesLoaderStones1", "", {-0.1f, -1.2f}, 0},
                         Part{"stones2", "StonesLoaderStones2", "", {0.15f, -1.2f}, 1},
                         Part{"stones3", "StonesLoaderStones3", "", {0.05f, -0.75f}, 2}});
}  // namespace stones_loader

const engine::Sprite& StonesLoaderChassis();
const engine::Sprite& StonesLoaderCabin();
const engine::Sprite& StonesLoaderBody();             // pivot at the back hinge
const engine::Sprite& StonesLoaderLoad();             // pivot on the rim's middle
const engine::Sprite& StonesLoaderStones(int group);  // 1..3, pivot at the middle of the foot

namespace detail {
void AddStonesLoaderSprites(std::vector<engine::Sprite>& out);
Rig StonesLoaderRig();
Rig StonesLoaderDumpRig();
}  // namespace detail

}  // namespace art
