#include <functional>
#include <string>
#include <vector>

#include "engine/playbook.h"
#include "game/prep/prep_playbook.h"
#include "game/prep/prep_vehicles.h"
#include "game/prep/washing_scene.h"

using namespace engine;

namespace {

// Each tool, the dirt it works on, how long the child keeps it on one spot and whether it
// rides above the finger (the hand tools) or slides along at its own height.
struct Tool {
    const char* name;
    const char* dirt;
    float perSpot;
    bool slides;
};
constexpr Tool kTools[] = {
    {"Blur", "Leaf", 0.25f, false},   {"PaintGun", "Paint", 0.9f, false},
    {"WaterGun", "Dust", 1.1f, true}, {"Sponge", "Soap", 0.3f, false},
    {"Brush", "Soap", 0.7f, true},    {"Cream", "wax", 0.7f, false},
    {"Buff", "wax", 0.9f, false},
};
constexpr float kAbove = 0.5f;  // a hand tool rides this far above the finger
constexpr float kMove = 0.3f;
constexpr int kMaxSpots = 12;
constexpr int kTries = 3;

const Tool* ShownTool(const Child& child) {
    for (const Tool& tool : kTools)
        if (child.IsThere(tool.name)) return &tool;
    return nullptr;
}

// The dirt of one kind still on the vehicle.
std::vector<std::string> DirtLeft(const Child& child, const Tool& tool) {
    std::vector<std::string> spots;
    for (int i = 0; i < kMaxSpots; ++i) {
        const std::string spot = std::string(tool.dirt) + "/" + tool.dirt + std::to_string(i);
        if (child.IsThere(spot)) spots.push_back(spot);
    }
    return spots;
}

// One pass of the tool over every spot of its dirt, then let go.
void Pass(Child& child, const Tool& tool) {
    prep::play::PressOn(child, tool.name);
    Vector2 finger = child.player().pointer();
    for (const std::string& spot : DirtLeft(child, tool)) {
        Vector2 at;
        if (!child.WhereIs(spot, at)) continue;
        Vector2 target = tool.slides ? Vector2{at.x, finger.y}
                                     : Vector2{at.x, at.y - kAbove * prep::play::PixelsPerUnit()};
        prep::play::SlideTo(child, target, kMove);
        child.player().Wait(tool.perSpot);
    }
    prep::play::Lift(child);
}

// Watches until `seen` holds; false after `seconds`.
bool WatchFor(Child& child, const std::function<bool()>& seen, float seconds) {
    const float frame = Runtime::Current().frameTime();
    for (float waited = 0; waited < seconds; waited += frame) {
        if (seen()) return true;
        child.Watch(frame);
    }
    return seen();
}

}  // namespace

std::string ShownWashingTool(const Child& child) {
    const Tool* tool = ShownTool(child);
    return tool ? tool->name : "";
}

void PlayWashingStep(Child& child) {
    const Tool* tool = ShownTool(child);
    if (!tool) return;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        child.Step(std::string("work with the ") + tool->name);
        Pass(child, *tool);
        // A finished step takes its tool away; the next tool comes a second later.
        if (!WatchFor(
                child, [&] { return ShownTool(child) != tool; }, 3))
            continue;
        WatchFor(
            child, [&] { return ShownTool(child) || child.Scene() != "WashScene"; }, 3);
        return;
    }
    throw PlaybookStuck(child.step(), std::string("work with ") + tool->name, "the step to end");
}

void PlayWashing(Child& child) {
    child.Step("wash the vehicle");
    child.WaitUntil(
        "a tool to work with", [&] { return ShownTool(child) != nullptr; }, 20);
    while (ShownTool(child) && child.Scene() == "WashScene") PlayWashingStep(child);
    child.Step("watch the vehicle shine");
    if (child.Scene() == "WashScene") child.LeaveScene(10);
}
