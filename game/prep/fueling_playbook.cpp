#include <string>

#include "engine/playbook.h"
#include "engine/runtime.h"
#include "game/prep/fueling_scene.h"
#include "game/prep/prep_playbook.h"

using namespace engine;

namespace {
constexpr float kAbove = 1;  // the nozzle rides this far above the finger
constexpr float kCarry = 0.8f;
constexpr float kPatience = 60;
}  // namespace

// The child does what the scene shows: the hand says carry the nozzle, the hint on the pump
// says press it; in between (the vehicle driving up, a pump stroke) the child watches.
void PlayFueling(Child& child) {
    child.Step("fill the vehicle's tank");
    const std::string scene = child.Scene();
    const float frame = Runtime::Current().frameTime();
    for (float waited = 0; child.Scene() == scene; waited += frame) {
        if (waited > kPatience) throw PlaybookStuck(child.step(), "fuel", "the tank to fill");
        if (child.IsThere("Meter6")) {
            // The seventh bar is lit: the tank is full and the vehicle drives off to work.
            child.Step("watch the vehicle drive to work");
            child.LeaveScene(20);
            return;
        }
        if (child.Sees("PumpIndicator")) {
            child.Step("pump the fuel in");
            child.Tap("PetrolPump");
        } else if (child.Sees("PetrolGunIndicator")) {
            child.Step("carry the nozzle to the fuel cap");
            prep::play::PressOn(child, "petrolPumpPipe");
            prep::play::SlideTo(child, prep::play::Below(child, "FuelInlet", kAbove), kCarry);
            child.Watch(0.2f);
            prep::play::Lift(child);
        } else {
            child.Watch(frame);
        }
    }
}
