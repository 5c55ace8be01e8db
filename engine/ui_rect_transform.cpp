/*
 * Turns anchors, pivot, size delta and the local transform into rectangles on the screen.
 * UIGeometryOf climbs from an object to its root canvas, then applies ChildGeometry once per level
 * on the way down, because each rectangle depends on its parent's. No result is stored, so a
 * changed Transform or layout field shows in the next query. The offset accessors need no canvas:
 * they use just the anchored position, size delta and pivot.
 */
#include "engine/ui_rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_canvas.h"

namespace engine {

namespace {

struct Layout {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{0, 0};
};

Layout LayoutOf(const GameObject& object) {
    Layout l;
    if (const RectTransform* rt = object.FindComponent<RectTransform>()) {
        l.anchorMin = rt->anchorMin;
        l.anchorMax = rt->anchorMax;
        l.pivot = rt->pivot;
        l.sizeDelta = rt->sizeDelta;
    }
    return l;
}

// Anchors 0 and 1 in a 1280-wide parent with a size delta of -40 give 1240; equal anchors leave
// the size delta alone.
Vector2 SizeIn(const Layout& l, Vector2 parentSize) {
    return {(l.anchorMax.x - l.anchorMin.x) * parentSize.x + l.sizeDelta.x,
            (l.anchorMax.y - l.anchorMin.y) * parentSize.y + l.sizeDelta.y};
}

}  // namespace

// --- RectTransform ---

Ref<RectTransform> RectTransform::Of(GameObject& object) {
    if (Ref<RectTransform> rt = object.GetComponent<RectTransform>()) return rt;
    return object.AddComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Transform& t = *transform();
    t.SetLocalPosition({position.x, position.y, t.localPosition().z});
}

Vector2 RectTransform::offsetMin() const {
    Vector2 p = anchoredPosition();
    return {p.x - sizeDelta.x * pivot.x, p.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 p = anchoredPosition();
    return {p.x + sizeDelta.x * (1 - pivot.x), p.y + sizeDelta.y * (1 - pivot.y)};
}

// The upper corner is read first, since it depends on the sizeDelta about to change. With position
// 10, size 100 and pivot 0.5 the corners are -40 and 60; moving the lower one to 0 gives size 60
// and position 30.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 max = offsetMax();
    sizeDelta = max - value;
    SetAnchoredPosition({value.x + sizeDelta.x * pivot.x, value.y + sizeDelta.y * pivot.y});
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 min = offsetMin();
    sizeDelta = value - min;
    SetAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

// The upper inset is negated because offsetMax counts from the upper-right anchor: insets of 10
// and 20 become offsets 10 and -20, a size delta of -30.
void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin(insetMin);
    SetOffsetMax(-insetMax);
}

Rect RectTransform::rect() const {
    if (auto g = UIGeometryOf(*gameObject())) return g->rect;
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

// --- geometry ---

Rect UIGeometry::ScreenBounds() const {
    // Under rotation or negative scale any corner can be the extreme one, so all four are mapped.
    Vector2 corners[4] = {toScreen.Apply({rect.x, rect.y}),
                          toScreen.Apply({rect.x + rect.width, rect.y}),
                          toScreen.Apply({rect.x, rect.y + rect.height}),
                          toScreen.Apply({rect.x + rect.width, rect.y + rect.height})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Testing in the element's own units makes rotation no special case. The determinant is checked
// first because a collapsed matrix has no inverse.
bool UIGeometry::Contains(Vector2 screen) const {
    float det = toScreen.a * toScreen.d - toScreen.b * toScreen.c;
    if (std::fabs(det) < 1e-12f) return false;
    return rect.Contains(toScreen.Inverse().Apply(screen));
}

// For a parent rectangle starting at x -640 and 1280 wide, both anchors at 1 put the reference at
// 640, the right edge; anchors 0 and 1 with pivot 0.5 put it at 0.
UIGeometry ChildGeometry(const UIGeometry& parent, const GameObject& child) {
    Layout l = LayoutOf(child);
    Vector2 parentSize{parent.rect.width, parent.rect.height};
    Vector2 size = SizeIn(l, parentSize);
    // Where the pivot sits with a zero anchored position, in the parent's own units.
    Vector2 reference{parent.rect.x + parentSize.x * (l.anchorMin.x +
                                                      (l.anchorMax.x - l.anchorMin.x) * l.pivot.x),
                      parent.rect.y + parentSize.y * (l.anchorMin.y +
                                                      (l.anchorMax.y - l.anchorMin.y) * l.pivot.y)};
    const Transform& t = child.transformRef();
    Vector3 p = t.localPosition();
    Vector3 s = t.localScale();
    Affine2D local =
        Affine2D::TRS(reference + Vector2{p.x, p.y}, t.localEulerAngles().z, {s.x, s.y});
    UIGeometry g;
    g.toScreen = parent.toScreen * local;
    // The size stays unscaled; scale lives in toScreen alone, and would count twice if it were
    // applied here too.
    g.rect = {-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y};
    return g;
}

std::optional<UIGeometry> UIGeometryOf(const GameObject& object) {
    const GameObject* root = RootCanvasObjectOf(object);
    if (!root) return std::nullopt;
    // The chain from just below the root canvas down to the object.
    std::vector<const GameObject*> chain;
    // Relies on the root being the object itself or one of its ancestors. For the root the chain
    // stays empty and its canvas geometry is the answer.
    for (const GameObject* o = &object; o != root;
         o = o->transformRef().parent()->gameObject().get())
        chain.push_back(o);
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    UIGeometry g = RootCanvasGeometry(*root, screen);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) g = ChildGeometry(g, **it);
    return g;
}

std::optional<Vector2> ScreenCenterOfUI(const GameObject& object) {
    auto g = UIGeometryOf(object);
    if (!g) return std::nullopt;
    return g->ScreenCenter();
}

}  // namespace engine
