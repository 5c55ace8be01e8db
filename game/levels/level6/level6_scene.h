#pragma once
// The "Level6" scene of both stages: the reinforcement site. The leveler flattens the heap
// and is driven out; the rod truck ("crane5") comes to the cage and the child drags its rods
// into the cage, one slot at a time; the empty truck is driven out.
//
// Objects a playbook or a test aims at: the drive arrows "Right" and "Left", the held
// "FlatternButton", "ProgressBar", the machines "LevelerCrane" and "crane5", the heap's
// trigger "Stone", the truck's rod area "TruckCollider", the hand "Indicator", the cages
// "Cage" (Building, slots "Cage/CageRods0".."Cage/CageRods10") and "HouseCage" (House,
// "HouseCage/CageRodsHouse0".."HouseCage/CageRodsHouse16"), the rod under the finger
// "DraggedItem".

#include "engine/playbook.h"
#include "engine/scene.h"

void BuildLevel6Scene(engine::Scene& scene);
void PlayLevel6(engine::Child& child);
