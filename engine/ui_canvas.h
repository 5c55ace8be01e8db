#pragma once
// The screen-space canvas that UI lives on, and the walk over every UI element the event
// system and the UI drawing share.
//
// A root canvas is an object with a Canvas and no Canvas above it; its rectangle is the
// whole screen, whatever its Transform says. A Canvas further down is an ordinary element.
// Canvases draw by `sortingOrder` (higher on top); equal orders draw in the order of the
// loaded scenes (the active scene, then the objects that survive scene loads) and of the
// objects in them. Inside a canvas, parents draw before their children and earlier
// siblings before later ones, so later siblings and children are on top and are hit first.
//
// Scaling. With a CanvasScaler on the root canvas, canvas units are the reference
// resolution (1280x720) fitted to the window by matching width and height half-and-half
// in log space: scale = (w / 1280)^(1 - m) * (h / 720)^m with m = 0.5. A 16:9 window sees
// exactly 1280x720 units; a wider phone screen sees a little more width and a little less
// height, and neither side moves far from its reference. Without a scaler one unit is one
// pixel times Canvas::scaleFactor.

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_rect_transform.h"

namespace engine {

class Runtime;

class Canvas final : public Component {
  public:
    int sortingOrder = 0;
    float scaleFactor = 1;  // pixels per unit when there is no CanvasScaler

    // Makes sure the runtime's event system exists (and hooks the frame) before any frame
    // of the scene runs. Defined beside the event system: it knows canvases, not the reverse.
    void Awake() override;

    // Pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(Vector2 screenPixels) const;
};

class CanvasScaler final : public Component {
  public:
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 width, 1 height, in log space between

    float ScaleFactorFor(Vector2 screenPixels) const;

  private:
    mutable bool warned_ = false;  // a bad resolution is reported once, not every frame
};

// Fades, disables or lets clicks through a whole branch of UI.
class CanvasGroup final : public Component {
  public:
    float alpha = 1;             // multiplies the colour of every element below
    bool interactable = true;    // false: selectables below are not interactable
    bool blocksRaycasts = true;  // false: elements below are not hit by raycasts
};

// Clips the elements below it to its rectangle, for drawing and for hits (a scroll view's
// items outside its window can be neither seen nor pressed).
class RectMask2D final : public Component {};

// One active UI element as seen this frame.
struct UINode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;  // its root canvas
    UIGeometry geometry;
    float alpha = 1;  // product of the canvas groups above and on it
    bool blocksRaycasts = true;
    bool clipped = false;  // a RectMask2D above it limits it to `clip`
    Rect clip;             // screen pixels
};

// The geometry of a root canvas object for a screen of this size.
UIGeometry RootCanvasGeometry(const GameObject& canvasObject, Vector2 screenPixels);

// The root canvas above `object` (or on it); nullptr when there is none.
const GameObject* RootCanvasObjectOf(const GameObject& object);

// Every active element of every enabled root canvas of the runtime's loaded scenes, in
// draw order (the last is on top).
std::vector<UINode> CollectUINodes(Runtime& runtime);

// False when a canvas group on the object or above it switches interaction off.
bool CanvasGroupsAllowInteraction(const GameObject& object);

}  // namespace engine
