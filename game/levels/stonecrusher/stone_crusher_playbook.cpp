// The crusher yard as a child plays it, by what the yard shows: the loader driven to the
// crusher and its button held until the stones are down; the lifter driven to the stones,
// then twice: scoop, raise the arm (the lifter goes to the hopper), tip, and lower the arm
// (it comes back to the stones); last, the truck with the crushed stone driven away.
#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_scene.h"

using engine::Child;

void PlayStoneCrusher(Child& child) {
    using namespace worksite;
    std::vector<SiteMove> moves = {
        HoldWhileShown(child, "tip the stones out", "DropStoneButton", 15)};
    AddLifterMoves(moves, child, "ContainerButton", "Joypad", "mudtapupIndicator",
                   "mudtapdownIndicator");
    moves.push_back(DriveOn(child, "drive on", "Right"));
    PlayWhatIsShown(child, moves);
}
