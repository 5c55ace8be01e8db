/*
 * Scrolls a content element inside a viewport by drags, inertia and normalized position. Measure
 * expresses both rectangles in viewport units afresh for each operation, and ClampOffset gives the
 * correction that keeps the content covering the viewport. OnBeginDrag records the origin that
 * OnDrag works from; LateUpdate measures velocity during a drag and spends it after release. Both
 * move the content through MoveContentTo, which notifies onValueChanged.
 */
#include "engine/ui_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/pointer_events.h"
#include "engine/time.h"

namespace engine {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

bool Invertible(const Affine2D& m) {
    return std::fabs(m.a * m.d - m.b * m.c) >= 1e-12f;
}

// Without the translation the matrix maps differences between points rather than points.
Affine2D LinearPart(Affine2D m) {
    m.tx = m.ty = 0;
    return m;
}

}  // namespace

// Everything in viewport units: the viewport's rectangle, the content's bounds (widened
// to the viewport when smaller, about the content's pivot, so small content rests at its
// pivot's side), and the maps between viewport units and the content's anchored position.
struct ScrollRect::Frame {
    Vector2 viewMin, viewSize;
    Vector2 contentMin, contentSize;
    Affine2D contentToView;  // linear: a change of anchored position -> viewport units
    Affine2D viewToContent;
};

// Fails without content, a parent for it or a canvas, or when a scale collapses a needed matrix.
// The frame may then be partly filled and must not be used.
bool ScrollRect::Measure(Frame& f) const {
    if (!content) return false;
    const GameObject& viewObject = viewport ? *viewport->gameObject() : *gameObject();
    Ref<Transform> parent = content->transform()->parent();
    if (!parent) return false;
    auto view = UIGeometryOf(viewObject);
    auto box = UIGeometryOf(*content->gameObject());
    auto holder = UIGeometryOf(*parent->gameObject());
    if (!view || !box || !holder || !Invertible(view->toScreen)) return false;
    Affine2D fromScreen = view->toScreen.Inverse();
    // Anchored positions are in the units of the content's parent, so the map goes through the
    // holder; the content's own scale must not affect it.
    f.contentToView = LinearPart(fromScreen * holder->toScreen);
    if (!Invertible(f.contentToView)) return false;
    f.viewToContent = f.contentToView.Inverse();

    f.viewMin = {view->rect.x, view->rect.y};
    f.viewSize = {view->rect.width, view->rect.height};
    UIGeometry inView{fromScreen * box->toScreen, box->rect};
    Rect b = inView.ScreenBounds();
    f.contentMin = {b.x, b.y};
    f.contentSize = {b.width, b.height};
    // A content spanning 50..150 with pivot 1 in a viewport spanning -150..150 has an excess of
    // 200 and is treated as -150..150, so clamping leaves it resting at the upper edge.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Axis(f.viewSize, axis) - Axis(f.contentSize, axis);
        if (excess <= 0) continue;
        Axis(f.contentMin, axis) -= excess * Axis(content->pivot, axis);
        Axis(f.contentSize, axis) = Axis(f.viewSize, axis);
    }
    return true;
}

float ScrollRect::Normalized(int axis) const {
    Frame f;
    if (!Measure(f)) return 0;
    float view = Axis(f.viewSize, axis), size = Axis(f.contentSize, axis);
    float viewMin = Axis(f.viewMin, axis), contentMin = Axis(f.contentMin, axis);
    // With almost nothing hidden, the division below would be by zero or wildly sensitive, so the
    // answer is one end or the other. Otherwise, a viewport starting at 0 and a content starting
    // at -150 with 600 units hidden give 0.25.
    if (size - view <= 1e-4f * std::max(1.f, view)) return viewMin > contentMin ? 1.f : 0.f;
    return (viewMin - contentMin) / (size - view);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {Normalized(0), Normalized(1)};
}

// Listeners are called once per axis that moves, so the first call can show the new x with the old
// y.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

// Works even on an axis whose dragging is switched off, and stops that axis's coasting even if the
// content is already in place. With viewport and content both starting at 0 and 600 units hidden,
// 0.25 gives a shift of -150.
void ScrollRect::SetNormalized(int axis, float value) {
    Frame f;
    if (!Measure(f) || std::isnan(value)) return;
    if (movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
    float hidden = Axis(f.contentSize, axis) - Axis(f.viewSize, axis);
    Vector2 shift;
    Axis(shift, axis) = Axis(f.viewMin, axis) - value * hidden - Axis(f.contentMin, axis);
    Vector2 from = content->anchoredPosition();
    Vector2 to = from + f.viewToContent.ApplyVector(shift);
    Axis(velocity_, axis) = 0;
    if (to == from) return;
    content->SetAnchoredPosition(to);
    onValueChanged.Invoke(normalizedPosition());
}

// Takes a move not yet made and returns what to add to it, both in anchored units. In a viewport
// 0..300, content at -10..590 moved by 30 would start at 20, so the correction is -20. Measure
// widens small content, so both edges cannot be uncovered at once.
Vector2 ScrollRect::ClampOffset(const Frame& f, Vector2 contentMove) const {
    if (movementType == MovementType::Unrestricted) return {};
    Vector2 move = f.contentToView.ApplyVector(contentMove);
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = Axis(f.contentMin, axis) + Axis(move, axis);
        float hi = lo + Axis(f.contentSize, axis);
        float viewLo = Axis(f.viewMin, axis), viewHi = viewLo + Axis(f.viewSize, axis);
        if (lo > viewLo)
            Axis(offset, axis) = viewLo - lo;
        else if (hi < viewHi)
            Axis(offset, axis) = viewHi - hi;
    }
    return f.viewToContent.ApplyVector(offset);
}

// The position is written before listeners run, so they read the new one; an unchanged position
// notifies nobody.
void ScrollRect::MoveContentTo(Vector2 anchored) {
    Vector2 current = content->anchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored == current) return;
    content->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::CursorInViewport(Vector2 screen, Vector2& local) const {
    const GameObject& viewObject = viewport ? *viewport->gameObject() : *gameObject();
    auto view = UIGeometryOf(viewObject);
    if (!view || !Invertible(view->toScreen)) return false;
    local = view->toScreen.Inverse().Apply(screen);
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    StopMovement();
}

// Cursor and content positions are stored as one origin, and dragging_ is set only once both are
// known.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content || data.button != PointerButton::Left) return;
    if (!CursorInViewport(data.position, pointerStart_)) return;
    contentStart_ = previousPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    Vector2 cursor;
    Frame f;
    if (!CursorInViewport(data.position, cursor) || !Measure(f)) return;
    Vector2 current = content->anchoredPosition();
    // Computed from the drag's origin rather than step by step, so a cursor that went past an edge
    // must come back by the same distance before the content follows.
    Vector2 position = contentStart_ + f.viewToContent.ApplyVector(cursor - pointerStart_);
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    position += ClampOffset(f, position - current);
    MoveContentTo(position);
}

// velocity_ is kept, as LateUpdate coasts on it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    Frame f;
    if (!Measure(f)) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 current = content->anchoredPosition();
    // Catches content left outside by a resize or layout change, which is pulled back even at zero
    // velocity.
    bool outside = ClampOffset(f, {}) != Vector2{};
    if (!dragging_ && (outside || velocity_ != Vector2{})) {
        Vector2 position = current;
        // decelerationRate is the share of speed left after one second, whatever the frame rate. A
        // rate of 0.25 over 0.5 s keeps half: 100 becomes 50 and moves the content 25. Speeds
        // under 1 drop to zero so that coasting ends.
        float keep = std::pow(Mathf::Clamp01(decelerationRate), dt);
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            if (!inertia) v = 0;
            v *= keep;
            if (std::fabs(v) < 1) v = 0;
            Axis(position, axis) += v * dt;
        }
        Vector2 back = ClampOffset(f, position - current);
        // Coasting into an edge stops there instead of pushing on unseen.
        if (back.x != 0) velocity_.x = 0;
        if (back.y != 0) velocity_.y = 0;
        MoveContentTo(position + back);
    }
    // Measured from the clamped position, so pushing against an edge builds no speed. A 0.02 s
    // frame blends in 20% of the new value; holding still therefore fades the velocity before
    // release. The dt test prevents division by zero.
    if (dragging_ && inertia && dt > 0) {
        Vector2 measured = (content->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(dt * 10, 1.f));
    }
    previousPosition_ = content->anchoredPosition();
}

// A hidden object may get no OnEndDrag, so the drag and leftover speed are dropped here, or they
// would resume when it is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
