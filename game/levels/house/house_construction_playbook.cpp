// The house level as a child plays it: drive the crane to the truck, tap the truck, press
// each step as it lights up, and drive the crane away once the house stands.

#include <string>

#include "engine/playbook.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/house/house_construction_scene.h"
#include "game/levels/site/work_site.h"

using engine::Child;

void PlayHouseConstruction(Child& child) {
    child.Step("drive the crane to the truck");
    worksite::HoldUntil(
        child, "Right", "the hint on the truck", [&] { return child.Sees("TapIndicator"); }, 40);
    child.Step("tap the truck");
    child.Tap("truckClick");
    for (int i = 0; i < 10; ++i) {
        const std::string step = "Buttons" + std::to_string(i);
        child.Step("build step " + std::to_string(i + 1));
        child.WaitUntil(
            step + " to light up", [&] { return child.CanPress(step); }, 10);
        child.Tap(step);
    }
    child.Step("drive the crane away");
    child.WaitUntil(
        "the drive arrows", [&] { return child.CanPress("Right"); }, 15);
    worksite::HoldUntil(
        child, "Right", "the crane to leave the picture", [&] { return !child.IsThere("Right"); },
        30);
    child.LeaveScene(10);
}
