#pragma once
// On the drag image of a building or decoration piece: held over a piece's outline for ten
// physics steps, the piece is placed. Leaving a collider (or the image being shown again)
// starts the count over. Any collider counts; the scenes keep only the outlines of the piece
// being dragged live while it is.

#include "engine/collider2d.h"
#include "engine/component.h"

class DetectContructionItem : public engine::Component {
  public:
    static constexpr int kSteps = 10;
    int count = kSteps;

    void OnEnable() override { count = kSteps; }
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D&) override { count = kSteps; }

  private:
    void Place(engine::Collider2D& other);
};
