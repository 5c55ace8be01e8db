#include "game/levels/building/assembling_vehicle_scale.h"

// The assembling scene's controller comes with the preparation scenes; a build without them
// has no controller to ask.
#if __has_include("game/prep/vehicle_items_controller.h")
#include "game/prep/vehicle_items_controller.h"

bool AssemblingVehicleScaleX(float& scaleX) {
    VehicleItemsController* controller = VehicleItemsController::Instance.get();
    if (!controller) return false;
    scaleX = controller->transform()->localScale().x;
    return true;
}
#else
bool AssemblingVehicleScaleX(float&) {
    return false;
}
#endif
