#pragma once
// Picking a piece from a building or decoration list and dragging it onto the scene.
//
// A press on a list button starts a hold; held for `holdingTime` without the list being
// scrolled away (leftwards at any speed, rightwards faster than `ScrollSpeed`), the piece
// comes loose: its outlines show faded in the scene, the button leaves the list and the drag
// image follows the finger, one unit above it. Held over an outline for ten physics steps
// (DetectContructionItem) the piece is placed; a release then takes the button off the list
// for good and raises OnItemAssemble. Released anywhere else (a control on the screen
// included), the button comes back, the outlines go and the miss sound plays.
//
// In the building level a button opens only when its turn has come (`isActive`), and a wall
// button opens its wall list instead of being dragged.

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui_scroll_rect.h"

class ConstructionScrollViewItem;

class DragConstructionScrollViewItem : public engine::Component {
  public:
    bool isDragged = false;
    bool isHolding = false;
    bool pickItem = false;
    // Set when the piece being dragged has been placed.
    bool isSelectedItemAssemble = false;
    // Picks are taken once the scene's loading has finished.
    bool isStartGame = false;
    // Set only between the opening of a wall list and the next press.
    bool isSubScrollView = false;

    // Never set: the drag image sits on the camera ray's origin (drawn in front of the scene
    // by its sorting order).
    engine::Plane dragPlane;
    engine::Vector3 offset;

    // Set by the scene.
    float holdingTime = 0.4f;
    float timer = 0;
    engine::Ref<engine::ScrollRect> ScrollRect;     // the list scroll view
    engine::Ref<engine::ScrollRect> SubScrollRect;  // the wall list scroll view
    // The highest rightward scroll speed that still counts as holding.
    float ScrollSpeed = 60;
    engine::Ref<engine::Transform> Detector;  // the drag image with DetectContructionItem
    engine::Ref<engine::GameObject> SubScrollviewDragIndicator;

    static constexpr int kDragImageOrder = 150;
    static constexpr float kFadedAlpha = 0.7f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kAssemblingScale = 1.40433f;  // beside an assembled vehicle of scale 1
    static constexpr float kDragImageScale = 1.2f;

    void Start() override;
    void Update() override;

    // The scale the drag image grows to.
    static float DragImageScale();

  private:
    void OnPress();
    void OnRelease();
    void OpenWallList(ConstructionScrollViewItem& button);
    engine::Routine Holding();
    void Pick();
    void BeginDrag();
    void Follow();
    void SetScrolling(bool on);

    engine::Ref<ConstructionScrollViewItem> held_;  // the button being held or dragged
    engine::Coroutine holding_;
};
