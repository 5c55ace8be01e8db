#pragma once
// Where a UI element sits: its rectangle inside its parent's rectangle.
//
// Units are canvas units: the reference resolution of the canvas (1280x720, see
// ui_canvas.h), scaled to the window. Every UI object lives under a root canvas, whose
// rectangle is the whole screen.
//
// An element's rectangle comes from its anchors (fractions of the parent's rectangle),
// its size delta (added to the distance between the anchors) and its pivot (the point of
// the rectangle, as fractions of its size, that the position places and that rotation and
// scale turn about). With both anchors at one point the size delta is simply the size;
// with anchors at the parent's corners (0, 0) and (1, 1) and a zero size delta the element
// fills its parent.
//
// Position rule. For a UI object the Transform's local position IS the anchored position:
// x and y are the offset, in canvas units, of the pivot from the anchor reference point
// (the point between the anchors chosen by the pivot; for anchors at the parent's centre,
// the parent's centre). RectTransform::anchoredPosition() reads and writes the Transform, so
// tweens of local position, game code setting localPosition and layout code all move the
// same value, and an element anchored to a corner stays in that corner when the window
// changes. The Transform's local scale (x, y) and z rotation apply about the pivot.
// Transform world positions and SetParent(..., worldPositionStays = true) know nothing of
// rectangles: parent UI objects with worldPositionStays = false.
//
// An object under a canvas without a RectTransform fills its parent (anchors (0, 0) to
// (1, 1), pivot at the centre, zero size delta).

#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/transform.h"

namespace engine {

class GameObject;

class RectTransform final : public Component {
  public:
    // New elements match the host engine's: a 100x100 square at the parent's centre.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    // The object's RectTransform, added when it has none.
    static Ref<RectTransform> Of(GameObject& object);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);  // keeps the local z
    // Lower-left and upper-right corners relative to the lower-left and upper-right
    // anchors. Setting one keeps the other corner where it is.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors at the parent's corners and the given insets (left-bottom, right-top).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});

    // The rectangle in the element's own units, relative to its pivot. Outside a canvas the
    // parent counts as a zero rectangle, leaving the size delta.
    Rect rect() const;
};

// Where a UI element is on the screen now.
struct UIGeometry {
    Affine2D toScreen;  // the element's own units (origin at its pivot) -> screen pixels
    Rect rect;          // the element's rectangle in its own units

    Vector2 ScreenCenter() const { return toScreen.Apply(rect.center()); }
    // Axis-aligned bounds of the four corners, in screen pixels.
    Rect ScreenBounds() const;
    // Turned and scaled rectangles answer exactly; a zero-scale one contains nothing.
    bool Contains(Vector2 screen) const;
};

// The geometry of a child inside `parent`, from the child's RectTransform (or the fill-
// the-parent default) and its Transform.
UIGeometry ChildGeometry(const UIGeometry& parent, const GameObject& child);

// The object's geometry under its root canvas, whether or not it is active; empty when no
// canvas is above it (or on it).
std::optional<UIGeometry> UIGeometryOf(const GameObject& object);

// Screen pixel at the centre of a UI object's rectangle; empty for objects under no canvas.
// The scripted player aims at UI objects with it.
std::optional<Vector2> ScreenCenterOfUI(const GameObject& object);

}  // namespace engine
