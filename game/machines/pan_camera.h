#pragma once
// A camera target carried by a decoration piece button: selecting the button moves the
// camera to Pan (the decoration scene does the moving).

#include "engine/component.h"
#include "engine/math.h"

class PanCamera : public engine::Component {
  public:
    // World x and y the camera goes to.
    engine::Vector2 Pan;
};
