#pragma once
// The house truck of the house level: a purple flatbed parked by the building site, loaded
// with one piece of the house for every building step (TruckItems0..9, in button order): base,
// bricks, front structure, back structure, back wall, top, wood panels, hut, hut woods and
// windows. The first five lie on top, so the load goes down from the top as the steps are
// pressed. Tapping the truck (ClickHouseItemTruck) opens the steps; flying house pieces start
// from its "StartPos" anchor.

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& HouseTruckChassis();
const engine::Sprite& HouseTruckCabin();
const engine::Sprite& HouseTruckBase();        // a grey foundation block
const engine::Sprite& HouseTruckBricks();      // a stack of bricks
const engine::Sprite& HouseTruckFrontFrame();  // yellow timber frame
const engine::Sprite& HouseTruckBackFrame();   // orange timber frame
const engine::Sprite& HouseTruckWall();        // a cream wall panel
const engine::Sprite& HouseTruckTop();         // a blue roof beam
const engine::Sprite& HouseTruckWoodPanels();  // brown planks
const engine::Sprite& HouseTruckHut();         // a red roof piece
const engine::Sprite& HouseTruckHutWoods();    // timber for the roof
const engine::Sprite& HouseTruckWindows();     // two windows

namespace house_truck {

inline constexpr float kWheelX[] = {-2.0f, -0.55f, 1.75f};
inline constexpr float kDeckTop = 0.42f;
inline constexpr float kSlot = 0.7f;  // one load piece's room along the deck
inline constexpr float kRow = 0.58f;  // room for one row
// How tall the bottom row's pieces stand (TruckItems5..9): the top row rests on them.
inline constexpr float kUnder[] = {0.45f, 0.54f, 0.54f, 0.46f, 0.54f};
constexpr engine::Vector2 SlotAt(int i) {  // bottom middle of load piece i
    int column = i % 5;
    float x = -2.35f + kSlot * static_cast<float>(column);
    return {x, i < 5 ? kDeckTop + kUnder[column] : kDeckTop};
}

inline constexpr Part Chassis{"MovingParts0", "HouseTruckChassis", "", {0, 0}, 0};
inline constexpr Part Load0{"TruckItems0", "HouseTruckBase", "MovingParts0", SlotAt(0), 2};
inline constexpr Part Load1{"TruckItems1", "HouseTruckBricks", "MovingParts0", SlotAt(1), 2};
inline constexpr Part Load2{"TruckItems2", "HouseTruckFrontFrame", "MovingParts0", SlotAt(2), 2};
inline constexpr Part Load3{"TruckItems3", "HouseTruckBackFrame", "MovingParts0", SlotAt(3), 2};
inline constexpr Part Load4{"TruckItems4", "HouseTruckWall", "MovingParts0", SlotAt(4), 2};
inline constexpr Part Load5{"TruckItems5", "HouseTruckTop", "MovingParts0", SlotAt(5), 1};
inline constexpr Part Load6{"TruckItems6", "HouseTruckWoodPanels", "MovingParts0", SlotAt(6), 1};
inline constexpr Part Load7{"TruckItems7", "HouseTruckHut", "MovingParts0", SlotAt(7), 1};
inline constexpr Part Load8{"TruckItems8", "HouseTruckHutWoods", "MovingParts0", SlotAt(8), 1};
inline constexpr Part Load9{"TruckItems9", "HouseTruckWindows", "MovingParts0", SlotAt(9), 1};
inline constexpr Part Cabin{"MovingParts1", "HouseTruckCabin", "", {1.75f, 1.0f}, 3};
inline constexpr Part Wheel0{"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 4};
inline constexpr Part Wheel1{"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 4};
inline constexpr Part Wheel2{"Wheels2", "Wheel", "", {kWheelX[2], -0.6f}, 4};
inline constexpr std::array<Part, 15> Parts{Chassis, Load0, Load1,  Load2,  Load3,
                                            Load4,   Load5, Load6,  Load7,  Load8,
                                            Load9,   Cabin, Wheel0, Wheel1, Wheel2};

// Where flying house pieces start (StartPos), and the tap area, in root units.
inline constexpr engine::Vector2 kStartPos{-0.95f, 1.9f};
inline constexpr engine::Rect TapArea{-2.8f, -1.2f, 5.6f, 3.4f};

}  // namespace house_truck
}  // namespace art
