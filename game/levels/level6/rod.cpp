/*
 * Counts rods into the cage as the dragged one meets slot colliders. A trigger contact goes to
 * Touch, which fills the slot, hides the dragged rod and announces the placement; at the stage's
 * count, RodsDone hands control back to the driver for the way out.
 */
#include "game/levels/level6/rod.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "game/flow/flow_calls.h"
#include "game/flow/main_menu.h"
#include "game/levels/level6/drag_controller.h"
#include "game/levels/level6/level6_manager.h"
#include "game/levels/site/level_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;

int Rod::RodsToPlace() {
    return MainMenu::SelectedLevel == 0 ? kBuildingRods : kHouseRods;
}

void Rod::OnTriggerEnter2D(Collider2D& other) {
    Touch(other);
}

void Rod::Touch(Collider2D& other) {
    if (!other.CompareTag("rod") || !other.enabled()) return;
    if (auto look = other.GetComponent<SpriteRenderer>()) look->color = Color(1, 1, 1, 1);
    // A disabled collider marks a filled slot: the check at the top rejects it, so one slot cannot
    // be counted twice.
    other.SetEnabled(false);
    DragController::isDetected = true;
    gameObject()->SetActive(false);

    flow::Sound(&AudioManager::ItemDrop);
    if (EventManager::Instance)
        EventManager::Instance->OnitemAssemble.Invoke(transform()->position());

    // Equality lets RodsDone run once, in the Building stage when the count goes from 10 to 11.
    if (++levelcompleteCount == RodsToPlace()) RodsDone();
}

void Rod::RodsDone() {
    site::SetEndPoint(kTruckEndPoint);
    if (VehicleController* c = machine::Driver()) {
        c->isLevelComplete = false;
        c->TakeVehicleOut = true;
    }
    if (Level6Manager* level = Level6Manager::Instance.get()) {
        site::Show({level->Left, level->Right}, true);
        site::JobDone(level->particle);
    } else {
        flow::Sound(&AudioManager::WashItemWorkingComplete);
    }
    if (EventManager::Instance) EventManager::Instance->OnHideIndicator.Invoke();
}
