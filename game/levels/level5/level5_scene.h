#pragma once
// The "Level5" scene of both stages, the sand. In the sand yard (`SandScene`) the stones
// lifter "crane2" scoops sand into the truck "crane10", which is driven out; behind a loading
// overlay the plot (`Environment`) opens and the sand truck "SandTruck" fills its hole and is
// driven out.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", the bucket button
// "Canvas/Container" (the lifter's bucket is "Container" too), the arm pad "Joypad"
// ("Joypad/MoveUp", "Joypad/MoveDown") with its hands "mudtapupIndicator" and
// "mudtapdownIndicator", the pointers "Indicator" and "Indicator1", the sand "Stones", the tipper's
// button "StoneThrowButton", the machines "crane2", "crane10" and "SandTruck", the holes "Digs0"
// (Building) and "Digs1" (House).

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel5Scene(engine::Scene& scene);
void PlayLevel5(engine::Child& child);
