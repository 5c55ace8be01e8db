#pragma once
// The material truck of level 8 (`TruckLoader`, with `ClickTruck`): an orange drop-side
// truck bringing each storey's material to the building. On its load lies the top piece the
// tower crane picks up (TopPiece, tagged "top", the same floor slab the crane's hook
// carries; no component hides it when the hook takes it, so the scene does); under it, the
// storey's material (`ClickTruck.Item`, in unloading order Item0..Item3, front first):
// bricks, cement sacks, planks and a window. Each load piece slides off by (+10, +1).

#include <array>
#include <string_view>

#include "art/layouts.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

const engine::Sprite& MaterialTruckChassis();  // skirt, deck and headboard
const engine::Sprite& MaterialTruckBoards();   // the near drop-side, drawn over the load
const engine::Sprite& MaterialTruckCabin();
const engine::Sprite& MaterialTruckBricks();  // a pallet of red bricks
const engine::Sprite& MaterialTruckSacks();   // three cement sacks
const engine::Sprite& MaterialTruckPlanks();  // a bundle of planks
const engine::Sprite& MaterialTruckWindow();  // a window in its frame, on a stand
const engine::Sprite& MaterialTruckSlab();    // the top piece (a floor slab)

namespace material_truck {

inline constexpr float kWheelX[] = {-1.5f, 1.55f};
inline constexpr float kDeckTop = 0.42f;
inline constexpr float kLoadHeight = 1.04f;  // the load stands about this tall on the deck
inline constexpr float kSlabY = kDeckTop + kLoadHeight + 0.35f;  // the slab's middle

inline constexpr Part Chassis{"MovingParts0", "MaterialTruckChassis", "", {0, 0}, 0};
inline constexpr Part Load3{"Item3", "MaterialTruckWindow", "MovingParts0", {-2.05f, kDeckTop}, 1};
inline constexpr Part Load2{"Item2", "MaterialTruckPlanks", "MovingParts0", {-1.25f, kDeckTop}, 2};
inline constexpr Part Load1{"Item1", "MaterialTruckSacks", "MovingParts0", {-0.4f, kDeckTop}, 3};
inline constexpr Part Load0{"Item0", "MaterialTruckBricks", "MovingParts0", {0.38f, kDeckTop}, 4};
inline constexpr Part TopPiece{
    "TopPiece", "MaterialTruckSlab", "MovingParts0", {-0.85f, kSlabY}, 5};
inline constexpr Part Boards{"Boards", "MaterialTruckBoards", "MovingParts0", {0, 0}, 6};
inline constexpr Part Cabin{"MovingParts1", "MaterialTruckCabin", "", {1.7f, 1.0f}, 7};
inline constexpr Part Wheel0{"Wheels0", "Wheel", "", {kWheelX[0], -0.6f}, 8};
inline constexpr Part Wheel1{"Wheels1", "Wheel", "", {kWheelX[1], -0.6f}, 8};
// Listed in index order (Item0 first), which is the unloading order; each part's own order
// keeps the front piece drawn over the ones behind it.
inline constexpr std::array<Part, 10> Parts{Chassis,  Load0,  Load1, Load2,  Load3,
                                            TopPiece, Boards, Cabin, Wheel0, Wheel1};
// How far each load piece slides off (ClickTruck's unloading move).
inline constexpr engine::Vector2 kUnloadShift{10, 1};

// The truck's tap area (ClickTruck's collider), in root units: cabin and load.
inline constexpr engine::Rect TapArea{-2.7f, -1.2f, 5.5f, 3.4f};

}  // namespace material_truck
}  // namespace art
