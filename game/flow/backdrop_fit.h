#pragma once
// Keeps a backdrop drawn in canvas units (a 1280 x 720 frame around its object) covering the
// main camera's view whatever the screen's shape: it scales its object to the larger of the
// two fits, so nothing is stretched and no edge of the sky shows.

#include "engine/component.h"

class BackdropFit : public engine::Component {
  public:
    static constexpr float kFrameWidth = 1280;
    static constexpr float kFrameHeight = 720;

    void LateUpdate() override { Fit(); }
    void Start() override { Fit(); }

  private:
    void Fit();
};
