#pragma once
// "AssemblingScene": the level's vehicle on the lift in front of the workshop, its missing
// parts in the strip at the bottom, the tap-to-continue panel over it all at the start.
//
// Objects a playbook or a test aims at:
//   the panel     "LoadingScene" with its prompt "Tap" (TapToContinue), "logo", "CrossPanel"
//   the strip     "Scroll" holding "AssemblingScenesItems<level>", each with a card
//                 "Card<i>" and the part "Part<i>" for slot i of the level's vehicle
//   the vehicle   "Cranes<level>" on "Lift/Plane", its slots named after the rig's loose
//                 parts ("Wheels0", "MovingParts0", "Drill"...)
//   the drag      "Detector" (the part in the child's hand), "DragController", "Indicator"
//   buttons       "Home", "SkipButton"

#include "engine/scene.h"

namespace engine {
class Child;
}

void BuildAssemblingScene(engine::Scene& scene);

// Through the panel, then every part from the strip onto its slot; done when the lift has
// carried the vehicle out and the fueling scene loads.
void PlayAssembling(engine::Child& child);
