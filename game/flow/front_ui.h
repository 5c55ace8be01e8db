#pragma once
// The pieces the front's scenes are built from: round picture buttons, the shared modal
// panels, the loading bar with its toy truck, and a picture placed on a part of another
// picture. All are scene-kit builders; the names they give follow the kit's naming rule.

#include <functional>
#include <initializer_list>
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

// Lines of words, one text each, spread down `fractions` of the parent's rectangle (the
// text renderer draws one line per text).
void TextLines(engine::ObjectBuilder parent, engine::Rect fractions,
               std::initializer_list<const char*> lines, int fontSize, engine::Color color);

// A modal panel: a dimmer over the whole screen that takes every press meant for the game,
// and a board with its icon in the header. Controls and words go on the board's cream part
// (its content) but are children of the panel itself, so a script finds them as
// "ExistPanel/ClosePanel". The panel starts hidden.
struct ModalPanel {
    engine::ObjectBuilder panel;
    engine::Vector2 board;  // the board's size, canvas units

    // A point of the content (fractions: x from the left, y from the bottom) from the
    // panel's centre.
    engine::Vector2 Content(float fx, float fy) const;
    // A new element `size` big centred on that point.
    engine::ObjectBuilder Place(const std::string& name, float fx, float fy,
                                engine::Vector2 size) const;
    // Lines of words for a parent (the game itself needs none), one text per line from the
    // top of the content down.
    void Words(std::initializer_list<const char*> lines, int fontSize, float topFy = 0.92f) const;
};
ModalPanel Modal(engine::ObjectBuilder canvas, const std::string& name, front_art::PanelLook look,
                 float boardWidth = 640);

// The bar with the truck under `parent`, `width` canvas units wide, centred `y` above the
// parent's centre; sets the overlay's slider, Truck and drive end (posX).
void LoadingBar(engine::ObjectBuilder parent, Loading& loading, float y, float width);

// A machine rig drawn as UI images under `parent`: one object per part, named after its role,
// each sized from its sprite at `unitsPerRigUnit` canvas units per rig unit and turning about
// the part's own pivot. The truck of the loading bar.
engine::Ref<LoadingTruck> UITruck(engine::ObjectBuilder parent, std::string_view rigName,
                                  float unitsPerRigUnit);

}  // namespace front_ui
