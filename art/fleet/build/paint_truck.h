#pragma once
// The paint truck of level 9 (the painting scene's `Vehicle`, a FourWheeler) and of the
// assembling, fueling and washing scenes (level index 8): a blue truck with a white box
// body splashed with paint, a ladder on the roof and a paint bucket by it.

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

inline constexpr Part Chassis{"Chassis", "PaintTruckChassis", "", {0, 0}, 0};
inline constexpr Part Box{"Box", "PaintTruckBox", "Chassis", kBoxAt, 1};
inline constexpr Part Ladder{"Ladder", "PaintTruckLadder", "Box", {-0.35f, kBoxSize.y + 0.1f}, 2};
inline constexpr Part Bucket{"Bucket", "PaintTruckBucket", "Box", {1.2f, kBoxSize.y + 0.02f}, 3};
inline constexpr Part Cabin{"Cabin", "PaintTruckCabin", "", {1.7f, 1.0f}, 4};
inline constexpr Part Wheel0{"Wheel0", "Wheel", "", {kWheelX[0], -0.6f}, 5};
inline constexpr Part Wheel1{"Wheel1", "Wheel", "", {kWheelX[1], -0.6f}, 5};
inline constexpr std::array<Part, 7> Parts{Chassis, Box, Ladder, Bucket, Cabin, Wheel0, Wheel1};

inline constexpr std::array<std::string_view, 2> Wheels{"Wheel0", "Wheel1"};
inline constexpr std::array<std::string_view, 2> MovingParts{"Chassis", "Cabin"};
inline constexpr std::array<std::string_view, 1> ScalingParts{"Box"};
inline constexpr std::array<std::string_view, 1> RotationParts{"Bucket"};

}  // namespace paint_truck
}  // namespace art
