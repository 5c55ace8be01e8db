#pragma once
// The paint truck of level 9 (the painting scene's `Vehicle`, a FourWheeler) and of the
// assembling, fueling and washing scenes (level index 8): a blue truck with a white box
// body (ScalingParts0) splashed with paint, a Ladder on the roof and a paint bucket
// (RotationParts0) by it.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& PaintTruckChassis();
const engine::Sprite& PaintTruckCabin();
const engine::Sprite& PaintTruckBox();     // the box body, pivot at its bottom middle
const engine::Sprite& PaintTruckLadder();  // lying on the roof, pivot at its middle
const engine::Sprite& PaintTruckBucket();  // a bucket of paint with a roller in it

namespace paint_truck {

inline constexpr float kWheelX[] = {-1.5f, 1.55f};
inline constexpr engine::Vector2 kBoxAt{-0.85f, 0.3f};
inline constexpr engine::Vector2 kBoxSize{3.45f, 1.85f};
inline constexpr engine::Vector2 kFuelInlet{0.3f, 0.08f};  // in Chassis units

inline constexpr Part Chassis{"MovingParts0", "PaintTruckChassis", "", {0, 0}, 0};
inline constexpr Part Box{"ScalingParts0", "PaintTruckBox", "MovingParts0", kBoxAt, 1};
inline constexpr Part Ladder{
    "Ladder", "PaintTruckLadder", "ScalingParts0", {-0.35f, kBoxSize.y + 0.1f}, 2};
inline constexpr Part Bucket{
    "RotationParts0", "PaintTruckBucket", "ScalingParts0", {1.2f, kBoxSize.y + 0.02f}, 3};
inline constexpr Part Cabin{"MovingParts1", "PaintTruckCabin", "", {1.7f, 1.0f}, 4};
inline constexpr Part Wheel0{"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 5};
inline constexpr Part Wheel1{"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 5};
inline constexpr std::array<Part, 7> Parts{Chassis, Box, Ladder, Bucket, Cabin, Wheel0, Wheel1};

}  // namespace paint_truck
}  // namespace art
