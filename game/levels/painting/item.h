#pragma once
// What is left of a paintable (or washable) tile: its opacity, worn down while it is worked.
// The washing scene's spots carry the same component; where the game has the washing scene,
// its definition is the one.

#if __has_include("game/prep/washing_items.h")
#include "game/prep/washing_items.h"
#else
#include "engine/component.h"

class Item : public engine::Component {
  public:
    float Alpha = 1;
};
#endif
