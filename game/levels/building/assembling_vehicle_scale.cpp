#include "game/levels/building/assembling_vehicle_scale.h"

bool AssemblingVehicleScaleX(float& scaleX) {
    (void)scaleX;
    return false;
}
