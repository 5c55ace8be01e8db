#pragma once
// The "Level3" scene of both stages: the park. The mower cuts the strip of grass in two
// passes, forward to half and back to nothing.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", the cutter
// buttons "Button" (first pass) and "Button1" (second pass), the mower "Vehicle" with its
// cutter "Gaurd" and cut grass "Grass", the patches "Grass0".."Grass20", the marker "dig1",
// and the gate "Gate" whose arm ("Gaurd1", "Gaurd2") folds up as the mower comes.

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel3Scene(engine::Scene& scene);
void PlayLevel3(engine::Child& child);
