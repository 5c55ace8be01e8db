#pragma once
// One button of a building or decoration list: the pieces it places when it is dragged onto
// the scene, or (isSubItems) the wall list it opens instead.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class ConstructionScrollViewItem : public engine::Component {
  public:
    // The button opens a wall list instead of being dragged.
    bool isSubItems = false;
    // The button may be picked (the building level opens its lists one button at a time).
    bool isActive = true;
    // The pieces this button places.
    std::vector<engine::Ref<engine::GameObject>> Items;
    // The wall list it opens (isSubItems).
    engine::Ref<engine::GameObject> SubScrollview;
};
