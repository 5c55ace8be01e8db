#include <string>

#include "art/rig.h"
#include "engine/playbook.h"
#include "game/prep/assembling_scene.h"
#include "game/prep/prep_playbook.h"
#include "game/prep/prep_vehicles.h"

using namespace engine;

namespace {

constexpr float kHold = 0.55f;   // longer than a part takes to come loose
constexpr float kCarry = 0.45f;  // the slide up to the vehicle
constexpr float kAbove = 1;      // the part floats this far above the finger
constexpr float kSnapWait = 2;   // ten physics steps over the slot are a fifth of that
constexpr int kTries = 3;

// Press the part, hold it until it comes loose, carry it under its slot and wait there
// until it snaps; true when it did.
bool PutBack(Child& child, const std::string& part, const std::string& slot) {
    prep::play::PressOn(child, part);
    child.player().Wait(kHold);
    Vector2 target = prep::play::Below(child, slot, kAbove);
    prep::play::SlideTo(child, target, kCarry);
    bool snapped = false;
    const float frame = Runtime::Current().frameTime();
    for (float waited = 0; waited < kSnapWait && !snapped; waited += frame) {
        child.player().Frame();
        snapped = !child.IsThere("Detector");
    }
    prep::play::Lift(child);
    child.Watch(0.3f);
    return snapped && !child.IsThere(part);
}

}  // namespace

void PlayAssembling(Child& child) {
    child.Step("tap to start");
    child.TapIfShown("Tap", 10);
    child.Watch(1);  // an ad the tap asked for closes first
    const int level = prep::play::ShownVehicle(child);
    if (level < 0) throw PlaybookStuck(child.step(), "look at the lift", "a vehicle on the lift");
    const art::Rig* rig = art::FindRig(prep::kVehicleRigs[level]);
    const std::string row = prep::Numbered("AssemblingScenesItems", level) + "/";
    child.Step("put the parts back on the vehicle");
    child.WaitUntilShown("DragController", 10);
    for (int i = 0; rig && i < static_cast<int>(rig->looseParts.size()); ++i) {
        const std::string part = row + prep::Numbered("Part", i);
        for (int attempt = 0; attempt < kTries && child.IsThere(part); ++attempt)
            PutBack(child, part, std::string(rig->looseParts[i]));
        if (child.IsThere(part))
            throw PlaybookStuck(child.step(), "put " + part + " back", "its snap");
    }
    child.Step("watch the vehicle drive out");
    child.LeaveScene(20);
}
