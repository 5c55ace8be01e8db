// Level 4 as a child plays it, by what the dig site shows. First visit: the lifter driven to
// the pile, each load scooped, the arm raised and the load driven to the trolley and tipped,
// the arm lowered and the lifter driven back for the next (two loads of stones, three of mud
// in the garden), then the full trolley driven away. Second visit: the truck driven to the
// hole and its button tapped, the leveler driven onto the heap and its button held until the
// ground is flat.
#include <string>

#include "game/levels/level4/level4_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {
constexpr float kRaise = 1.4f;  // the arm all the way up (or down)
}  // namespace

void PlayLevel4(Child& child) {
    using namespace worksite;
    auto bucketButton = [&] { return child.Sees("ContainerButton"); };
    PlayWhatIsShown(
        child,
        {TapWhenShown(child, "scoop or tip the load", "ContainerButton", 3),
         ArmThenDrive(child, "lift the load and drive it to the trolley", "mudtapupIndicator",
                      "Joypad/MoveUp", kRaise, "Right", "Left", bucketButton),
         ArmThenDrive(child, "lower the bucket and drive back to the pile", "mudtapdownIndicator",
                      "Joypad/MoveDown", kRaise, "Left", "Right", bucketButton),
         TryTheArm(child, "Joypad/MoveUp", "Joypad/MoveDown", bucketButton),
         TapWhenShown(child, "fill the hole", "fillButton", 10),
         HoldWhileShown(child, "flatten the heap", "LevelerButton", 15),
         DriveOn(child, "drive on", "Right")});
}
