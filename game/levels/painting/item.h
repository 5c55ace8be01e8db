#pragma once
// What is left of a paintable (or washable) tile: its opacity, worn down while it is worked.

#include "engine/component.h"

class Item : public engine::Component {
  public:
    float Alpha = 1;
};
