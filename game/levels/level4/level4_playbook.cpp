// Level 4 as a child plays it. First visit: drive the lifter to the pile, scoop, lift the
// load, drive it to the trolley and tip it, back for the next load (two of stones, three of
// mud in the garden), then drive the full trolley away. Second visit: drive the truck to the
// hole and tap its button, drive the leveler onto the heap and hold its button until the
// ground is flat.
#include <string>

#include "game/levels/level4/level4_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {

constexpr float kDrive = 30;    // seconds a drive may take
constexpr float kRaise = 1.4f;  // the arm all the way up (or down)

void FirstVisit(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the lifter to the pile");
    HoldUntil(
        child, "Right", "the bucket button", [&] { return child.Sees("ContainerButton"); }, kDrive);
    // Loads until the trolley is full: then the arm pad goes and only the arrows stay.
    for (int load = 1;; ++load) {
        const std::string n = std::to_string(load);
        child.Step("scoop load " + n);
        child.Tap("ContainerButton");
        child.WaitUntilGone("ContainerButton", 5);
        child.Step("lift load " + n);
        child.WaitUntilShown("Joypad/MoveUp", 5);
        child.Hold("Joypad/MoveUp", kRaise);
        child.Step("drive load " + n + " to the trolley");
        HoldUntil(
            child, "Right", "the bucket button over the trolley",
            [&] { return child.Sees("ContainerButton"); }, kDrive);
        child.Step("tip load " + n + " into the trolley");
        child.Tap("ContainerButton");
        child.WaitUntilGone("ContainerButton", 5);
        child.Watch(0.5f);
        if (!child.Sees("Joypad")) break;
        child.Step("lower the bucket");
        child.Hold("Joypad/MoveDown", kRaise);
        child.Step("back to the pile");
        HoldUntil(
            child, "Left", "the bucket button at the pile",
            [&] { return child.Sees("ContainerButton"); }, kDrive);
    }
    child.Step("drive the full trolley away");
    HoldUntil(
        child, "Right", "the crusher to load", [&] { return child.Scene() != "Level4"; }, kDrive);
}

void SecondVisit(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the truck to the hole");
    HoldUntil(
        child, "Right", "the throw button", [&] { return child.Sees("fillButton"); }, kDrive);
    child.Step("fill the hole");
    child.Tap("fillButton");
    child.Step("drive the leveler onto the heap");
    child.WaitUntilShown("LevelerCrane", 15);
    HoldUntil(
        child, "Right", "the flatten button", [&] { return child.Sees("LevelerButton"); }, kDrive);
    child.Step("flatten the heap");
    HoldUntil(
        child, "LevelerButton", "the ground to be flat",
        [&] { return !child.IsThere("LevelerButton"); }, 15);
}

}  // namespace

void PlayLevel4(Child& child) {
    child.Step("wait for the site");
    child.WaitUntil(
        "the drive arrow", [&] { return child.CanPress("Right"); }, child.patience);
    if (child.IsThere("StoneTruck")) {
        SecondVisit(child);
    } else {
        FirstVisit(child);
    }
    child.LeaveScene(10);
}
