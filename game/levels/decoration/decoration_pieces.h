#pragma once
// What the decoration level offers, by stage: six categories, each with its pieces, where
// each piece goes (in building or house units) and where the camera looks while it is
// placed. The scene builder lays the lists and the outlines out from it, and the playbook
// knows from it which outline each button's piece belongs to.

#include <array>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace decoration {

// The camera heights a piece is placed at: on the ground, at the door, on the roof.
inline constexpr float kLow = -0.8f, kMiddle = 0.83f, kHigh = 3.0f;

struct PieceSpot {
    std::string_view name;    // the button's and the outline's name
    std::string_view sprite;  // art/levels/decoration
    engine::Vector2 at;       // in building or house units
    float look;               // the camera's height while it is placed
    float lookX = 0;          // the camera's x, from the scene's middle
};

struct Category {
    std::string_view icon;
    std::vector<PieceSpot> pieces;
};

// The six categories of the stage (0 Building, else House), in list order.
const std::array<Category, 6>& Categories(int stage);

}  // namespace decoration
