#pragma once
// The house the child builds in the house level, paints in level 9 and decorates in level
// 10 of the House stage: a foundation with a step, a brick plinth, wood-panelled walls in a
// timber frame, windows, a door, a red gable roof with a planked gable, a round attic
// window and a chimney. Positions are in house units: x from the house's middle, y up from
// the ground; every piece's pivot is its middle. The scenes show the house at kHouseScale.
//
// Sprites are prefixed House (HouseSlab, HousePanel...) and, for the plan of the plot
// and the site's props, HousePlot and HouseSite.

#include <array>
#include <string_view>

#include "engine/math.h"

namespace art::house {

inline constexpr float kHouseScale = 1.3f;
inline constexpr float kWallLeft = -2.4f, kWallRight = 2.4f;
inline constexpr float kWallBottom = 0.35f, kWallTop = 3.35f;
inline constexpr float kApex = 5.6f;   // the roof's ridge
inline constexpr float kEaveY = 3.5f;  // where the roof's slopes end
inline constexpr float kEaveX = 2.9f;

struct Piece {
    std::string_view sprite;
    engine::Vector2 at;
    engine::Vector2 size;  // the piece's box
    int order;             // drawing order inside the house
};

// Each step's pieces, in the order the step brings them.
inline constexpr std::array<Piece, 2> kBase{
    {{"HouseSlab", {0, 0.175f}, {5.4f, 0.35f}, 3}, {"HouseStep", {0, 0.42f}, {1.5f, 0.16f}, 13}}};
inline constexpr std::array<Piece, 3> kBricks{{{"HouseBricks", {-1.6f, 0.65f}, {1.6f, 0.6f}, 5},
                                               {"HouseBricks", {0, 0.65f}, {1.6f, 0.6f}, 5},
                                               {"HouseBricks", {1.6f, 0.65f}, {1.6f, 0.6f}, 5}}};
inline constexpr std::array<Piece, 1> kFrontStructure{
    {{"HouseFrontFrame", {0, 1.85f}, {4.95f, 3.05f}, 6}}};
inline constexpr std::array<Piece, 1> kBackStructure{
    {{"HouseBackFrame", {0, 1.85f}, {4.8f, 3.0f}, 1}}};
inline constexpr std::array<Piece, 1> kBackFull{{{"HouseBackWall", {0, 1.85f}, {4.8f, 3.0f}, 0}}};
inline constexpr std::array<Piece, 2> kTops{
    {{"HouseBeam", {-1.3f, 3.5f}, {2.6f, 0.3f}, 7}, {"HouseBeam", {1.3f, 3.5f}, {2.6f, 0.3f}, 7}}};
inline constexpr std::array<Piece, 4> kFrontWoodPanels{
    {{"HousePanel", {-1.8f, 2.15f}, {1.2f, 2.4f}, 4},
     {"HousePanel", {-0.6f, 2.15f}, {1.2f, 2.4f}, 4},
     {"HousePanel", {0.6f, 2.15f}, {1.2f, 2.4f}, 4},
     {"HousePanel", {1.8f, 2.15f}, {1.2f, 2.4f}, 4}}};
inline constexpr std::array<Piece, 2> kHut{{{"HouseRoofLeft", {-1.45f, 4.55f}, {3.1f, 2.4f}, 10},
                                            {"HouseRoofRight", {1.45f, 4.55f}, {3.1f, 2.4f}, 10}}};
inline constexpr std::array<Piece, 2> kHutWoods{
    {{"HouseGable", {0, 4.42f}, {4.9f, 1.7f}, 3}, {"HouseEave", {0, 3.62f}, {5.6f, 0.2f}, 9}}};
inline constexpr std::array<Piece, 2> kHutTop{{{"HouseChimney", {1.55f, 5.05f}, {0.6f, 1.3f}, 2},
                                               {"HouseRidge", {0, 5.62f}, {0.7f, 0.3f}, 11}}};
inline constexpr std::array<Piece, 4> kWindows{{{"HouseWindow", {-1.45f, 2.25f}, {1.0f, 1.1f}, 8},
                                                {"HouseWindow", {1.45f, 2.25f}, {1.0f, 1.1f}, 8},
                                                {"HouseDoor", {0, 1.2f}, {1.05f, 1.7f}, 8},
                                                {"HouseAttic", {0, 4.3f}, {0.8f, 0.8f}, 8}}};
inline constexpr std::array<Piece, 4> kDecoration{
    {{"HouseFlowerBox", {-1.45f, 1.6f}, {1.2f, 0.5f}, 12},
     {"HouseFlowerBox", {1.45f, 1.6f}, {1.2f, 0.5f}, 12},
     {"HouseBush", {-3.1f, 0.45f}, {1.4f, 0.9f}, 12},
     {"HouseBush", {3.1f, 0.45f}, {1.4f, 0.9f}, 12}}};

}  // namespace art::house
