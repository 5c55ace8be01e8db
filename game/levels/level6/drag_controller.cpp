#include "game/levels/level6/drag_controller.h"

#include "engine/collider2d.h"
#include "engine/input.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/levels/level6/rod.h"

using namespace engine;

namespace {

void SetSlotCollider(const Ref<GameObject>& slot, bool on) {
    if (!slot) return;
    if (auto box = slot->GetComponent<Collider2D>()) box->SetEnabled(on);
}

}  // namespace

void DragController::Awake() {
    if (MainMenu::SelectedLevel != 0) {
        CageRods = CageRodsHouse;
        ironRods = ExtraRods;
        for (const auto& rod : ExtraRods) flow::SetShown(rod, true);
        // Both loads lie on the same deck: the Building one would show through the gaps.
        for (const auto& rod : Rods) flow::SetShown(rod, false);
    } else {
        ironRods = Rods;
    }
}

void DragController::Start() {
    Input::SetMultiTouchEnabled(false);
    for (const auto& slot : CageRods) SetSlotCollider(slot, false);
}

void DragController::OnEnable() {
    isDragged = false;
}

void DragController::OnPointerDown(PointerEventData& data) {
    (void)data;
    // Every rod is in the cage: the empty truck has nothing left to take.
    if (isDragged || ironRods.empty() || CageRods.empty()) return;
    isDragged = true;
    flow::SetShown(ironRods.front(), false);

    const Ref<GameObject>& slot = CageRods.front();
    if (slot) {
        SetSlotCollider(slot, true);
        Ref<Transform> t = slot->transform();
        Vector3 s = t->localScale();
        defaultScale = {s.x, s.y};
        scale = DOScale(t, {s.x + kSlotPulse, s.y, 0}, kSlotPulseSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo);
        worksite::Whiten(slot, kOpenSlotAlpha);
    }

    // The rod appears under the finger, not where the last one was let go: left there, it
    // could touch the newly opened slot before the finger has moved at all.
    FollowFinger();
    if (DraggedItem) DraggedItem->gameObject()->SetActive(true);
    if (EventManager::Instance) EventManager::Instance->OnHideIndicator.Invoke();
    flow::Sound(&AudioManager::ItemPick);
}

void DragController::Update() {
    if (isDragged) FollowFinger();
}

void DragController::FollowFinger() {
    Ref<Camera> camera = Camera::main();
    if (!camera || !DraggedItem) return;
    Vector3 at = PointOnPlaneOrOrigin(dragPlane, camera->ScreenPointToRay(Input::mousePosition()));
    DraggedItem->SetPosition({at.x + offset.x, at.y + offset.y, 0});
}

// A finger lifted in the very frame the rod reached the slot: the physics step that would
// have seen the two touch comes after the lift, so the rod is let go on the slot here.
void DragController::LandIfOverSlot(const Ref<GameObject>& slot) {
    if (!slot || !DraggedItem) return;
    FollowFinger();
    auto rodBox = DraggedItem->GetComponent<Collider2D>();
    auto slotBox = slot->GetComponent<Collider2D>();
    auto rod = DraggedItem->GetComponent<Rod>();
    if (rodBox && slotBox && rod && slotBox->enabled() && rodBox->IsTouching(*slotBox))
        rod->Touch(*slotBox);
}

void DragController::StopSlotPulse(const Ref<GameObject>& slot) {
    scale.Kill();
    if (slot) slot->transform()->SetLocalScale({defaultScale.x, defaultScale.y, 0});
}

void DragController::OnPointerUp(PointerEventData& data) {
    (void)data;
    if (!isDragged) return;
    isDragged = false;
    const Ref<GameObject> slot = CageRods.empty() ? nullptr : CageRods.front();
    if (!isDetected) LandIfOverSlot(slot);
    if (DraggedItem) DraggedItem->gameObject()->SetActive(false);
    if (ironRods.empty() || CageRods.empty()) return;

    if (isDetected) {
        StopSlotPulse(slot);
        ironRods.erase(ironRods.begin());
        CageRods.erase(CageRods.begin());
        isDetected = false;
    } else {
        flow::SetShown(ironRods.front(), true);
        worksite::Whiten(slot, 0);
        StopSlotPulse(slot);
        flow::Sound(&AudioManager::ItemMiss);
    }
}
