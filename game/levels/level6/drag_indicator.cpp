/*
 * Shows a sliding hand once the rod truck drives into this object's trigger, and opens the rods to
 * touch at that moment. ShowPointer and HidePointer also answer the hub's events; DragController
 * raises the hide event at each rod taken.
 */
#include "game/levels/level6/drag_indicator.h"

#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/levels/level6/level6_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

void DragIndicator::Start() {
    // Until the truck has arrived, a press on the rods must not start a drag.
    if (TruckCollider) TruckCollider->SetEnabled(false);
    if (Indicator) startPos = Indicator->localPosition();
    if (EventManager* hub = EventManager::Instance.get()) {
        hub->OnShowndicator.AddListener(this, &DragIndicator::ShowPointer);
        hub->OnHideIndicator.AddListener(this, &DragIndicator::HidePointer);
    }
}

void DragIndicator::OnTriggerEnter2D(Collider2D& other) {
    if (isTrigger || other.gameObject()->name() != "crane5") return;
    isTrigger = true;
    ShowPointer();
    site::Show({Left, Right}, false);
    if (VehicleController* c = machine::Driver()) {
        c->Stop();
        c->isLevelComplete = false;
    }
    if (Level6Manager* level = Level6Manager::Instance.get()) machine::Idle(level->Truck);
    if (TruckCollider) TruckCollider->SetEnabled(true);
}

void DragIndicator::ShowPointer() {
    if (!Indicator) return;
    // HidePointer leaves the slide running, so a new show may find the hand midway. Without the
    // step back to startPos, the new loop would begin from there.
    if (move.IsActive()) {
        move.Kill();
        Indicator->SetLocalPosition(startPos);
    }
    Indicator->gameObject()->SetActive(true);
    move = DOLocalMove(Indicator, pos, kSlideSeconds)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Restart);
}

void DragIndicator::HidePointer() {
    if (Indicator) Indicator->gameObject()->SetActive(false);
}
