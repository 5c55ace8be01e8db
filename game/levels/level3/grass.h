#pragma once
// A grass patch of level 3 (tagged "grass", with a box collider): how often it was cut, and
// optionally the picture of the patch cut once.

#include "engine/component.h"
#include "engine/sprite.h"

class Grass : public engine::Component {
  public:
    int count = 0;
    const engine::Sprite* HalfCut = nullptr;  // shown after the first cut, when set
};
