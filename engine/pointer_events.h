#pragma once
// What a press on a scene object (or a UI element) tells the component it lands on, and
// the module that delivers presses on scene objects with a collider.
//
// Scene presses are deliberately not blocked by UI: a screen may show a button over a
// draggable truck part and still want the part to react. Code that must ignore presses
// over UI asks the event system (EventSystem::IsPointerOverGameObject).

#include <vector>

#include "engine/game_object.h"
#include "engine/guarded.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// Shared by scene presses and the UI event system.
struct PointerEventData {
    int pointerId = 0;  // touch finger id; the mouse is pointer 0 (it emulates touch 0)
    PointerButton button = PointerButton::Left;
    Vector2 position;              // screen pixels now, origin bottom-left
    Vector2 pressPosition;         // screen pixels where the press began
    Vector2 delta;                 // screen pixels moved since the last frame
    Vector3 worldPosition;         // `position` through the main camera (z = 0 plane)
    Vector3 pressWorldPosition;    // `pressPosition` through the main camera
    Ref<GameObject> pointerPress;  // the object that got the down (empty before a press)
    Ref<GameObject> pointerEnter;  // the object under the pointer now (may be empty)
    bool dragging = false;         // moved beyond the drag threshold since the press
    int clickCount = 0;            // 1 on the click that ends a press on the same object
};

// A screen point through the main camera onto the z = 0 plane (zero without a camera).
Vector3 ScreenPointOnGround(Vector2 screen);

// Calls `call` on every enabled component of `target`. The list is taken first and each
// component is checked again before its call, because a handler may destroy or switch off
// its neighbours (or the whole object).
template <class F>
void DeliverToEnabledComponents(const Ref<GameObject>& target, F&& call) {
    if (!target) return;
    std::vector<Ref<Component>> list;
    for (const auto& c : target->components()) list.emplace_back(c.get());
    for (const Ref<Component>& c : list) {
        if (!c || !c->isActiveAndEnabled()) continue;
        Component* raw = c.get();
        Guarded(raw, [&] { call(*raw); });
    }
}

// Delivers presses of touch 0 / the left mouse button to scene objects with a collider:
//   press    OnPointerDown + OnMouseDown to every enabled component of the topmost object
//   moved    OnMouseDrag; once the pointer has gone `dragThreshold` pixels from the press,
//            OnBeginDrag, then OnDrag on every moved frame
//   release  OnPointerUp + OnMouseUp to the pressed object (wherever the pointer is now),
//            OnPointerClick when it is released over the same object, then OnEndDrag
//            if a drag had begun
// Runs right after input is sampled, before any Update, so an object's Update in the same
// frame already sees the effect of its OnPointerDown.
class PointerEvents : public RuntimeSubsystem {
  public:
    explicit PointerEvents(Runtime& runtime);

    float dragThreshold = 10.f;  // screen pixels

    // The object of the press in progress (empty when there is none).
    Ref<GameObject> pressed() const { return pressing_ ? data_.pointerPress : nullptr; }
    const PointerEventData& current() const { return data_; }

    // Topmost enabled collider of an active object at a screen point, through the main
    // camera; empty when nothing (or no camera) is there.
    static Ref<GameObject> ObjectAtScreenPoint(Vector2 screen);

    // One pass over this frame's input; the input phase calls it after sampling.
    void Process();

  private:
    void BeginPress(Vector2 screen);
    void ContinuePress(Vector2 screen);
    void EndPress(Vector2 screen);
    void MoveTo(Vector2 screen);

    Runtime& runtime_;
    PointerEventData data_;
    bool pressing_ = false;
};

}  // namespace engine
