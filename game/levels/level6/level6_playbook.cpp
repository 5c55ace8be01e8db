// Level 6 as a child plays it: drive the leveler onto the heap, hold the flatten button
// until the ground is flat, drive the leveler away; drive the rod truck to the cage, drag
// every rod into the cage, drive the empty truck away.

#include <string>

#include "game/levels/level6/level6_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {
constexpr float kDrive = 30;  // seconds a drive may take
}  // namespace

void PlayLevel6(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the leveler to the heap");
    HoldUntil(
        child, "Right", "the flatten button", [&] { return child.Sees("FlatternButton"); }, kDrive);
    child.Step("flatten the heap");
    HoldUntil(
        child, "FlatternButton", "the ground to be flat",
        [&] { return !child.IsThere("FlatternButton"); }, 20);
    child.Step("drive the leveler away");
    HoldUntil(
        child, "Right", "the rod truck", [&] { return child.IsThere("crane5"); }, kDrive);
    child.Step("watch the rod truck come");
    child.Watch(2.5f);
    child.Step("drive the rod truck to the cage");
    HoldUntil(
        child, "Right", "the hand over the rods", [&] { return child.Sees("Indicator"); }, kDrive);
    child.Step("look where the hand goes");
    child.Watch(1.5f);
    const bool house = child.IsThere("HouseCage");
    const std::string slot = house ? "HouseCage/CageRodsHouse" : "Cage/CageRods";
    const std::string onTruck =
        house ? "crane5/MovingParts0/ExtraRods" : "crane5/MovingParts0/Rods";
    const int rods = house ? 17 : 11;
    for (int i = 0; i < rods; ++i) {
        child.Step("put rod " + std::to_string(i + 1) + " in the cage");
        // A rod that did not land goes back on the truck: the child tries again.
        for (int tries = 0; tries < 3 && child.IsThere(onTruck + std::to_string(i)); ++tries)
            child.Drag("TruckCollider", slot + std::to_string(i), 0.8f);
    }
    child.Step("drive the empty truck away");
    HoldUntil(
        child, "Right", "the level to finish", [&] { return child.Scene() != "Level6"; }, kDrive);
    child.LeaveScene(10);
}
