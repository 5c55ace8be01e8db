// Level 1 as a child plays it: drive to the rock, lower the drill and hold the drill button,
// drive the lifter to the stones, two loads into the trolley, drive the trolley away.
#include "game/levels/level1/level1_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {

constexpr float kDrive = 30;  // seconds a drive may take
constexpr float kArm = 10;    // an arm move and the button after it

bool Shown(const Child& child, const char* name) {
    return child.Sees(name);
}

}  // namespace

void PlayLevel1(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the drill crane to the rock");
    HoldUntil(
        child, "Right", "the drill's arm pad", [&] { return Shown(child, "JoyPad/MoveDown"); },
        kDrive);
    child.Step("lower the drill onto the rock");
    HoldUntil(
        child, "JoyPad/MoveDown", "the drill button", [&] { return Shown(child, "DrillButton"); },
        kArm);
    child.Step("drill the rock");
    HoldUntil(
        child, "DrillButton", "the rock to break", [&] { return !child.IsThere("DrillButton"); },
        20);
    child.Step("drive the stones lifter to the stones");
    HoldUntil(
        child, "Right", "the bucket button", [&] { return Shown(child, "ContainerButton"); },
        kDrive);
    for (int load = 1; load <= 2; ++load) {
        child.Step("scoop load " + std::to_string(load));
        child.Tap("ContainerButton");
        child.Step("lift load " + std::to_string(load) + " over the trolley");
        HoldUntil(
            child, "Crane2Joypad/MoveUp", "the bucket button over the trolley",
            [&] { return Shown(child, "ContainerButton"); }, kArm);
        child.Step("tip load " + std::to_string(load) + " into the trolley");
        child.Tap("ContainerButton");
        if (load == 2) break;
        child.Step("lower the bucket to the stones");
        HoldUntil(
            child, "Crane2Joypad/MoveDown", "the bucket button at the stones",
            [&] { return Shown(child, "ContainerButton"); }, kArm);
    }
    child.Step("drive the full trolley away");
    HoldUntil(
        child, "Right", "the level to finish", [&] { return child.Scene() != "Level1"; }, kDrive);
    child.LeaveScene(10);
}
