#pragma once
// The yard's own drawings, in the house style: the picker's board and cards, the round
// faces of the garage and mode buttons, the stars a finished take-out earns, and the end
// stop of the normal track. Each is a UI image or a scene sprite built once per process.

#include <string_view>

#include "engine/sprite.h"

namespace app::yard::drawings {

// The picker: a cream board and the cards on it (chosen: the vehicle now driven).
const engine::Sprite& PickerBoard();  // 2.45 : 1
const engine::Sprite& Card();         // 1.42 : 1
const engine::Sprite& CardChosen();   // same bounds as Card

// Round buttons, radius 1: the garage (the driven vehicle's picture goes on it), normal
// mode (there and back again) and take-out mode (out past the flag).
const engine::Sprite& GarageButton();
const engine::Sprite& NormalModeButton();
const engine::Sprite& TakeOutModeButton();

// A gold star for each finished take-out, and the pale slot it fills (same bounds).
const engine::Sprite& Star();
const engine::Sprite& StarSlot();

// Striped barrier on two posts, pivot at the middle of its foot: where the normal track ends.
const engine::Sprite& EndStop();

// A vehicle as the picker shows it: every part in the rig's first pose. An unknown rig
// gives an empty drawing.
const engine::Sprite& FleetPicture(std::string_view rigName);

}  // namespace app::yard::drawings
