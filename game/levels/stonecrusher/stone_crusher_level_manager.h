#pragma once
// The stone-crusher sub-level of level 4.

#include "engine/component.h"

class StoneCrusherLevelManager : public engine::Component {
  public:
    // The crusher part of level 4 is done in the current visit; level 4 and its dig-filling
    // truck read it, and the main menu, fueling and washing scenes clear it.
    static inline bool isLevelSubCompleted = false;

    static void ResetRunState() { isLevelSubCompleted = false; }
};
