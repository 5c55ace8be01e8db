// The crusher yard as a child plays it, by what the yard shows: the loader driven to the
// crusher and its button held until the stones are down; the lifter driven to the stones,
// then twice: scoop, raise the arm (the lifter goes to the hopper), tip, and lower the arm
// (it comes back to the stones); last, the truck with the crushed stone driven away.
#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_scene.h"

using engine::Child;

namespace {

constexpr float kArm = 10;  // an arm move and the button after it

}  // namespace

void PlayStoneCrusher(Child& child) {
    using namespace worksite;
    auto bucketButton = [&] { return child.Sees("ContainerButton"); };
    PlayWhatIsShown(child,
                    {HoldWhileShown(child, "tip the stones out", "DropStoneButton", 15),
                     TapWhenShown(child, "scoop or tip the load", "ContainerButton", 3),
                     FollowTheHand(child, "lift the load into the crusher", "mudtapupIndicator",
                                   "Joypad/MoveUp", bucketButton, kArm),
                     FollowTheHand(child, "lower the bucket to the stones", "mudtapdownIndicator",
                                   "Joypad/MoveDown", bucketButton, kArm),
                     TryTheArm(child, "Joypad/MoveUp", "Joypad/MoveDown", bucketButton),
                     DriveOn(child, "drive on", "Right")});
}
