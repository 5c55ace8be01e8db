/*
 * Takes the child from driving to building in two stages. The crane's arrival enables the truck's
 * collider, and a press there then opens the step list.
 */
#include "game/levels/house/detect_house_items_truck.h"

#include "engine/pointer_events.h"
#include "game/levels/building/work_scene_calls.h"
#include "game/machines/machine_calls.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
using machine::Show;

void DetectHouseItemsTruck::OnTriggerEnter2D(Collider2D& other) {
    // The match is by object name, so the scene must keep spawning the crane as "crane5".
    if (other.gameObject()->name() != "crane5") return;
    Show(TapIndicator, true);
    Show(LeftButton, false);
    Show(RightButton, false);
    if (truckClick) truckClick->SetEnabled(true);
    if (VehicleController* driving = VehicleController::Instance.get()) driving->Stop();
    gameObject()->SetActive(false);
}

void ClickHouseItemTruck::OnPointerDown(PointerEventData&) {
    machine::Sound(&AudioManager::Popupsound);
    Show(TapIndicator, false);
    Show(ScrollView, true);
    SetEnabled(false);
}
