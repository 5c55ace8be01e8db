/*
 * Turns a long press on a strip item into a dragged part. Update starts Hold on a press, Hold
 * counts the timer down and calls PickUp, and from then on isDragged makes Update call Drag each
 * frame. Letting go runs Release, which resets the hold, hides the dragged part and decides
 * whether the strip item comes back. DetectItem reports a successful fit through OnitemAssemble,
 * which sets isSelectedItemAssemble before that release.
 */
#include "game/prep/drag_item_controller.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/prep/prep_calls.h"
#include "game/prep/scroll_view_item.h"
#include "game/prep/vehicle_items_controller.h"

using namespace engine;

namespace {
constexpr int kDraggedOrder = 15;
constexpr float kDraggedScale = 1.6f;
constexpr float kGrowTime = 0.5f;
}  // namespace

void DragItemController::Start() {
    Input::SetMultiTouchEnabled(false);
    timer = holdingTime;
    if (EventManager* hub = EventManager::Instance.get()) {
        hub->OnitemAssemble.AddListener(this, [this](Vector3) { isSelectedItemAssemble = true; });
        hub->OnLoadingComplete.AddListener(this, [this] { isStartGame = true; });
        hub->OnLevelCompleted.AddListener(this, [] {});  // leaves with the scene
    }
    isStartGame = true;
}

Ref<GameObject> DragItemController::SelectedObject() const {
    EventSystem* events = EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

void DragItemController::Update() {
    if (!isStartGame) return;
    if (Input::GetMouseButtonDown(0)) {
        Ref<GameObject> selected = SelectedObject();
        auto item = selected ? selected->GetComponent<ScrollViewItem>() : nullptr;
        // An item already marked IsSelected can't be picked a second time.
        if (item && !item->IsSelected) {
            isHolding = true;
            // Stops an earlier countdown first, so two of them can't run the shared timer down
            // together.
            StopCoroutine(hold_);
            hold_ = StartCoroutine(Hold());
        }
    }
    if (Input::GetMouseButtonUp(0)) Release();
    if (isDragged) Drag();
}

Routine DragItemController::Hold() {
    // With frames of 0.1 s, 0.35 goes to 0.25, 0.15, 0.05 and -0.05, so the part comes loose after
    // four frames.
    while (timer > 0) {
        const float vx = ScrollRect ? ScrollRect->velocity().x : 0;
        // With ScrollSpeed at 100, a velocity of 60 lets the hold go on, while 150 or -1 ends it.
        if (vx < 0 || vx > ScrollSpeed) {
            isHolding = false;
            timer = holdingTime;
            co_return;
        }
        // Release clears isHolding when the button goes up, and the countdown notices it here.
        if (!isHolding) {
            timer = holdingTime;
            co_return;
        }
        timer -= Time::deltaTime();
        co_await NextFrame();
    }
    PickUp();
}

void DragItemController::PickUp() {
    Debug::Log("Item Picked", "DragItemController");
    // Remembered for the whole drag: Drag reads its picture, and Release may have to show it
    // again.
    picked_ = SelectedObject();
    if (picked_) picked_->SetActive(false);
    flow::Sound(&AudioManager::ItemPick);
    if (Indicator) Indicator->SetActive(false);
    pickItem = true;
    // The strip must not scroll along with the finger while the part is carried; Release turns it
    // back on.
    if (ScrollRect) ScrollRect->SetEnabled(false);
    if (Detector) Detector->gameObject()->SetActive(true);
    if (VehicleItemsController::Instance) VehicleItemsController::Instance->AssembleItemIndicator();
    Drag();
}

void DragItemController::Drag() {
    if (!Detector) return;
    // The first call after a pick-up dresses the Detector in the item's sprite and starts its
    // growth; later calls just move it.
    if (!isDragged) {
        isDragged = true;
        auto image = picked_ ? picked_->GetComponent<Image>() : nullptr;
        auto button = picked_ ? picked_->GetComponent<Button>() : nullptr;
        auto renderer = Detector->GetComponent<SpriteRenderer>();
        if (image && button && renderer) {
            renderer->sprite = image->sprite;
            renderer->sortingOrder = kDraggedOrder;
            DOScale(Detector, Vector3(kDraggedScale, kDraggedScale, kDraggedScale), kGrowTime)
                .SetEase(Ease::Linear);
        }
    }
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    Vector3 point =
        PointOnPlaneOrOrigin(dragPlane, camera->ScreenPointToRay(Input::mousePosition()));
    // The extra unit keeps the part clear of the finger: a point at (2, 1, 0) with no offset puts
    // it at (2, 2, 0).
    Detector->SetPosition(point + offset + Vector3(0, 1, 0));
}

void DragItemController::Release() {
    isDragged = false;
    isHolding = false;
    timer = holdingTime;
    if (ScrollRect) ScrollRect->SetEnabled(true);
    if (Detector) {
        // The growth may still be running, and would go on changing the scale after it is set back
        // to 1.
        DOKill(Detector);
        Detector->SetLocalScale({1, 1, 1});
        Detector->gameObject()->SetActive(false);
    }
    Debug::Log("On Pointer Up", "DragItemController");
    // The steps above run on any button release, picked or not; those below need a part that came
    // loose.
    if (!pickItem) return;
    pickItem = false;
    // A part that was built in stays out of the strip, and the flag is cleared for the next pick.
    // Otherwise the item returns to the strip.
    if (isSelectedItemAssemble) {
        isSelectedItemAssemble = false;
    } else if (picked_) {
        picked_->SetActive(true);
    }
    picked_ = nullptr;
    if (VehicleItemsController::Instance) VehicleItemsController::Instance->StopAllTweens(false);
}
