#pragma once
// The pump's nozzle in the fueling scene. The child drags it (it rides a unit above the
// finger) until it touches the vehicle's fuel inlet, where it plugs in at once, before the
// finger lifts. Dropped anywhere else it flies back to the pump and the hints start again.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"

class ItemDrag : public engine::Component {
  public:
    static constexpr const char* kPetrolTag = "petrol";

    engine::Vector3 StartPos;  // the nozzle's local position at its first frame
    bool isDragged = false;
    bool isLoadingComplete = false;
    bool isPetrolDetected = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    engine::Tweener return_;  // the flight back to the pump after a miss
};
