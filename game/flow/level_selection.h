#pragma once
// The level page of the main menu.

#include "engine/component.h"
#include "engine/object.h"

class LevelSelection : public engine::Component {
  public:
    static inline engine::Ref<LevelSelection> Instance;
    // Index of the level last tapped on the level page, locked or not. A static of the
    // class rather than a field of the panel: the preparation and washing scenes read it
    // long after the menu scene (and its panel) is gone.
    static inline int LevelNumber = 0;

    static void ResetRunState() {
        Instance = nullptr;
        LevelNumber = 0;
    }
};
