#pragma once
// The dragged part's trigger in the assembling scene. The part snaps into a slot after
// resting over it for ten physics steps in a row; leaving it for one step starts again.

#include "engine/component.h"

class DetectItem : public engine::Component {
  public:
    static constexpr int kSteps = 10;

    int count = kSteps;

    void OnEnable() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
