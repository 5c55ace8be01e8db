#include "engine/playbook.h"
#include "game/prep/fueling_scene.h"
#include "game/prep/prep_playbook.h"

using namespace engine;

namespace {
constexpr float kAbove = 1;  // the nozzle rides this far above the finger
constexpr float kCarry = 0.8f;
constexpr int kTries = 3;
constexpr int kPresses = 4;
}  // namespace

void PlayFueling(Child& child) {
    child.Step("carry the nozzle to the fuel cap");
    child.WaitUntilShown("PetrolGunIndicator", 20);
    for (int attempt = 0; attempt < kTries && !child.IsThere("PumpIndicator"); ++attempt) {
        prep::play::PressOn(child, "petrolPumpPipe");
        prep::play::SlideTo(child, prep::play::Below(child, "FuelInlet", kAbove), kCarry);
        child.Watch(0.2f);
        prep::play::Lift(child);
        child.Watch(0.5f);
    }
    child.Step("pump the fuel in");
    for (int press = 0; press < kPresses; ++press) {
        child.WaitUntilShown("PumpIndicator", 10);
        child.Tap("PetrolPump");
    }
    child.Step("watch the vehicle drive to work");
    child.LeaveScene(20);
}
