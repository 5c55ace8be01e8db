#pragma once
// Each machine of the building-side fleet adds its sprites and its rigs here (not for game
// code; game code includes the machine's own header).

#include <vector>

#include "art/builders.h"

namespace art::detail::build {

void AddRodTruck(std::vector<Sprite>& out);
void AddRodTruckRigs(std::vector<Rig>& out);
void AddCementMixer(std::vector<Sprite>& out);
void AddCementMixerRigs(std::vector<Rig>& out);

}  // namespace art::detail::build
