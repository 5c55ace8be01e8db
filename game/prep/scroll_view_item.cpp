/*
 * Hears the snap of any part and compares ids; on its own it hides the strip item, marks it
 * selected and plays the drop sound.
 */
#include "game/prep/scroll_view_item.h"

#include "engine/game_object.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/prep/prep_calls.h"

void ScrollViewItem::Start() {
    if (EventManager::Instance)
        EventManager::Instance->OnItemAssemble.AddListener(this, &ScrollViewItem::OnItemAssemble);
}

void ScrollViewItem::OnItemAssemble(int item) {
    if (item != Item) return;
    gameObject()->SetActive(false);
    IsSelected = true;
    flow::Sound(&AudioManager::ItemDrop);
}
