/*
 * Runs four static resets one after another, so it needs no scene or manager object to call them
 * on.
 */
#include "game/prep/prep_reset.h"

#include "game/prep/assembling_scene_manager.h"
#include "game/prep/fuel_scene_manager.h"
#include "game/prep/vehicle_items_controller.h"
#include "game/prep/washing_scene_manager.h"

void ResetPrepRunState() {
    AssemblingSceneManager::ResetRunState();
    VehicleItemsController::ResetRunState();
    FuelSceneManager::ResetRunState();
    WashingSceneManager::ResetRunState();
}
