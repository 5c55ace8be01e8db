#pragma once
// How the front's files hand their sprites to the library (not for game code).

#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace art::front {

void AddMenu(std::vector<engine::Sprite>& out);
void AddSelection(std::vector<engine::Sprite>& out);
void AddPanels(std::vector<engine::Sprite>& out);
void AddSplash(std::vector<engine::Sprite>& out);

// The rect of `size` centred on `center` (the sprite's own units) as fractions of the bounds
// of the sprite named `sprite`: x from the left, y from the bottom, width, height.
engine::Rect FractionOf(std::string_view sprite, engine::Vector2 center, engine::Vector2 size);

}  // namespace art::front
