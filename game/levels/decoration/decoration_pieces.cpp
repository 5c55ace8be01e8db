/*
 * Two fixed tables say which decorations the building and the house offer and where each one goes,
 * and Categories() hands out one of them by stage. The scene builder walks the chosen table twice,
 * for the outlines and for the list buttons, and pairs the two by category and piece index, while
 * the playbook finds them by the piece's name. A name therefore has to be unique within its table,
 * and reordering pieces is harmless as long as both walks read the same table.
 */
#include "game/levels/decoration/decoration_pieces.h"

namespace decoration {

namespace {

// The finished building of level 8 (x from its middle, y up from the ground).
const std::array<Category, 6> kBuilding{{
    {"Level10IconFlowers",
     {{"LeftPlanter", "Level10Planter", {-2.6f, 0.45f}, kLow},
      {"RightPlanter", "Level10Planter", {2.6f, 0.45f}, kLow},
      {"WindowBox", "Level10WindowBox", {-1.2333f, 0.9f}, kLow},
      {"Sunflower", "Level10Sunflower", {-4.4f, 0.8f}, kLow}}},
    {"Level10IconLamps",
     {{"LeftLamp", "Level10StreetLamp", {-3.6f, 1.3f}, kLow},
      {"RightLamp", "Level10StreetLamp", {3.6f, 1.3f}, kLow},
      {"DoorLantern", "Level10Lantern", {0.72f, 1.6f}, kMiddle}}},
    {"Level10IconFences",
     {{"LeftFence", "Level10Fence", {-7.0f, 0.45f}, kLow},
      {"RightFence", "Level10Fence", {7.0f, 0.45f}, kLow},
      {"Hedge", "Level10Hedge", {-8.9f, 0.45f}, kLow, -1.5f}}},
    {"Level10IconFlags",
     {{"RoofFlag", "Level10RoofFlag", {-0.5f, 9.7f}, kHigh},
      {"Bunting", "Level10Bunting", {0, 7.3f}, kHigh},
      {"Pennant", "Level10Pennant", {1.4f, 9.78f}, kHigh}}},
    {"Level10IconBenches",
     {{"Bench", "Level10Bench", {4.8f, 0.45f}, kLow},
      {"Bicycle", "Level10Bicycle", {-5.6f, 0.5f}, kLow}}},
    {"Level10IconPets",
     {{"Cat", "Level10Cat", {0.2f, 2.7f}, kMiddle},
      {"Dog", "Level10Dog", {1.25f, 0.42f}, kLow},
      {"Birds", "Level10Birds", {0.5f, 9.41f}, kHigh}}},
}};

// The finished house of the house level (house units).
const std::array<Category, 6> kHouse{{
    {"Level10IconFlowers",
     {{"LeftPlanter", "Level10Planter", {-4.1f, 0.45f}, kLow},
      {"RightPlanter", "Level10Planter", {4.1f, 0.45f}, kLow},
      {"Sunflower", "Level10Sunflower", {-3.6f, 1.2f}, kLow}}},
    {"Level10IconLamps",
     {{"LeftLamp", "Level10StreetLamp", {-5.2f, 1.3f}, kLow},
      {"RightLamp", "Level10StreetLamp", {5.2f, 1.3f}, kLow},
      {"DoorLantern", "Level10Lantern", {0.75f, 2.05f}, kMiddle}}},
    {"Level10IconFences",
     {{"LeftFence", "Level10Fence", {-6.6f, 0.45f}, kLow, -3.5f},
      {"RightFence", "Level10Fence", {6.6f, 0.45f}, kLow, 3.5f}}},
    {"Level10IconFlags",
     {{"RoofFlag", "Level10RoofFlag", {0.32f, 6.1f}, kHigh},
      {"Bunting", "Level10Bunting", {0, 3.25f}, kMiddle},
      {"Pennant", "Level10Pennant", {1.85f, 6.2f}, kHigh}}},
    {"Level10IconBenches",
     {{"Bench", "Level10Bench", {-1.45f, 0.45f}, kLow},
      {"Bicycle", "Level10Bicycle", {1.55f, 0.5f}, kLow}}},
    {"Level10IconPets",
     {{"Cat", "Level10Cat", {-1.0f, 5.2f}, kHigh},
      {"Dog", "Level10Dog", {0, 0.45f}, kLow},
      {"Birds", "Level10Birds", {2.2f, 3.85f}, kMiddle}}},
}};

}  // namespace

// Stage 0 gives the building, any other number the house. The reference is to a table that lasts
// as long as the program. The tables hold vectors and are filled at start-up, so another file's
// static initialiser must not call this.
const std::array<Category, 6>& Categories(int stage) {
    return stage == 0 ? kBuilding : kHouse;
}

}  // namespace decoration
