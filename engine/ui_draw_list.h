#pragma once
// What the UI shows this frame, in drawing order (the last item on top), independent of how
// a backend draws it. The world (render_list.h) is drawn first, the UI over it.

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/transform.h"
#include "engine/ui_graphic.h"

namespace engine {

class GameObject;
class Runtime;

struct UIDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const GameObject* object = nullptr;  // valid for the frame it was collected in

    // Placement, all in screen pixels with the origin bottom-left.
    Affine2D toScreen;    // the element's own units (origin at its pivot) -> pixels, exact
    Rect localRect;       // the element's rectangle in its own units
    Rect screenRect;      // the rectangle before rotation: centred where the element's centre
                          // is drawn, sized with every scale applied
    Vector2 pivot;        // the point `rotation` turns the rectangle about
    float rotation = 0;   // degrees counter-clockwise, summed over the element and its parents
    Vector2 scale{1, 1};  // pixels per unit along the element's axes (font sizes scale so)
    bool clipped = false;
    Rect clip;  // draw only inside this when `clipped`

    // Look. `color` already carries the canvas groups' alpha and a control's state tint.
    Color color;
    const Sprite* sprite =
        nullptr;           // images: stretched over the rectangle; null: a plain rectangle
    float fillAmount = 1;  // images: share shown from the left edge
    std::string text;      // texts
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool pressed = false;   // the element is the target graphic of a held control
    bool disabled = false;  // ... of a control that is not interactable

    int sortingOrder = 0;  // of its canvas
};

// Every visible graphic: enabled, on an active object under an enabled root canvas, with a
// non-empty rectangle, not fully transparent, and not a toggle's graphic while it is off.
std::vector<UIDrawItem> CollectUIDrawList(Runtime& runtime);

}  // namespace engine
