/*
 * Turns mouse button 0 and the pointer position into presses, clicks and drags on UI objects. The
 * UIPresses phase hook runs Process, which picks one step: BeginPress chooses the press and drag
 * targets, ContinuePress follows the pointer and may start a drag, and EndPress delivers the
 * release. The steps share one PointerEventData and the two targets, which are not searched again
 * while the button is held. Raycasts read the canvas walk's node list, so hits follow the draw
 * order.
 */
#include "engine/ui_event_system.h"

#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/pointer_events.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event.h"
#include "engine/ui_graphic.h"
#include "engine/ui_selectable.h"

namespace engine {

namespace {

enum class Role { Press, Drag };

bool Receives(const GameObject& o, Role role) {
    for (const auto& c : o.components()) {
        if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        auto* r = dynamic_cast<const UIPointerReceiver*>(c.get());
        // A receiver that declines this role does not end the loop; another component of the same
        // object may still accept it.
        if (r && (role == Role::Press ? r->receivesPress() : r->receivesDrag())) return true;
    }
    return false;
}

bool IsSelectable(const GameObject& o) {
    Ref<Selectable> s = o.GetComponent<Selectable>();
    return s && s->isActiveAndEnabled();
}

template <class Pred>
Ref<GameObject> FindUp(const Ref<GameObject>& from, Pred&& pred) {
    if (!from) return nullptr;
    for (Ref<Transform> t = from->transform(); t; t = t->parent())
        if (pred(*t->gameObject())) return t->gameObject();
    return nullptr;
}

Ref<GameObject> FindReceiver(const Ref<GameObject>& from, Role role) {
    return FindUp(from, [role](const GameObject& o) { return Receives(o, role); });
}

bool HasRaycastTarget(const GameObject& o) {
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        // Plain enabled() is enough here, because the collected nodes belong to active objects
        // only.
        if (g && !c->IsDestroying() && g->enabled() && g->raycastTarget) return true;
    }
    return false;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    runtime.AddPhaseHook(FramePhase::UIPresses, [this] { Process(); });
}

// A canvas brings the event system with it, so that the UI of a scene answers presses from
// the scene's first frame.
void Canvas::Awake() {
    if (Runtime::HasCurrent()) Runtime::Current().Subsystem<EventSystem>();
}

EventSystem* EventSystem::current() {
    return Runtime::HasCurrent() ? &Runtime::Current().Subsystem<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool value) {
    if (!value) {
        // A held press must be ended now: once disabled, Process returns early and would not
        // deliver its release.
        Cancel();
        selected_ = nullptr;
    }
    enabled_ = value;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<UINode> nodes = CollectUINodes(runtime_);
    std::vector<RaycastResult> hits;
    // Runs backwards because the last node is drawn on top, so the first hit is the topmost, as
    // TopmostAt expects. The test comes before the decrement, which lets the unsigned index stop
    // at 0 and skips an empty list.
    for (size_t i = nodes.size(); i-- > 0;) {
        const UINode& n = nodes[i];
        if (!n.blocksRaycasts || (n.clipped && !n.clip.Contains(screenPoint))) continue;
        if (!n.geometry.Contains(screenPoint) || !HasRaycastTarget(*n.object)) continue;
        hits.push_back(
            {Ref<GameObject>(n.object), screenPoint, n.canvas->sortingOrder, static_cast<int>(i)});
    }
    return hits;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
    results = RaycastAll(data.position);
}

bool EventSystem::IsPointerOverGameObject() const {
    return !RaycastAll(runtime_.Subsystem<InputSystem>().mousePosition()).empty();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A finger id that is not among the current touches counts as over nothing.
    for (const Touch& t : runtime_.Subsystem<InputSystem>().touches())
        if (t.fingerId == pointerId) return !RaycastAll(t.position).empty();
    return false;
}

Ref<GameObject> EventSystem::TopmostAt(Vector2 screen) const {
    std::vector<RaycastResult> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// --- the frame ---

void EventSystem::Process() {
    if (!enabled_) return;
    const InputSystem& in = runtime_.Subsystem<InputSystem>();
    Vector2 screen = in.mousePosition();
    if (in.GetMouseButtonDown(0))
        BeginPress(screen);
    else if (pressing_ && !in.GetMouseButton(0))
        EndPress(screen);
    else if (pressing_)
        ContinuePress(screen);
}

void EventSystem::MoveTo(Vector2 screen) {
    // The delta needs the old position, so it is taken before the position is overwritten.
    data_.delta = screen - data_.position;
    data_.position = screen;
    data_.worldPosition = ScreenPointOnGround(screen);
    data_.pointerEnter = TopmostAt(screen);
}

void EventSystem::BeginPress(Vector2 screen) {
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = screen;
    data_.worldPosition = data_.pressWorldPosition = ScreenPointOnGround(screen);
    Ref<GameObject> over = TopmostAt(screen);
    data_.pointerEnter = over;
    // The two searches are independent: for a button inside a scroll view, the press goes to the
    // button and the drag to the view.
    pressTarget_ = FindReceiver(over, Role::Press);
    dragTarget_ = FindReceiver(over, Role::Drag);
    data_.pointerPress = pressTarget_;
    pressing_ = true;
    eligibleForClick_ = true;

    // Only the nearest enabled selectable counts. If it is not interactable, or there is none, the
    // press clears the selection instead of looking further up.
    Ref<GameObject> selectable = FindUp(over, IsSelectable);
    selected_ = selectable && selectable->GetComponent<Selectable>()->IsInteractable() ? selectable
                                                                                       : nullptr;

    DeliverToEnabledComponents(dragTarget_, [this](Component& c) {
        if (auto* r = dynamic_cast<UIPointerReceiver*>(&c)) r->OnInitializePotentialDrag(data_);
    });
    DeliverToEnabledComponents(pressTarget_, [this](Component& c) { c.OnPointerDown(data_); });
}

void EventSystem::ContinuePress(Vector2 screen) {
    // A pointer at rest sends no drag events; the delta is zeroed so that the last movement does
    // not linger in the shared data.
    if (screen == data_.position) {
        data_.delta = {};
        return;
    }
    MoveTo(screen);
    // Distance is measured from where the press began, not from the last frame, so slow movement
    // adds up: with a threshold of 10, ten frames of one pixel in a straight line start the drag.
    if (!data_.dragging && dragTarget_ &&
        Vector2::Distance(screen, data_.pressPosition) >= pixelDragThreshold) {
        data_.dragging = true;
        // From here on the release is no click, even if the pointer returns to the pressed object.
        eligibleForClick_ = false;
        if (!(pressTarget_ == dragTarget_)) {
            // The drag takes the press over: a button in a scrolling list lets go.
            Ref<GameObject> released = pressTarget_;
            DeliverToEnabledComponents(released, [this](Component& c) { c.OnPointerUp(data_); });
            // Cleared so that EndPress sends neither a second OnPointerUp nor a click. An object
            // that is both targets keeps its press and hears OnPointerUp at the end.
            pressTarget_ = nullptr;
            data_.pointerPress = nullptr;
        }
        DeliverToEnabledComponents(dragTarget_, [this](Component& c) { c.OnBeginDrag(data_); });
    }
    // Also true in the frame the drag begins, so OnBeginDrag is followed at once by a first
    // OnDrag.
    if (data_.dragging)
        DeliverToEnabledComponents(dragTarget_, [this](Component& c) { c.OnDrag(data_); });
}

void EventSystem::EndPress(Vector2 screen) {
    MoveTo(screen);
    // Cleared before the callbacks run: if one of them disables the event system, Cancel finds no
    // press and does not send the release twice.
    pressing_ = false;
    Ref<GameObject> press = pressTarget_;
    // Compares receivers, not the elements hit, so pressing a button's label and releasing over
    // its background still clicks when both lead up to the same button.
    Ref<GameObject> releasedOver = FindReceiver(data_.pointerEnter, Role::Press);
    DeliverToEnabledComponents(press, [this](Component& c) { c.OnPointerUp(data_); });
    if (press && eligibleForClick_ && releasedOver == press) {
        data_.clickCount = 1;
        DeliverToEnabledComponents(press, [this](Component& c) { c.OnPointerClick(data_); });
    }
    if (data_.dragging)
        DeliverToEnabledComponents(dragTarget_, [this](Component& c) { c.OnEndDrag(data_); });
    data_.dragging = false;
    pressTarget_ = dragTarget_ = nullptr;
}

void EventSystem::Cancel() {
    if (!pressing_) return;
    // As in EndPress, clearing this first makes a nested Cancel from a callback return at once.
    // The target hears the release but no click.
    pressing_ = false;
    DeliverToEnabledComponents(pressTarget_, [this](Component& c) { c.OnPointerUp(data_); });
    if (data_.dragging)
        DeliverToEnabledComponents(dragTarget_, [this](Component& c) { c.OnEndDrag(data_); });
    data_.dragging = false;
    pressTarget_ = dragTarget_ = nullptr;
}

}  // namespace engine
