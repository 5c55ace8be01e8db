#pragma once
// The "Level2" scene of both stages: the forest clearing. The claw crane takes four trees to
// the truck, which is then driven out.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", the boom's pad
// "BoomPad" ("BoomPad/MoveUp", "BoomPad/MoveDown"), the jib's pad "JibPad"
// ("JibPad/MoveLeft", "JibPad/MoveRight"), the claw button "HookButton", the hints
// "tapIndicator" and "tapdownIndicator", the crane "Vehicle", the truck "TruckLoader" with
// its trees "CraneTrees0".."CraneTrees3" and drop area "crane10", the trees to take
// "PickTree0".."PickTree3" (each a "PickTree" over its "Base").

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel2Scene(engine::Scene& scene);
void PlayLevel2(engine::Child& child);
