#pragma once
// The house of the House stage laid out from its art (art/levels/house/house_art.h): each
// group of pieces as its building step brings it, or the whole house finished.

#include <string>
#include <vector>

#include "art/levels/house/house_art.h"
#include "engine/scene_kit.h"

namespace houselayout {

// The pieces of one group under `house`, named <name>0, <name>1..., on the Scenery layer at
// their drawing order, hidden when `hidden` (each with a HouseItem).
template <size_t N>
std::vector<engine::Ref<engine::Transform>> Group(engine::ObjectBuilder house,
                                                  const std::string& name,
                                                  const std::array<art::house::Piece, N>& pieces,
                                                  bool hidden);

// The finished house at `root` (scaled to the house's size): every piece in place.
void SpawnFinishedHouse(engine::ObjectBuilder root);

}  // namespace houselayout
