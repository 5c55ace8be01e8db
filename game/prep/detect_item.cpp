/*
 * Counts physics steps while the dragged part touches a slot, then builds the part in. The slot
 * takes over the part's sprite, and two events go out: OnitemAssemble with the slot's position,
 * OnItemAssemble with the chosen item's data. The part then hides itself, and the next OnEnable
 * starts a fresh count.
 */
#include "game/prep/detect_item.h"

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/prep/scroll_view_item.h"
#include "game/prep/vehicle_items_controller.h"

using namespace engine;

void DetectItem::OnEnable() {
    count = kSteps;
}

void DetectItem::OnTriggerExit2D(Collider2D& other) {
    (void)other;
    count = kSteps;
}

void DetectItem::OnTriggerStay2D(Collider2D& other) {
    // Starting from 10, nine calls bring the count down to 1 and return; the tenth reaches 0 and
    // goes on.
    if (--count > 0) return;
    count = kSteps;
    Ref<GameObject> slot = other.gameObject();
    // DragItemController listens to this event and then leaves the strip item hidden on release.
    if (EventManager::Instance)
        EventManager::Instance->OnitemAssemble.Invoke(slot->transform()->position());
    auto mine = GetComponent<SpriteRenderer>();
    if (auto renderer = slot->GetComponent<SpriteRenderer>()) {
        if (mine) renderer->sprite = mine->sprite;
        renderer->color = Color::white();
    }
    if (VehicleItemsController::Instance) VehicleItemsController::Instance->StopAllTweens(true);
    EventSystem* events = EventSystem::current();
    Ref<GameObject> selected = events ? events->currentSelectedGameObject() : nullptr;
    if (auto item = selected ? selected->GetComponent<ScrollViewItem>() : nullptr)
        if (EventManager::Instance) EventManager::Instance->OnItemAssemble.Invoke(item->Item);
    gameObject()->SetActive(false);
}
