// The earth-moving fleet: every machine of the digging, loading and levelling levels, in the
// gallery's order.

#include "art/builders.h"
#include "art/fleet/earth/claw_crane.h"
#include "art/fleet/earth/crushed_stone_truck.h"
#include "art/fleet/earth/drill_crane.h"
#include "art/fleet/earth/leveler_crane.h"
#include "art/fleet/earth/loader_truck.h"
#include "art/fleet/earth/mower.h"
#include "art/fleet/earth/stone_machine.h"
#include "art/fleet/earth/stones_lifter.h"
#include "art/fleet/earth/stones_loader.h"
#include "art/fleet/earth/stones_truck.h"
#include "art/fleet/earth/tree_truck.h"

namespace art::detail {

// Appends to `out` without clearing it, so sprites the caller has already gathered stay in front.
// The machines come in the same order as in AddEarthRigs; a machine added here needs its rigs
// added there too.
void AddEarthFleet(std::vector<Sprite>& out) {
    AddDrillCraneSprites(out);
    AddClawCraneSprites(out);
    AddTreeTruckSprites(out);
    AddMowerSprites(out);
    AddStonesLifterSprites(out);
    AddLoaderTruckSprites(out);
    AddStonesTruckSprites(out);
    AddStonesLoaderSprites(out);
    AddCrushedStoneTruckSprites(out);
    AddLevelerCraneSprites(out);
    AddStoneMachineSprites(out);
}

// Eleven machines give sixteen rigs, because some bring extra ones beside the plain machine: the
// claw crane adds a tree rig, the stones lifter a pile and a mud rig, the stones truck a dig rig
// and the stones loader a dump rig. Parts refer to sprites by name, so these rigs rely on the
// sprites AddEarthFleet appends.
void AddEarthRigs(std::vector<Rig>& out) {
    out.push_back(DrillCraneRig());
    out.push_back(ClawCraneRig());
    out.push_back(ClawCraneTreeRig());
    out.push_back(TreeTruckRig());
    out.push_back(MowerRig());
    out.push_back(StonesLifterRig());
    out.push_back(StonesLifterPileRig());
    out.push_back(StonesLifterMudRig());
    out.push_back(LoaderTruckRig());
    out.push_back(StonesTruckRig());
    out.push_back(StonesTruckDigRig());
    out.push_back(StonesLoaderRig());
    out.push_back(StonesLoaderDumpRig());
    out.push_back(CrushedStoneTruckRig());
    out.push_back(LevelerCraneRig());
    out.push_back(StoneMachineRig());
}

}  // namespace art::detail
