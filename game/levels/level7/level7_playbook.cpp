// Level 7 as a child plays it: drive the lifter to the pile, two loads into the mixer (scoop,
// drive on, lift the arm, tip, back to the pile), drag the cement bag onto the mixer, pump
// water three times, drive the mixer away; then drive the full mixer to the hole, pour, and
// drive it away.

#include <string>

#include "game/levels/level7/level7_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {
constexpr float kDrive = 30;  // seconds a drive may take
constexpr float kArm = 10;    // an arm move and the button after it
}  // namespace

void PlayLevel7(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the lifter to the pile");
    HoldUntil(
        child, "Right", "the bucket button", [&] { return child.Sees("Canvas/Container"); },
        kDrive);
    for (int load = 1; load <= 2; ++load) {
        child.Step("scoop load " + std::to_string(load));
        child.Tap("Canvas/Container");
        child.Step("drive load " + std::to_string(load) + " to the mixer");
        HoldUntil(
            child, "Right", "the hand on the raise button",
            [&] { return child.IsThere("mudtapupIndicator") || !child.IsThere("Right"); }, kDrive);
        child.Step("lift load " + std::to_string(load) + " over the mixer");
        HoldUntil(
            child, "Joypad/MoveUp", "the bucket button over the mixer",
            [&] { return child.Sees("Canvas/Container"); }, kArm);
        child.Step("tip load " + std::to_string(load) + " into the mixer");
        child.Tap("Canvas/Container");
        if (load == 2) break;
        child.Step("lower the bucket");
        child.Hold("Joypad/MoveDown", 2);
        child.Step("back to the pile");
        HoldUntil(
            child, "Left", "the bucket button at the pile",
            [&] { return child.Sees("Canvas/Container"); }, kDrive);
    }
    child.Step("watch the hand show where the bag goes");
    child.WaitUntilShown("CementIndicator", 15);
    child.Watch(1.5f);
    child.Step("drag the cement bag onto the mixer");
    child.Drag("Cement", "crane10", 1.2f);
    child.Step("pump water into the mixer");
    for (int stroke = 1; stroke <= 3; ++stroke) {
        child.WaitUntilShown("HandpumpIndicator", 10);
        child.Tap("HandPump");
    }
    child.Step("drive the mixer away");
    HoldUntil(
        child, "Right", "the full mixer", [&] { return child.IsThere("FilledCementLoader"); },
        kDrive);
    child.Watch(2.5f);
    child.Step("drive the full mixer to the hole");
    HoldUntil(
        child, "Right", "the pour button", [&] { return child.Sees("FillButton"); }, kDrive);
    child.Step("pour the cement");
    child.Tap("FillButton");
    child.Step("drive the mixer away");
    HoldUntil(
        child, "Right", "the level to finish", [&] { return child.Scene() != "Level7"; }, kDrive);
    child.LeaveScene(10);
}
