/*
 * Reads the scale through the controller's static instance, leaving scaleX untouched when there is
 * no such instance.
 */
#include "game/levels/building/assembling_vehicle_scale.h"

#include "game/prep/vehicle_items_controller.h"

bool AssemblingVehicleScaleX(float& scaleX) {
    VehicleItemsController* controller = VehicleItemsController::Instance.get();
    if (!controller) return false;
    scaleX = controller->transform()->localScale().x;
    return true;
}
