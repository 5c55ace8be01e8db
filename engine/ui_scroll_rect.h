#pragma once
// A scroll view: a finger drags the `content` rectangle inside the `viewport` (by default
// the scroll rect's own rectangle), and on release the content coasts on, slowing down.
//
// Velocity is in content units per second and follows the content: dragging the content
// to the left gives a negative x velocity. While dragging it is smoothed over the last
// few frames; after release it decays by `decelerationRate` per second (0.135: down to
// 13.5 % after one second) and stops below one unit per second. A press on the view
// stops it at once, so a finger can catch a coasting list.
//
// The normalised position is 0 with the content's left (bottom) edge on the viewport's,
// 1 with its right (top) edge on the viewport's. Clamped movement keeps the content
// covering the viewport.
//
// The scroll rect is a drag receiver: a drag that starts on any element inside it (its
// buttons included) scrolls it, and every other enabled component on its object hears
// OnBeginDrag / OnDrag / OnEndDrag with it (a page carousel snaps there). A disabled
// scroll rect ignores drags and stops coasting.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui_event.h"
#include "engine/ui_rect_transform.h"

namespace engine {

class ScrollRect : public Component, public UIPointerReceiver {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged{this};  // the normalised position, when content moves

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    Vector2 normalizedPosition() const;
    // Moves the content at once and stops the motion on that axis.
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
    void SetNormalizedPosition(Vector2 value);

    bool receivesPress() const override { return false; }
    bool receivesDrag() const override { return true; }
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Frame;  // the viewport, the content's bounds in it, and the maps between them
    bool Measure(Frame& out) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    Vector2 ClampOffset(const Frame& f, Vector2 contentMove) const;
    void MoveContentTo(Vector2 anchored);
    bool CursorInViewport(Vector2 screen, Vector2& local) const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;      // viewport units
    Vector2 contentStart_;      // content anchored position at the drag's start
    Vector2 previousPosition_;  // content anchored position at the last LateUpdate
};

}  // namespace engine
