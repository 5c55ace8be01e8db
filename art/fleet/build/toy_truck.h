#pragma once
// The loading bar's toy truck (`Loading.Truck`, with a FourWheeler as its VehicleInterface):
// a chubby red tipper (MovingParts0) with a yellow body and a flag (RotationParts0), on two
// wheels with star hubs that show them turning. It rides on top of the loading bar: drawn in the
// bar's own units (the ProgressBarFrame sprite, 8 by 1.2), its tyres stand on local y -1.2 and it
// is a little under a third of the bar long, so the scene puts its root at the bar's top edge
// + 1.2.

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

inline constexpr Part Flag{"RotationParts0", "ToyTruckFlag", "MovingParts0", {-0.75f, 0.42f}, 0};
inline constexpr Part Body{"MovingParts0", "ToyTruckBody", "", {0, 0}, 1};
inline constexpr Part Wheel0{"Wheels0", "ToyTruckWheel", "", {-0.62f, kAxleY}, 2};
inline constexpr Part Wheel1{"Wheels1", "ToyTruckWheel", "", {0.68f, kAxleY}, 2};
inline constexpr std::array<Part, 4> Parts{Flag, Body, Wheel0, Wheel1};

}  // namespace toy_truck
}  // namespace art
