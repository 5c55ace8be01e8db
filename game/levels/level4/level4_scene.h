#pragma once
// The "Level4" scene of both stages, a dig site played in two visits. First visit: the
// stones lifter scoops the pile (stones on the site, mud in the garden) into the trolley and
// the child drives the trolley out to the crusher ("level4.1"). Second visit, after the
// crusher: the dig-filling truck fills the hole with the crushed stone, the leveler
// flattens the heap, and the level is done.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left"; first visit:
// "LiferCrane", "Trali", "ContainerButton" (the lifter's bucket), the arm pad "Joypad"
// ("Joypad/MoveUp", "Joypad/MoveDown"), the hands "mudtapupIndicator" and
// "mudtapdownIndicator", the pointer "Indicator"; second visit: "StoneTruck", "fillButton"
// (its throw button), "LevelerCrane", "LevelerButton" (held to flatten), "ProgressBar".

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel4Scene(engine::Scene& scene);
void PlayLevel4(engine::Child& child);
