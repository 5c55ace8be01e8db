// Level 7 as a child plays it, by what the cement yard shows: the lifter driven to the pile,
// two loads into the mixer (scoop, drive on to the mixer, lift the arm as the hand shows,
// tip, lower the arm and drive back to the pile); the cement bag dragged onto the mixer as
// the hand shows, water pumped until the hand leaves the pump, the mixer driven away; then
// the full mixer driven to the hole, the cement poured, and the mixer driven away.
#include "game/levels/level7/level7_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

void PlayLevel7(Child& child) {
    using namespace worksite;
    auto bucketButton = [&] { return child.Sees("Canvas/Container"); };
    std::vector<SiteMove> moves = {
        TapWhenShown(child, "scoop or tip the load", "Canvas/Container", 3),
        FollowTheHand(child, "lift the load over the mixer", "mudtapupIndicator", "Joypad/MoveUp",
                      bucketButton, 10),
        ArmThenDrive(child, "lower the bucket and drive back to the pile", "mudtapdownIndicator",
                     "Joypad/MoveDown", 2, "Left", "Right", bucketButton),
        {"drive the load to the mixer",
         [&] { return child.IsThere("Stack1") && child.CanPress("Right"); },
         [&] {
             DriveToFind(
                 child, "Right", "Left", [&] { return child.IsThere("mudtapupIndicator"); },
                 kDriveThere);
         }},
        {"drag the cement bag onto the mixer",
         [&] { return child.IsThere("CementIndicator") && child.CanPress("Cement"); },
         [&] {
             child.Watch(1.5f);  // where the hand goes
             if (child.CanPress("Cement")) child.Drag("Cement", "crane10", 1.2f);
         }},
        {"pump water into the mixer",
         [&] { return child.IsThere("HandpumpIndicator") && child.CanPress("HandPump"); },
         [&] { TapAndWatch(child, "HandPump", 1); }},
        TapWhenShown(child, "pour the cement", "FillButton", 5),
        TryTheArm(child, "Joypad/MoveUp", "Joypad/MoveDown", bucketButton),
        DriveOn(child, "drive on", "Right")};
    PlayWhatIsShown(child, moves);
}
