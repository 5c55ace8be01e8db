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
void AddCementBag(std::vector<Sprite>& out);
void AddHandPump(std::vector<Sprite>& out);
void AddHandPumpRigs(std::vector<Rig>& out);
void AddTowerCrane(std::vector<Sprite>& out);
void AddTowerCraneRigs(std::vector<Rig>& out);
// The concrete floor slab the tower crane lifts (tower_crane::kSlabWidth by kSlabHeight).
void FloorSlab(Sprite& s, Vector2 centre);
void AddMaterialTruck(std::vector<Sprite>& out);
void AddMaterialTruckRigs(std::vector<Rig>& out);
void AddMobileCrane(std::vector<Sprite>& out);
void AddMobileCraneRigs(std::vector<Rig>& out);
void AddHouseTruck(std::vector<Sprite>& out);
void AddHouseTruckRigs(std::vector<Rig>& out);
void AddPaintTruck(std::vector<Sprite>& out);
void AddPaintTruckRigs(std::vector<Rig>& out);
void AddPaintBrush(std::vector<Sprite>& out);
void AddPaintBrushRigs(std::vector<Rig>& out);
void AddDecorationTruck(std::vector<Sprite>& out);
void AddDecorationTruckRigs(std::vector<Rig>& out);
void AddToyTruck(std::vector<Sprite>& out);
void AddToyTruckRigs(std::vector<Rig>& out);

}  // namespace art::detail::build
