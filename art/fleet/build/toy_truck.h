#pragma once
// The loading bar's toy truck (`Loading.Truck`, with a VehicleInterface that turns its
// wheels): a chubby red tipper (MovingParts0) with a yellow body and a flag (RotationParts0),
// on two wheels with star hubs that show them turning. It rides on the front's loading bar
// (LoadingBarFrame, 5.4 : 1): with the bar drawn h high and the truck's parts laid out at
// kBarHeightsPerUnit * h per rig unit, it is a quarter of the bar long and a bar and a third
// tall, its tyres on the line 1.2 rig units below its root.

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

inline constexpr float kBarHeightsPerUnit = 0.52f;
inline constexpr float kWheelRadius = 0.36f;
inline constexpr float kAxleY = -1.2f + kWheelRadius;

inline constexpr Part Flag{"RotationParts0", "ToyTruckFlag", "MovingParts0", {-0.75f, 0.42f}, 0};
inline constexpr Part Body{"MovingParts0", "ToyTruckBody", "", {0, 0}, 1};
inline constexpr Part Wheel0{"Wheels0", "ToyTruckWheel", "", {-0.62f, kAxleY}, 2};
inline constexpr Part Wheel1{"Wheels1", "ToyTruckWheel", "", {0.68f, kAxleY}, 2};
inline constexpr std::array<Part, 4> Parts{Flag, Body, Wheel0, Wheel1};

}  // namespace toy_truck
}  // namespace art
