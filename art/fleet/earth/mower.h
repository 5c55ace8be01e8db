#pragma once
// The mower of level 3: a ride-on mower with a sunshade, a cutter on an arm at the front
// (`Gaurd`: 0 carried above the grass, CutAngle down on the ground) and a grass box at the
// back whose pile (`Grass`) widens as patches are cut (its x scale grows to 1; pivot at the
// middle of the box's rim). For the second pass the level turns it round to face left.
//
// Also the grass patches it cuts (full; half cut, which the level shows at half opacity;
// gone) and the marker (`dig1`, `dig2`) where the cutter is lowered.

#include <array>
#include <vector>

#include "art/layouts.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art {

namespace mower {
inline constexpr float CutAngle = -6.49f;
inline constexpr float GrassStartScale = 0.3f;  // the pile before the first cut

inline constexpr Part Grass{"Grass", "MowerGrassPile", "", {-1.85f, 0.55f}, 0};
inline constexpr Part Exhaust{"ScalingParts0", "MowerExhaust", "MovingParts0", {0.75f, 0.45f}, 0};
inline constexpr Part Beacon{"RotationParts0", "MowerBeacon", "MovingParts0", {-0.75f, 2.08f}, 0};
inline constexpr Part Body{"MovingParts0", "MowerBody", "", {0.3f, 0.0f}, 1};
inline constexpr Part Chassis{"Chassis", "MowerChassis", "", {0, 0}, 2};
inline constexpr Part Cutter{"Gaurd", "MowerCutter", "", {1.45f, -0.05f}, 3};
inline constexpr Part RearWheel{"Wheels0", "Wheel", "", {-1.1f, -0.6f}, 4};
inline constexpr Part FrontWheel{"Wheels1", "MowerFrontWheel", "", {1.2f, -0.78f}, 4};
inline constexpr auto Parts =
    std::to_array<Part>({Grass, Exhaust, Beacon, Body, Chassis, Cutter, RearWheel, FrontWheel});
}  // namespace mower

const engine::Sprite& MowerChassis();  // frame and the grass box
const engine::Sprite& MowerBody();     // bonnet, seat, driver and sunshade
const engine::Sprite& MowerCutter();   // `Gaurd`: arm and cutter reel from the arm's pin
const engine::Sprite& MowerGrassPile();
// Grass patches, pivot at the middle of their foot on the ground.
const engine::Sprite& MowerGrassFull();
const engine::Sprite& MowerGrassHalf();
const engine::Sprite& MowerGrassCut();
const engine::Sprite& MowerMarker();  // a little flag on a peg, pivot at its foot

namespace detail {
void AddMowerSprites(std::vector<engine::Sprite>& out);
Rig MowerRig();
}  // namespace detail

}  // namespace art
