#pragma once
// Draws a vector sprite at its object's transform. Higher sorting orders draw on top;
// within one order, nearer objects (smaller z) draw on top.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
