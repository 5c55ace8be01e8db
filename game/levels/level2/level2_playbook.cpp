// Level 2 as a child plays it: lower the claw, drive to a tree, take it, drive to the truck,
// four times; then drive the loaded truck away.
#include <string>

#include "game/levels/level2/level2_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {

constexpr float kDrive = 40;    // seconds a drive may take
constexpr float kLower = 2.2f;  // the boom's move down, held through

}  // namespace

void PlayLevel2(Child& child) {
    using worksite::HoldUntil;
    for (int tree = 1; tree <= 4; ++tree) {
        const std::string n = std::to_string(tree);
        child.Step("lower the claw for tree " + n);
        child.Hold("BoomPad/MoveDown", kLower);
        // The first tree is ahead; the others are back behind the crane, once it has been to
        // the truck.
        child.Step("drive to tree " + n);
        HoldUntil(
            child, tree == 1 ? "Right" : "Left", "the claw button",
            [&] { return child.Sees("HookButton"); }, kDrive);
        child.Step("take tree " + n);
        child.Tap("HookButton");
        child.Step("bring tree " + n + " to the truck");
        HoldUntil(
            child, "Right", "the tree to land on the truck",
            [&] { return child.IsThere("CraneTrees" + std::to_string(tree - 1)); }, kDrive);
    }
    child.Step("drive the loaded truck away");
    HoldUntil(
        child, "Right", "the level to finish", [&] { return child.Scene() != "Level2"; }, kDrive);
    child.LeaveScene(10);
}
