#pragma once
// Picking a part in the assembling scene: the child presses a part in the strip and holds it
// until it comes loose (holdingTime), then drags it, the part floating above the finger. A
// press that starts a scroll of the strip (to the left, or to the right faster than
// ScrollSpeed) never picks; a release before the part came loose changes nothing.

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui.h"

class DragItemController : public engine::Component {
  public:
    float holdingTime = 0.35f;
    engine::Ref<engine::ScrollRect> ScrollRect;  // the parts strip
    float ScrollSpeed = 100;
    engine::Ref<engine::Transform> Detector;  // shows the dragged part (DetectItem)
    engine::Plane dragPlane{{0, 0, -1}, 0};
    engine::Vector3 offset{};
    engine::Ref<engine::GameObject> Indicator;  // the pointing hint

    float timer = 0;
    bool isHolding = false;
    bool isDragged = false;
    bool pickItem = false;
    bool isSelectedItemAssemble = false;
    bool isStartGame = false;

    void Start() override;
    void Update() override;

  private:
    engine::Routine Hold();
    void PickUp();
    void Drag();
    void Release();
    engine::Ref<engine::GameObject> SelectedObject() const;

    engine::Coroutine hold_;
    engine::Ref<engine::GameObject> picked_;  // the strip item that came loose
};
