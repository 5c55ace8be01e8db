// Level 5 as a child plays it, by what the sand yard shows: the lifter driven to the sand,
// two loads scooped, lifted over the truck and tipped, the bucket lowered again as the hand
// shows; the full truck driven away; after the loading bar the sand truck driven to the hole,
// tipped, and driven away.
#include "game/levels/level5/level5_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

void PlayLevel5(Child& child) {
    using namespace worksite;
    std::vector<SiteMove> moves;
    AddLifterMoves(moves, child, "Canvas/Container", "Joypad", "mudtapupIndicator",
                   "mudtapdownIndicator");
    moves.push_back(TapWhenShown(child, "fill the hole", "StoneThrowButton", 5));
    moves.push_back(DriveOn(child, "drive on", "Right"));
    PlayWhatIsShown(child, moves);
}
