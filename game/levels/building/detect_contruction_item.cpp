/*
 * Counts physics steps of contact and, when enough have passed, fixes all pieces of the selected
 * list button in place at once. The collider touched supplies only the position sent with the
 * event.
 */
#include "game/levels/building/detect_contruction_item.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_event_system.h"
#include "game/core/event_manager.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"

using namespace engine;

void DetectContructionItem::OnTriggerStay2D(Collider2D& other) {
    // From 10, nine calls return and the tenth brings the count to 0 and places.
    if (--count > 0) return;
    count = kSteps;
    Place(other);
}

void DetectContructionItem::Place(Collider2D& other) {
    // The pieces are those of the button still selected since it was pressed (hidden now).
    EventSystem* events = EventSystem::current();
    Ref<GameObject> selected = events ? events->currentSelectedGameObject() : nullptr;
    Ref<ConstructionScrollViewItem> button =
        selected ? selected->GetComponent<ConstructionScrollViewItem>() : nullptr;
    if (!button) {
        Debug::LogWarning("a piece was held over an outline with no list button selected",
                          "DetectContructionItem");
        return;
    }
    for (const Ref<GameObject>& piece : button->Items) {
        if (!piece) continue;
        // With its collider off, a placed piece can't start another count.
        if (auto box = piece->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
        worksite::Whiten(piece, 1);
    }
    // DragConstructionScrollViewItem hears this during the drag, notes it in a flag and finishes
    // the job on release.
    if (EventManager* hub = EventManager::Instance.get())
        hub->OnitemAssemble.Invoke(other.transform()->position());
    gameObject()->SetActive(false);
    machine::Sound(&AudioManager::ItemDrop);
}
