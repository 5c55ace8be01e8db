// The building level as a child plays it: drive the truck under the crane, steer each top
// piece with the joypad, build each storey from its list (the wall lists too, with the
// auto-complete star when it shows), until the roof is on.

#include <string>

#include "engine/input.h"
#include "engine/playbook.h"
#include "game/levels/building/level8_scene.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/site/work_site.h"

using engine::Child;
using engine::Vector2;

namespace level8 {

namespace {
constexpr float kHold = 0.35f;
constexpr int kStoreys = 3;

std::string Numbered(const std::string& name, int i) {
    return name + std::to_string(i);
}

}  // namespace

// The truck may be under the crane already (driven there by the child without being asked):
// then the joypad shows.
void DriveToCrane(Child& child) {
    child.Step("drive the truck under the crane");
    auto joypad = [&] { return child.Sees("MoveUp"); };
    child.WaitUntil(
        "the drive arrow or the joypad", [&] { return joypad() || child.CanPress("Right"); },
        child.patience);
    if (!joypad())
        worksite::HoldUntil(child, "Right", "the crane to take the top piece", joypad, 30);
}

constexpr float kWholeTurn = 3.5f;  // an arrow held from one end of its turn to the other

// The hook swung off the screen (or under the bar): the child holds the joypad's arrows one
// after the other, each for a whole turn, until it shows again.
bool FindTheHook(Child& child, Vector2& hook) {
    for (const char* arrow : {"MoveUp", "MoveDown", "MoveRight", "MoveLeft"}) {
        if (child.WhereIs("Hook", hook)) return true;
        if (!child.IsThere("Top")) return false;
        if (child.CanPress(arrow))
            worksite::TryHoldUntil(
                child, arrow, [&] { return child.WhereIs("Hook", hook); }, kWholeTurn);
    }
    return child.WhereIs("Hook", hook);
}

// The arm back as the crane held it when it took the piece (both jibs at their start): from
// a far pose the pushes below may not bring the slab nearer.
void ArmBack(Child& child) {
    for (const char* arrow : {"MoveRight", "MoveDown"})
        if (child.IsThere("Top") && child.CanPress(arrow))
            worksite::TryHoldUntil(
                child, arrow, [&] { return !child.IsThere("Top"); }, kWholeTurn);
}

// The child looks where the hanging slab is against where it must go and pushes the arrow
// that brings it closer: down and right fold the jib over, up and right swing it up. A slab
// out of sight is looked for first; one not there after many pushes gets the arm taken back.
void SteerOnto(Child& child, const std::string& target) {
    child.Step("set the top piece on " + target);
    child.WaitUntil(
        "the joypad", [&] { return child.CanPress("MoveUp"); }, 10);
    constexpr int kPushes = 200;
    for (int push = 0; push < 2 * kPushes; ++push) {
        Vector2 slab, goal;  // the middle of what hangs on the hook, and where it goes
        if (!child.IsThere("Top")) return;  // the hook let go: the piece is set
        if (push == kPushes) ArmBack(child);
        if (!FindTheHook(child, slab)) {
            if (!child.IsThere("Top")) return;
            throw engine::PlaybookStuck(child.step(), "look for the hook",
                                        "the hook back on the screen");
        }
        child.WaitUntil(
            target, [&] { return child.WhereIs(target, goal); }, 5);
        const bool right = goal.x > slab.x, down = goal.y < slab.y;
        const char* arrow =
            right ? (down ? "MoveUp" : "MoveLeft") : (down ? "MoveRight" : "MoveDown");
        if (!child.CanPress(arrow)) return;  // the joypad went: the piece is set
        worksite::Push(child, arrow, 0.12f);
    }
    throw engine::PlaybookStuck(child.step(), "steer the hook",
                                "the top piece to be set on " + target);
}

void BuildStorey(Child& child, int k, bool autoComplete) {
    child.Step("build storey " + std::to_string(k + 1));
    const std::string list = Numbered("ScrollViewItems", k);
    const std::string floor = Numbered("Floors", k);
    const std::string suffix = k == 0 ? "" : std::to_string(k + 1);
    struct Wall {
        const char* button;
        const char* list;
        const char* group;
    };
    const Wall walls[] = {{"BackWall", "floor1back", "BackWalls"},
                          {"FrontWall", "floor1front", "FrontWalls"}};
    const std::string extra = k == 0 ? "Awning" : "Balcony";
    const std::string order[] = {"BackWall", "Pillars", "FrontWall", extra};
    child.WaitUntil(
        "the storey's list", [&] { return child.IsThere(list); }, 10);
    for (const std::string& entry : order) {
        const std::string button = list + "/" + entry;
        if (entry == "Pillars" || entry == extra) {
            worksite::CarryPiece(child, button, floor + "/" + entry + "/Items0", kHold);
            continue;
        }
        const Wall& wall = entry == "BackWall" ? walls[0] : walls[1];
        const std::string wallList = std::string(wall.list) + suffix;
        if (!child.IsThere(button) && !child.IsThere(wallList)) continue;  // built already
        if (!child.IsThere(wallList)) child.Tap(button);
        child.Watch(0.3f);
        if (autoComplete && child.CanPress("AutoCompleteButton")) {
            child.Tap("AutoCompleteButton");
            continue;
        }
        for (int p = 0; p < 3; ++p)
            worksite::CarryPiece(child, wallList + "/" + Numbered("Piece", p),
                                 floor + "/" + Numbered(wall.group, k) + "/" + Numbered("Items", p),
                                 kHold);
    }
}

}  // namespace level8

void PlayLevel8(Child& child) {
    using namespace level8;
    DriveToCrane(child);
    SteerOnto(child, "Foundation");
    for (int k = 0; k < kStoreys; ++k) {
        BuildStorey(child, k, true);
        DriveToCrane(child);
        SteerOnto(child, Numbered("FloorTops", k));
    }
    child.Step("watch the roof go on");
    child.LeaveScene(20);
}
