#pragma once
// The loading bar's toy truck (`Loading.Truck`, with a FourWheeler as its VehicleInterface):
// a chubby red tipper with a yellow body and a flag, on two wheels with star hubs that show
// them turning. It rides on top of the loading bar: drawn in the bar's own units (the
// ProgressBarFrame sprite, 8 by 1.2), its tyres stand on local y -1.2 and it is a little under
// a third of the bar long, so the scene puts its root at the bar's top edge + 1.2.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& ToyTruckBody();   // cab, chassis and tipper in one, pivot at its middle
const engine::Sprite& ToyTruckFlag();   // the pennant on the tipper, pivot at the pole's foot
const engine::Sprite& ToyTruckWheel();  // radius 0.36, a star hub

namespace toy_truck {

inline constexpr float kWheelRadius = 0.36f;
inline constexpr float kAxleY = -1.2f + kWheelRadius;

inline constexpr Part Flag{"Flag", "ToyTruckFlag", "Body", {-0.75f, 0.42f}, 0};
inline constexpr Part Body{"Body", "ToyTruckBody", "", {0, 0}, 1};
inline constexpr Part Wheel0{"Wheel0", "ToyTruckWheel", "", {-0.62f, kAxleY}, 2};
inline constexpr Part Wheel1{"Wheel1", "ToyTruckWheel", "", {0.68f, kAxleY}, 2};
inline constexpr std::array<Part, 4> Parts{Flag, Body, Wheel0, Wheel1};

inline constexpr std::array<std::string_view, 2> Wheels{"Wheel0", "Wheel1"};
inline constexpr std::array<std::string_view, 1> MovingParts{"Body"};
inline constexpr std::array<std::string_view, 0> ScalingParts{};
inline constexpr std::array<std::string_view, 1> RotationParts{"Flag"};

}  // namespace toy_truck
}  // namespace art
