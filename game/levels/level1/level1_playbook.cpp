// Level 1 as a child plays it, by what the quarry shows: the drill crane driven to the rock,
// the drill lowered onto it and held until the rock breaks; the stones lifter driven to the
// stones, each load scooped, lifted over the trolley and tipped, the bucket lowered again as
// the hand shows; last, the full trolley driven away.
#include "game/levels/level1/level1_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

void PlayLevel1(Child& child) {
    using namespace worksite;
    constexpr float kLower = 10;  // the drill's way down and the button after it
    // The drill's pad shows only at the rock: its down button is all the hint there is.
    std::vector<SiteMove> moves = {
        HoldWhileShown(child, "drill the rock", "DrillButton", 20),
        FollowTheHand(
            child, "lower the drill onto the rock", "JoyPad/MoveDown", "JoyPad/MoveDown",
            [&] { return child.Sees("DrillButton"); }, kLower)};
    AddLifterMoves(moves, child, "ContainerButton", "Crane2Joypad", "TapupIndicatior",
                   "TapDownIndicator");
    moves.push_back(DriveOn(child, "drive on", "Right"));
    PlayWhatIsShown(child, moves);
}
