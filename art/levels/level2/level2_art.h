#pragma once
// The forest clearing of level 2: pines and bushes round the edge, a pile of logs, the arrow
// that bounces over the truck while a tree is carried, and the crane's buttons (the claw,
// the jib swinging left and right). Scenery stands on its foot; buttons are round, radius 1.

#include <vector>

#include "engine/sprite.h"

namespace art {

namespace level2 {
inline constexpr const char* ClawButton = "Level2ClawButton";
inline constexpr const char* SwingLeft = "Level2SwingLeft";
inline constexpr const char* SwingRight = "Level2SwingRight";
inline constexpr const char* DropArrow = "Level2DropArrow";  // points down, tip at the origin
inline constexpr const char* Pine = "Level2Pine";            // 4 tall
inline constexpr const char* Bush = "Level2Bush";
inline constexpr const char* Logs = "Level2Logs";
inline constexpr const char* Mushrooms = "Level2Mushrooms";
}  // namespace level2

namespace detail {
void AddLevel2Art(std::vector<engine::Sprite>& out);
}

}  // namespace art
