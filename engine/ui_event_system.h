#pragma once
// The UI event system: each frame, right after input is sampled and scene presses are
// delivered, it turns touch 0 / the left mouse button into presses, clicks and drags on UI
// elements, and keeps the selected object.
//
//   press    the topmost raycast hit picks the receivers (see UIPointerReceiver): the
//            press receiver gets OnPointerDown; the selected object becomes the first
//            selectable up the chain when it is interactable, and nothing otherwise (a
//            press on a scene object or on empty screen clears the selection)
//   moved    once the pointer is `pixelDragThreshold` from the press, the drag receiver
//            gets OnBeginDrag, then OnDrag on every frame the pointer moves; when that is
//            not the press receiver, the press receiver gets OnPointerUp at once
//   release  OnPointerUp to the press receiver, OnPointerClick when no drag began and the
//            pointer is released over the same receiver, then OnEndDrag after a drag
//
// Every call is guarded and goes to the enabled components of an object that is still
// alive and active; an object destroyed or hidden mid-press simply hears no more.
// Presses on scene objects are not blocked by UI (pointer_events.h): code that must
// ignore them asks IsPointerOverGameObject().

#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/pointer_events.h"
#include "engine/runtime.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    int sortingOrder = 0;  // of the element's canvas
    int depth = 0;         // place in this frame's draw order; higher is on top
};

class EventSystem : public RuntimeSubsystem {
  public:
    explicit EventSystem(Runtime& runtime);

    // The current runtime's event system (created on first use); nullptr without a runtime.
    static EventSystem* current();

    float pixelDragThreshold = 10;

    // Off: no UI presses are processed (a press in progress is let go: pointer up and end
    // of drag, no click) and the selection is cleared. Raycasts still answer.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);

    // Empty when nothing is selected or the selected object has been destroyed; an object
    // hidden after it was selected stays selected.
    Ref<GameObject> currentSelectedGameObject() const { return selected_; }
    void SetSelectedGameObject(Ref<GameObject> object) { selected_ = std::move(object); }

    // Every element under the point with an enabled raycast-target graphic, transparent
    // ones included, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // True when a raycast target is under the mouse position (on a touch screen: where the
    // first finger is or last was).
    bool IsPointerOverGameObject() const;
    // The same for one finger that is down now.
    bool IsPointerOverGameObject(int pointerId) const;

    bool pressing() const { return pressing_; }
    const PointerEventData& pointerData() const { return data_; }

    // One pass over this frame's input; the input phase calls it.
    void Process();

  private:
    void BeginPress(Vector2 screen);
    void ContinuePress(Vector2 screen);
    void EndPress(Vector2 screen);
    void Cancel();
    void MoveTo(Vector2 screen);
    Ref<GameObject> TopmostAt(Vector2 screen) const;

    Runtime& runtime_;
    bool enabled_ = true;
    Ref<GameObject> selected_;
    PointerEventData data_;
    bool pressing_ = false;
    bool eligibleForClick_ = false;
    Ref<GameObject> pressTarget_;
    Ref<GameObject> dragTarget_;
};

}  // namespace engine
