#pragma once
// "Fueling": the fuel station with its pump under the canopy and the gauge board on its post;
// the level's vehicle drives in from the left and waits beside the pump.
//
// Objects a playbook or a test aims at:
//   the pump     "petrolPumpPipe" (the nozzle), "PetrolPump" (the push button, in
//                "PumpGroup"), "PumpIndicator", "PetrolGunIndicator" (the hand), "pumpBubble",
//                "PetrolpipeBubble"
//   the gauge    "Needle", "Meter0".."Meter6"
//   the vehicle  "Cranes<level>" with its inlet "FuelInlet" and the arrow over it, its last
//                child "Indicator"
//   buttons      "Home", "Back", "SkipButton"

#include "engine/scene.h"

namespace engine {
class Child;
}

void BuildFuelingScene(engine::Scene& scene);

// The nozzle carried into the inlet, four presses on the pump; done when the work scene
// loads.
void PlayFueling(engine::Child& child);
