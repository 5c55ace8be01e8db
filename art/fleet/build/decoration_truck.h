#pragma once
// The decoration truck of level 10 and of the assembling, fueling and washing scenes (level
// index 9): a yellow truck whose pink box body (ScalingParts0) is hung with bunting, a bunch
// of balloons (RotationParts0, swaying) tied to its roof and Flowers at its side.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& DecorationTruckChassis();
const engine::Sprite& DecorationTruckCabin();
const engine::Sprite& DecorationTruckBox();       // pivot at its bottom middle
const engine::Sprite& DecorationTruckBalloons();  // pivot where the strings are tied
const engine::Sprite& DecorationTruckFlowers();   // a flower box, pivot at its bottom middle

namespace decoration_truck {

inline constexpr float kWheelX[] = {-1.5f, 1.55f};
inline constexpr engine::Vector2 kBoxSize{3.45f, 1.8f};
inline constexpr engine::Vector2 kFuelInlet{0.3f, 0.08f};  // in Chassis units

inline constexpr Part Chassis{"MovingParts0", "DecorationTruckChassis", "", {0, 0}, 0};
inline constexpr Part Balloons{
    "RotationParts0", "DecorationTruckBalloons", "ScalingParts0", {-0.6f, kBoxSize.y}, 1};
inline constexpr Part Box{"ScalingParts0", "DecorationTruckBox", "MovingParts0", {-0.85f, 0.3f}, 2};
inline constexpr Part Flowers{
    "Flowers", "DecorationTruckFlowers", "ScalingParts0", {0.55f, 0.35f}, 3};
inline constexpr Part Cabin{"MovingParts1", "DecorationTruckCabin", "", {1.7f, 1.0f}, 4};
inline constexpr Part Wheel0{"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 5};
inline constexpr Part Wheel1{"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 5};
inline constexpr std::array<Part, 7> Parts{Chassis, Balloons, Box, Flowers, Cabin, Wheel0, Wheel1};

}  // namespace decoration_truck
}  // namespace art
