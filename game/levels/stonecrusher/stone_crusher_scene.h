#pragma once
// The "Level4.1" scene of both stages: the crusher yard between the two visits of level 4.
// The loader truck tips its stones in front of the crusher, the stones lifter feeds two
// loads into the crusher's hopper (raising the arm takes it there, lowering it brings it
// back to the stones), and the child drives the truck with the crushed stone away.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", "Crane10" (the
// loader) with its held "DropStoneButton", "Crane2" (the lifter) with "ContainerButton" and
// the arm pad "Joypad" ("Joypad/MoveUp", "Joypad/MoveDown"), the crushed-stone truck
// "Crane4", the crusher "StoneMachine" with its hopper trigger "stonemachine", the dumped
// "Stones" and the loads "StonesAnimation" crushed in the hopper.

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildStoneCrusherScene(engine::Scene& scene);
void PlayStoneCrusher(engine::Child& child);
