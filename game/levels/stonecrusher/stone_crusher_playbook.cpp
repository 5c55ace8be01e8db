// The crusher yard as a child plays it: drive the loader to the crusher and hold its button
// until the stones are down, drive the lifter to the stones, then twice: scoop, raise the
// arm (the lifter goes to the hopper), tip, and lower the arm (it comes back to the stones);
// last, drive the truck with the crushed stone away.
#include <string>

#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_scene.h"

using engine::Child;

namespace {

constexpr float kDrive = 30;  // seconds a drive may take
constexpr float kArm = 10;    // an arm move and the button after it

}  // namespace

void PlayStoneCrusher(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the loader to the crusher");
    HoldUntil(
        child, "Right", "the drop button", [&] { return child.Sees("DropStoneButton"); }, kDrive);
    child.Step("tip the stones out");
    HoldUntil(
        child, "DropStoneButton", "the stones to be down",
        [&] { return !child.IsThere("DropStoneButton"); }, 15);
    child.Step("drive the lifter to the stones");
    HoldUntil(
        child, "Right", "the bucket button", [&] { return child.Sees("ContainerButton"); }, kDrive);
    for (int load = 1; load <= 2; ++load) {
        const std::string n = std::to_string(load);
        child.Step("scoop load " + n);
        child.Tap("ContainerButton");
        child.WaitUntilGone("ContainerButton", kArm);
        child.Step("lift load " + n + " into the crusher");
        HoldUntil(
            child, "Joypad/MoveUp", "the bucket button over the hopper",
            [&] { return child.Sees("ContainerButton"); }, kArm);
        child.Step("tip load " + n);
        child.Tap("ContainerButton");
        child.WaitUntilGone("ContainerButton", kArm);
        if (load == 2) break;
        child.Step("lower the bucket to the stones");
        HoldUntil(
            child, "Joypad/MoveDown", "the bucket button at the stones",
            [&] { return child.Sees("ContainerButton"); }, kArm);
    }
    child.Step("drive the crushed stone away");
    HoldUntil(
        child, "Right", "level 4 to come back", [&] { return child.Scene() != "Level4.1"; },
        kDrive);
    child.LeaveScene(10);
}
