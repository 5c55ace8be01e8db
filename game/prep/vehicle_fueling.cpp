/*
 * Saves the built position before moving the vehicle, because the move overwrites it; only x
 * changes.
 */
#include "game/prep/vehicle_fueling.h"

void VehicleFueling::Awake() {
    Endpos = transform()->position();
    const int children = transform()->childCount();
    Indicator = children > 0 ? transform()->GetChild(children - 1) : nullptr;
    transform()->SetPosition({StartPos.x, Endpos.y, Endpos.z});
}
