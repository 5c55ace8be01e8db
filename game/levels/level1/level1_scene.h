#pragma once
// The "Level1" scene of both stages: the quarry. The drill crane drills the rock, the stones
// lifter loads the broken stones into the trolley, the trolley is driven out.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", the drill
// crane's arm pad "JoyPad" ("JoyPad/MoveUp", "JoyPad/MoveDown"), "DrillButton" (held),
// "ContainerButton" (the lifter's bucket), the lifter's arm pad "Crane2Joypad"
// ("Crane2Joypad/MoveUp", "Crane2Joypad/MoveDown"), the machines "DrillCrane",
// "StoneLifterCrane" and "Trali", the rock "Rock" and the broken stones "Stones".

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel1Scene(engine::Scene& scene);
void PlayLevel1(engine::Child& child);
