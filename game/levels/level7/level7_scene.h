#pragma once
// The "Level7" scene of both stages, the cement. Mixing (`CementScene`): the stones lifter
// "Crane2" loads sand and gravel into the mixer "CementLoader" and backs away; the child drags
// the cement bag "Cement" onto the mixer, works the water pump "HandPump" three times and
// drives the mixer out. Pouring (`CementFillScene`): the full mixer "FilledCementLoader" fills
// the hole of the stage and is driven out.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", the bucket button
// "Canvas/Container" (the lifter's bucket is "Container" too), the arm pad "Joypad"
// ("Joypad/MoveUp", "Joypad/MoveDown") with its hands "mudtapupIndicator" and
// "mudtapdownIndicator", the pointers "Indicator" and "Indicator1", the pile "Stones", the
// mixer's hopper "crane10", the bag's hint "CementIndicator", the pump's hint
// "HandpumpIndicator", the pour button "FillButton", the holes "Digs0" (Building) and "Digs1"
// (House).

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel7Scene(engine::Scene& scene);
void PlayLevel7(engine::Child& child);
