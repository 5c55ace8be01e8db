/*
 * Pairs child buttons with wall pieces by index when the list opens, and closes the list once no
 * button is left showing.
 */
#include "game/levels/building/floor.h"

#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/contruction_scene_manager.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"

using namespace engine;

// A wall list is built hidden, so it wakes the first time it opens and listens from then on.
void Floor::Awake() {
    if (EventManager* hub = machine::Hub("Floor"))
        hub->OnitemAssemble.AddListener(this, [this](Vector3) { OnPiecePlaced(); });
}

void Floor::OnEnable() {
    Ref<Transform> list = transform();
    // Pairing stops at the shorter side: with four children and three pieces the fourth button is
    // left as it is.
    for (int i = 0; i < list->childCount() && i < static_cast<int>(Items.size()); ++i) {
        Ref<GameObject> button = list->GetChild(i)->gameObject();
        const Ref<GameObject>& piece = Items[i];
        if (!piece) continue;
        auto image = button->GetComponent<Image>();
        auto sprite = piece->GetComponent<SpriteRenderer>();
        if (image && sprite) image->sprite = sprite->sprite;
        if (auto item = button->GetComponent<ConstructionScrollViewItem>())
            item->Items.push_back(piece);
    }
}

void Floor::OnPiecePlaced() {
    // A list opened earlier still hears the event while hidden.
    if (!gameObject()->activeInHierarchy()) return;
    // Pick hid the dragged button before its piece could be placed, so after the last placement
    // the loop finds no active button. The list therefore closes on placement, not on release.
    for (Transform* button : transform()->children())
        if (button->gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    if (ContructionSceneManager* manager = ContructionSceneManager::Instance.get())
        manager->CloseWallList();
}
