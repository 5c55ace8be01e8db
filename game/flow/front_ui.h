#pragma once
// The pieces the front's scenes are built from: round picture buttons, the shared modal
// panels, the loading bar with its toy truck, and a picture placed on a part of another
// picture. All are scene-kit builders; the names they give follow the kit's naming rule.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene_kit.h"
#include "game/flow/front_art.h"

class Loading;
class LoadingTruck;

namespace front_ui {

// A picture that is a button: `size` canvas units at `position` from `anchor` of its parent.
engine::ObjectBuilder PictureButton(engine::ObjectBuilder parent, const std::string& name,
                                    std::string_view sprite, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size,
                                    std::function<void()> onClick);

// Covers `fractions` of the parent's rectangle (x from the left, y from the bottom, w, h).
engine::ObjectBuilder& Cover(engine::ObjectBuilder& element, engine::Rect fractions);

// A modal panel: a dimmer over the whole screen that takes every press meant for the game,
// and a board with its icon in the header. `content` is the board's cream part, where text
// and buttons go. The panel starts hidden.
struct ModalPanel {
    engine::ObjectBuilder panel;
    engine::ObjectBuilder board;
    engine::ObjectBuilder content;
};
ModalPanel Modal(engine::ObjectBuilder canvas, const std::string& name, front_art::PanelLook look,
                 float boardWidth = 640);

// A few words for a parent on a panel (the game itself needs none).
void PanelText(engine::ObjectBuilder& content, const std::string& text, int fontSize);

// The bar with the truck under `parent`, `width` canvas units wide, centred `y` above the
// parent's centre; sets the overlay's slider, Truck and drive end (posX).
void LoadingBar(engine::ObjectBuilder parent, Loading& loading, float y, float width);

// A machine rig drawn as UI images under `parent`: one object per part, named after its role,
// each sized from its sprite at `unitsPerRigUnit` canvas units per rig unit and turning about
// the part's own pivot. The truck of the loading bar.
engine::Ref<LoadingTruck> UITruck(engine::ObjectBuilder parent, std::string_view rigName,
                                  float unitsPerRigUnit);

}  // namespace front_ui
