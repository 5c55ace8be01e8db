#pragma once
// A work level's completion as every level records it: the entry of the current level in
// the current stage's completion array (BuildingStatus or HouseStatus) is set and the
// progress record saved at once. The other stage's entries are never touched.

// False (with one console line) when there is no save component to record it.
bool SaveLevelCompleted();
