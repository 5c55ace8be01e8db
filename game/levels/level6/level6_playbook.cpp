// Level 6 as a child plays it, by what the yard shows: the leveler driven onto the heap and
// the flatten button held until the ground is flat, the leveler driven away; the rod truck
// driven to the cage, every rod dragged from the truck into its place in the cage (one that
// does not land goes back on the truck, and is dragged again), the empty truck driven away.

#include <string>

#include "game/levels/level6/level6_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {

// The first rod still on the truck, and its place in the cage; false when none is.
bool RodOnTheTruck(const Child& child, std::string& slot) {
    const bool house = child.IsThere("HouseCage");
    const std::string cage = house ? "HouseCage/CageRodsHouse" : "Cage/CageRods";
    const std::string onTruck =
        house ? "crane5/MovingParts0/ExtraRods" : "crane5/MovingParts0/Rods";
    const int rods = house ? 17 : 11;
    for (int i = 0; i < rods; ++i)
        if (child.IsThere(onTruck + std::to_string(i))) {
            slot = cage + std::to_string(i);
            return true;
        }
    return false;
}

}  // namespace

void PlayLevel6(Child& child) {
    using namespace worksite;
    std::string slot;
    // The truck stands at the cage once the arrows have gone and rods are still on it.
    auto atTheCage = [&] {
        return child.IsThere("crane5") && !child.IsThere("Right") && !child.IsThere("Left") &&
               RodOnTheTruck(child, slot) && child.Sees("TruckCollider");
    };
    PlayWhatIsShown(child, {HoldWhileShown(child, "flatten the heap", "FlatternButton", 20),
                            {"put a rod in the cage", atTheCage,
                             [&] { child.Drag("TruckCollider", slot, 0.8f); }},
                            DriveOn(child, "drive on", "Right")});
}
