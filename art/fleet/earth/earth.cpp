// The earth-moving fleet: every machine of the digging, loading and levelling levels, in the
// gallery's order.

#include "art/builders.h"
#include "art/fleet/earth/drill_crane.h"
#include "art/fleet/earth/loader_truck.h"
#include "art/fleet/earth/stones_lifter.h"

namespace art::detail {

void AddEarthFleet(std::vector<Sprite>& out) {
    AddDrillCraneSprites(out);
    AddStonesLifterSprites(out);
    AddLoaderTruckSprites(out);
}

void AddEarthRigs(std::vector<Rig>& out) {
    out.push_back(DrillCraneRig());
    out.push_back(StonesLifterRig());
    out.push_back(StonesLifterPileRig());
    out.push_back(StonesLifterMudRig());
    out.push_back(LoaderTruckRig());
}

}  // namespace art::detail
