#pragma once
// Slides its object (a camera, a panel) up or down between two heights while an on-screen
// control is held; letting go leaves it where it got to.

#include "engine/component.h"
#include "engine/tween.h"

class PanCameraUpDown : public engine::Component {
  public:
    // Local y of the two ends.
    float MaxY = 0;
    float MinY = 0;
    // The running slide, or none.
    engine::Tweener Move;

    // Slide to MaxY (or MinY) over 3 s from wherever the object is now.
    void MoveUp();
    void MoveDown();
    // Stops the slide where it is.
    void Stop();

  private:
    void SlideTo(float y);
};
