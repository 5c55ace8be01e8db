// Registers the vehicles of the building-side levels with the sprite library and the rigs.

#include "art/fleet/build/fleet.h"

namespace art::detail {

void AddBuildFleet(std::vector<Sprite>& out) {
    build::AddRodTruck(out);
    build::AddCementMixer(out);
}

void AddBuildRigs(std::vector<Rig>& out) {
    build::AddRodTruckRigs(out);
    build::AddCementMixerRigs(out);
}

}  // namespace art::detail
