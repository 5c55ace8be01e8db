#pragma once
// What a UI element shows: an image (a vector sprite stretched over the element's
// rectangle, or a plain coloured rectangle without one) or a line of text. Any graphic
// with `raycastTarget` set is hit by the event system's raycasts, fully transparent ones
// included: an invisible panel is how a screen blocks presses to what lies under it.

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

class Image : public Graphic {
  public:
    const Sprite* sprite = nullptr;  // not owned; sprites live in the art library

    // Share of the image shown, filled from the left edge: 0 hides it, 1 shows all.
    // Values outside 0..1 are clamped (not-a-number counts as 0).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

  private:
    float fillAmount_ = 1;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;  // canvas units; drawn scaled with the canvas and the element
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
