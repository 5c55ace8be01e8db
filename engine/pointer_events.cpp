/*
 * Turns the sampled mouse state into press, drag and release calls on the scene object that was
 * hit. Process picks at most one of BeginPress, ContinuePress and EndPress per frame, and all
 * three update the shared data_ before calling handlers. The object hit at the start stays the
 * receiver until release, wherever the pointer goes.
 */
#include "engine/pointer_events.h"

#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics2d.h"

namespace engine {

Vector3 ScreenPointOnGround(Vector2 screen) {
    Ref<Camera> cam = Camera::main();
    if (!cam) return {};
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}

// Presses are resolved right after sampling, so that every Update of the frame already sees
// their effect.
PointerEvents::PointerEvents(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this object, so it must stay alive while the runtime can still run the
    // phase.
    runtime.AddPhaseHook(FramePhase::ScenePresses, [this] { Process(); });
}

Ref<GameObject> PointerEvents::ObjectAtScreenPoint(Vector2 screen) {
    Ref<Camera> cam = Camera::main();
    if (!cam) return nullptr;
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({world.x, world.y});
    if (hits.empty()) return nullptr;
    return hits.front()->gameObject();
}

void PointerEvents::Process() {
    const InputSystem& in = runtime_.Subsystem<InputSystem>();
    Vector2 screen = in.mousePosition();
    if (in.GetMouseButtonDown(0)) {
        // Needs no pressing_ check: a new press replaces whatever was in progress.
        BeginPress(screen);
    } else if (pressing_ && in.GetMouseButtonUp(0)) {
        EndPress(screen);
    } else if (pressing_ && in.GetMouseButton(0)) {
        ContinuePress(screen);
    }
}

void PointerEvents::MoveTo(Vector2 screen) {
    // Must precede the position update: from (100, 50) to (106, 50) the delta is (6, 0).
    data_.delta = screen - data_.position;
    data_.position = screen;
    data_.worldPosition = ScreenPointOnGround(screen);
    data_.pointerEnter = ObjectAtScreenPoint(screen);
}

void PointerEvents::BeginPress(Vector2 screen) {
    // A fresh record clears the drag flag, delta and click count of the last press.
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = screen;
    data_.worldPosition = data_.pressWorldPosition = ScreenPointOnGround(screen);
    data_.pointerEnter = data_.pointerPress = ObjectAtScreenPoint(screen);
    // Set even when nothing was hit; delivery then does nothing. Handlers called below already see
    // the press through pressed().
    pressing_ = true;
    Ref<GameObject> target = data_.pointerPress;
    DeliverToEnabledComponents(target, [this](Component& c) { c.OnPointerDown(data_); });
    DeliverToEnabledComponents(target, [](Component& c) { c.OnMouseDown(); });
}

void PointerEvents::ContinuePress(Vector2 screen) {
    if (screen == data_.position) {
        // A still pointer gets no drag calls, and its old delta must not linger.
        data_.delta = {};
        return;
    }
    MoveTo(screen);
    Ref<GameObject> target = data_.pointerPress;
    // Measured from the press point, not the last frame: pressed at x = 100, a drag begins at 110,
    // not at 106. It then lasts until release, even if the pointer returns.
    if (!data_.dragging && Vector2::Distance(screen, data_.pressPosition) >= dragThreshold) {
        data_.dragging = true;
        DeliverToEnabledComponents(target, [this](Component& c) { c.OnBeginDrag(data_); });
    }
    if (data_.dragging)
        DeliverToEnabledComponents(target, [this](Component& c) { c.OnDrag(data_); });
    DeliverToEnabledComponents(target, [](Component& c) { c.OnMouseDrag(); });
}

void PointerEvents::EndPress(Vector2 screen) {
    // Refreshes pointerEnter, which decides the click below.
    MoveTo(screen);
    pressing_ = false;
    Ref<GameObject> target = data_.pointerPress;
    DeliverToEnabledComponents(target, [this](Component& c) { c.OnPointerUp(data_); });
    DeliverToEnabledComponents(target, [](Component& c) { c.OnMouseUp(); });
    // The first test stops a press on empty space, released over empty space, from matching as a
    // click.
    if (target && data_.pointerEnter == target) {
        data_.clickCount = 1;
        DeliverToEnabledComponents(target, [this](Component& c) { c.OnPointerClick(data_); });
    }
    // The drag flag is still set during the up and click handlers, so they can tell a drag's end
    // from a plain tap.
    if (data_.dragging)
        DeliverToEnabledComponents(target, [this](Component& c) { c.OnEndDrag(data_); });
    data_.dragging = false;
}

}  // namespace engine
