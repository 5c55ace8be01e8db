/*
 * Follows one part from pick to drop. Awake gives the slots their boxes and sets the count,
 * OnEnable claims Instance, and Start subscribes to the snap event and fills the id map. A pick
 * goes through AssembleItemIndicator, which saves the slot's look before IndicateItem changes it.
 * A snap sets isItemDetected, and StopAllTweens reads that flag to tell a hit from a miss.
 */
#include "game/prep/vehicle_items_controller.h"

#include "engine/application.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/prep/prep_calls.h"
#include "game/prep/scroll_view_item.h"

using namespace engine;

namespace {

constexpr float kPulse = 0.05f;
constexpr float kPulseTime = 0.5f;
constexpr float kPreviewAlpha = 0.5f;

// The part being dragged: the strip item the child picked, when it is one.
Ref<ScrollViewItem> SelectedStripItem() {
    // The picked part is read from the event system's current selection, so the answer is null as
    // soon as something other than a strip item is selected.
    EventSystem* events = EventSystem::current();
    Ref<GameObject> selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponent<ScrollViewItem>() : nullptr;
}

// A slot's collider covers its picture, as the host engine sizes a new box to the sprite.
void FitBox(BoxCollider2D& box, const SpriteRenderer* renderer) {
    if (!renderer || !renderer->sprite) return;
    Rect b = renderer->sprite->bounds();
    if (b.width <= 0 || b.height <= 0) return;
    box.size = {b.width, b.height};
    // The offset is the middle of the picture, which need not be its pivot: bounds from x -1 with
    // width 3 give 0.5.
    box.offset = {b.x + b.width / 2, b.y + b.height / 2};
}

}  // namespace

void VehicleItemsController::Awake() {
    for (const auto& slot : Items) {
        if (!slot) continue;
        auto box = slot->gameObject()->AddComponent<BoxCollider2D>();
        FitBox(*box, slot->GetComponent<SpriteRenderer>().get());
    }
    LevelCompleteCount = static_cast<int>(Items.size());
}

void VehicleItemsController::OnEnable() {
    Instance = Ref<VehicleItemsController>(this);
}

void VehicleItemsController::OnDisable() {
    // Another vehicle may have claimed Instance already; its claim must survive this one's
    // switching off.
    if (Instance.get() == this) Instance = nullptr;
}

void VehicleItemsController::Start() {
    if (EventManager::Instance)
        EventManager::Instance->OnItemAssemble.AddListener(this,
                                                           &VehicleItemsController::OnItemAssemble);
    VehicleItems.clear();
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) VehicleItems[i] = Items[i];
}

void VehicleItemsController::OnItemAssemble(int item) {
    (void)item;
    if (Instance.get() != this || !isActiveAndEnabled() || completed_) return;
    isItemDetected = true;
    // With three parts missing the count goes 2, 1, 0, and the third snap carries on to the
    // completion event.
    if (--LevelCompleteCount > 0) return;
    completed_ = true;
    Debug::Log("Assembling Truck Completed!", "VehicleItemsController");
    if (EventManager::Instance) EventManager::Instance->OnTruckAssemblyCompleted.Invoke();
}

void VehicleItemsController::AssembleItemIndicator() {
    Ref<ScrollViewItem> picked = SelectedStripItem();
    // Keys start at 0, so -1 matches no slot and the loop below turns off the colliders it finds.
    const int item = picked ? picked->Item : -1;
    // A part with no slot here leaves nothing selected, so its miss cannot undo a placed part.
    selectedItem = nullptr;
    for (const auto& [key, slot] : VehicleItems) {
        if (!slot) continue;
        auto box = slot->GetComponent<Collider2D>();
        if (box) box->SetEnabled(key == item);
        if (key != item) continue;
        auto renderer = slot->GetComponent<SpriteRenderer>();
        selectedItem = slot;
        // The sprite and scale must be saved before IndicateItem puts the preview on the slot;
        // saved later, a miss would bring back the preview.
        selectedItemDefaultSprite = renderer ? renderer->sprite : nullptr;
        Vector3 s = slot->localScale();
        defaultScale = {s.x, s.y};
        IndicateItem(slot);
    }
}

void VehicleItemsController::IndicateItem(const Ref<Transform>& slot) {
    if (!slot) return;
    Vector3 s = slot->localScale();
    // The pulse repeats without end, so it lasts until StopAllTweens kills it.
    test = DOScale(slot, Vector3(s.x + kPulse, s.y + kPulse, 0), kPulseTime)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo);
    Ref<ScrollViewItem> picked = SelectedStripItem();
    auto image = picked ? picked->GetComponent<Image>() : nullptr;
    if (auto renderer = slot->GetComponent<SpriteRenderer>()) {
        if (image) renderer->sprite = image->sprite;
        renderer->color = Color(1, 1, 1, kPreviewAlpha);
    }
}

void VehicleItemsController::StopAllTweens(bool detected) {
    if (selectedItem) {
        selectedItem->SetLocalScale({defaultScale.x, defaultScale.y, 0});
        // A call without `detected` uses up the noted snap, so the next drop is judged afresh; a
        // call with it leaves the flag alone. On a hit the part's picture and half alpha are not
        // touched here.
        if (isItemDetected || detected) {
            if (!detected) isItemDetected = false;
        } else {
            Handheld::Vibrate();
            if (auto renderer = selectedItem->GetComponent<SpriteRenderer>()) {
                renderer->sprite = selectedItemDefaultSprite;
                renderer->color = Color::white();
            }
            flow::Sound(&AudioManager::ItemMiss);
        }
    }
    test.Kill();
}

void VehicleItemsController::StartSmoke() {
    if (Smoke) Smoke->SetActive(true);
}
