// Registers the vehicles of the building-side levels with the sprite library and the rigs.

#include "art/fleet/build/fleet.h"

namespace art::detail {

// Adds this family's sprites to the shared list, one call per drawing group, in the order the
// calls stand. A new vehicle needs its call here, and one in AddBuildRigs too if it has rigs.
void AddBuildFleet(std::vector<Sprite>& out) {
    build::AddRodTruck(out);
    build::AddCementMixer(out);
    build::AddCementBag(out);
    build::AddHandPump(out);
    build::AddTowerCrane(out);
    build::AddMaterialTruck(out);
    build::AddMobileCrane(out);
    build::AddHouseTruck(out);
    build::AddPaintTruck(out);
    build::AddPaintBrush(out);
    build::AddDecorationTruck(out);
    build::AddToyTruck(out);
}

// Follows the order of AddBuildFleet, except that AddCementBag has no rig call beside it.
void AddBuildRigs(std::vector<Rig>& out) {
    build::AddRodTruckRigs(out);
    build::AddCementMixerRigs(out);
    build::AddHandPumpRigs(out);
    build::AddTowerCraneRigs(out);
    build::AddMaterialTruckRigs(out);
    build::AddMobileCraneRigs(out);
    build::AddHouseTruckRigs(out);
    build::AddPaintTruckRigs(out);
    build::AddPaintBrushRigs(out);
    build::AddDecorationTruckRigs(out);
    build::AddToyTruckRigs(out);
}

}  // namespace art::detail
