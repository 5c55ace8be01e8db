// Level 5 as a child plays it: drive the lifter to the sand, two loads into the truck (scoop,
// lift over the truck, tip, lower), drive the full truck away; after the loading bar drive
// the sand truck to the hole, tip it, and drive it away.

#include <string>

#include "game/levels/level5/level5_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {
constexpr float kDrive = 30;  // seconds a drive may take
constexpr float kArm = 10;    // an arm move and the button after it
}  // namespace

void PlayLevel5(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the lifter to the sand");
    HoldUntil(
        child, "Right", "the bucket button", [&] { return child.Sees("Canvas/Container"); },
        kDrive);
    for (int load = 1; load <= 2; ++load) {
        child.Step("scoop load " + std::to_string(load));
        child.Tap("Canvas/Container");
        child.Step("lift load " + std::to_string(load) + " over the truck");
        HoldUntil(
            child, "Joypad/MoveUp", "the bucket button over the truck",
            [&] { return child.Sees("Canvas/Container"); }, kArm);
        child.Step("tip load " + std::to_string(load) + " into the truck");
        child.Tap("Canvas/Container");
        if (load == 2) break;
        child.Step("lower the bucket to the sand");
        HoldUntil(
            child, "Joypad/MoveDown", "the bucket button at the sand",
            [&] { return child.Sees("Canvas/Container"); }, kArm);
    }
    child.Step("drive the full truck away");
    HoldUntil(
        child, "Right", "the sand truck", [&] { return child.IsThere("SandTruck"); }, kDrive);
    child.Step("wait for the loading bar");
    child.Watch(2);
    child.Step("drive the sand truck to the hole");
    HoldUntil(
        child, "Right", "the tipper button", [&] { return child.Sees("StoneThrowButton"); },
        kDrive);
    child.Step("fill the hole");
    child.Tap("StoneThrowButton");
    child.Step("drive the sand truck away");
    HoldUntil(
        child, "Right", "the level to finish", [&] { return child.Scene() != "Level5"; }, kDrive);
    child.LeaveScene(10);
}
