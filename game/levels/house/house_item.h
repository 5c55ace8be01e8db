#pragma once
// A piece of the house: the scene lays it out where it belongs in the finished house, and
// that place and size are what its building step brings it back to.

#include "engine/component.h"
#include "engine/math.h"

class HouseItem : public engine::Component {
  public:
    engine::Vector3 Pos;    // local position in the finished house
    engine::Vector3 Scale;  // local scale there

    // Pieces are built hidden, so this runs the first time a step shows the piece, before
    // the step moves it.
    void Awake() override {
        Pos = transform()->localPosition();
        Scale = transform()->localScale();
    }
};
