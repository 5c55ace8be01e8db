#pragma once
// The water hand pump of level 7: a blue cast-iron pump on a stone plinth. Its handle (the
// part `HandPump`, which carries the WaterHandPump and its box collider HandleBox) turns
// about its hinge at the top: drawn up (at rest, 0 degrees), pushed down at +19.07 degrees;
// each stroke runs water from the spout into the mixer (Water, hidden at rest).

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& HandPumpBody();    // plinth, column, cap and spout; pivot on the ground line
const engine::Sprite& HandPumpHandle();  // lever reaching back and up from its hinge
const engine::Sprite& HandPumpWater();   // the stream from the spout, pivot at the spout's mouth

namespace hand_pump {

inline constexpr engine::Vector2 kHinge{0.05f, 1.28f};  // in Body units
inline constexpr engine::Vector2 kSpout{0.95f, 0.05f};  // the spout's mouth, in Body units
inline constexpr engine::Vector2 kGrip{-1.45f, 0.9f};   // the knob, in Handle units
inline constexpr float PressedAngle = 19.07f;           // the stroke's turn of the handle

inline constexpr Part Body{"Body", "HandPumpBody", "", {0, 0}, 0};
inline constexpr Part Water{"Water", "HandPumpWater", "Body", kSpout, 1};
inline constexpr Part Handle{"HandPump", "HandPumpHandle", "Body", kHinge, 2};
inline constexpr std::array<Part, 3> Parts{Body, Water, Handle};

// The handle's press area (its box collider), in HandPump units: the whole lever and knob.
inline constexpr engine::Rect HandleBox{-1.75f, -0.25f, 1.95f, 1.45f};

}  // namespace hand_pump
}  // namespace art
