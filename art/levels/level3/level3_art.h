#pragma once
// The park of level 3: the picket fence, flower beds, a bench, the gate whose barrier arm
// folds up as the mower comes (post, arm and the arm's outer piece, both reaching left from
// their pins), and the cutter button. Scenery stands on its foot; the button is round,
// radius 1.

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace level3 {
inline constexpr const char* CutterButton = "Level3CutterButton";
inline constexpr const char* Fence = "Level3Fence";  // 4 wide
inline constexpr const char* Flowers = "Level3Flowers";
inline constexpr const char* Bench = "Level3Bench";
inline constexpr const char* GatePost = "Level3GatePost";  // 2.2 tall, the arm's pin on top
inline constexpr const char* GateArm = "Level3GateArm";    // 1.6 long, from its pin leftwards
inline constexpr const char* GateArmEnd = "Level3GateArmEnd";
inline constexpr float GatePin = 1.9f;  // the arm's pin above the post's foot
inline constexpr float GateArmLength = 1.6f;
}  // namespace level3

namespace detail {
void AddLevel3Art(std::vector<engine::Sprite>& out);
}

}  // namespace art
