// Level 1 as a child plays it, by what the quarry shows: the drill crane driven to the rock,
// the drill lowered onto it and held until the rock breaks; the stones lifter driven to the
// stones, each load scooped, lifted over the trolley and tipped, the bucket lowered again as
// the hand shows; last, the full trolley driven away.
#include "game/levels/level1/level1_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {

constexpr float kArm = 10;  // an arm move and the button after it

}  // namespace

void PlayLevel1(Child& child) {
    using namespace worksite;
    auto bucketButton = [&] { return child.Sees("ContainerButton"); };
    PlayWhatIsShown(
        child, {HoldWhileShown(child, "drill the rock", "DrillButton", 20),
                {"lower the drill onto the rock", [&] { return child.CanPress("JoyPad/MoveDown"); },
                 [&] {
                     HoldUntil(
                         child, "JoyPad/MoveDown", "the drill button",
                         [&] { return child.Sees("DrillButton"); }, kArm);
                 }},
                TapWhenShown(child, "scoop or tip the load", "ContainerButton", 3),
                FollowTheHand(child, "lift the load over the trolley", "TapupIndicatior",
                              "Crane2Joypad/MoveUp", bucketButton, kArm),
                FollowTheHand(child, "lower the bucket to the stones", "TapDownIndicator",
                              "Crane2Joypad/MoveDown", bucketButton, kArm),
                TryTheArm(child, "Crane2Joypad/MoveUp", "Crane2Joypad/MoveDown", bucketButton),
                DriveOn(child, "drive on", "Right")});
}
