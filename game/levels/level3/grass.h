#pragma once
// A grass patch of level 3 (tagged "grass", with a box collider): how often it was cut.

#include "engine/component.h"

class Grass : public engine::Component {
  public:
    int count = 0;
};
