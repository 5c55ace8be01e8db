// Level 3 as a child plays it: drive to the flag, lower the cutter, mow forward over the
// grass; then, the mower turned round, lower the cutter again and mow back.
#include "game/levels/level3/level3_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

namespace {
constexpr float kDrive = 40;  // seconds a drive may take
}  // namespace

void PlayLevel3(Child& child) {
    using worksite::HoldUntil;
    child.Step("drive the mower to the flag");
    HoldUntil(
        child, "Right", "the cutter button", [&] { return child.Sees("Button"); }, kDrive);
    child.Step("lower the cutter");
    child.Tap("Button");
    child.Step("mow forward over the grass");
    HoldUntil(
        child, "Right", "the cutter button for the way back", [&] { return child.Sees("Button1"); },
        kDrive);
    child.Step("lower the cutter again");
    child.Tap("Button1");
    child.Step("mow back over the grass");
    HoldUntil(
        child, "Left", "the level to finish", [&] { return child.Scene() != "Level3"; }, kDrive);
    child.LeaveScene(10);
}
