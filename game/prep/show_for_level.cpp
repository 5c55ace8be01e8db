/*
 * Works out one index from the list's size, then switches each non-null entry on or off by it.
 */
#include "game/prep/show_for_level.h"

#include "game/prep/prep_calls.h"

void ShowForLevel::OnEnable() {
    if (Levels.empty()) return;
    const int shown = prep::LevelIndex(static_cast<int>(Levels.size()), "ShowForLevel");
    for (int i = 0; i < static_cast<int>(Levels.size()); ++i)
        if (Levels[i]) Levels[i]->SetActive(i == shown);
}
