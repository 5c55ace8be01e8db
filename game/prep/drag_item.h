#pragma once
// A washing tool the child drags over the vehicle. Its collider is a trigger only while it
// is held, so it works on the (solid) spots only then. The water gun and the brush slide
// along the vehicle at their own height and stay where they are let go; every other tool
// rides half a unit above the finger and flies back to its place when let go.

#include "engine/collider2d.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "game/core/my_tool.h"

class DragItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> DraggedItem;  // the tool's own object
    engine::Vector3 StartPosition;                // world position at its first frame
    engine::Ref<engine::BoxCollider2D> collider;
    bool isDragged = false;
    bool isLoadingComplete = false;
    engine::Vector3 offset{};

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  private:
    void OnItemWorkingCompleted();
    void Release();
    void SetWorking(bool working);
    // The water gun and the brush keep their height.
    bool SlidesAlong() const;
    MyTool Tool() const;

    engine::Tweener back_;
};
