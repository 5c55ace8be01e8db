#pragma once
// The records of the kill test, shared by the test and the child it kills.

#include <cstdint>

#include "game/core/level_status.h"

namespace savekill {

// Record number n: the low 40 bits of n spread over the four arrays. Assembling is always
// done, so no number gives the shipped record.
inline LevelStatus Numbered(std::uint64_t n) {
    LevelStatus status = LevelStatus::Initial();
    status.AssemblingStatus = true;
    LevelFlags* arrays[] = {&status.BuildingLevels, &status.HouseLevels, &status.BuildingStatus,
                            &status.HouseStatus};
    for (int bit = 0; bit < 40; ++bit) arrays[bit / 10]->Set(bit % 10, (n >> bit) & 1);
    return status;
}

inline constexpr const char* kPersisterName = "Progress";

}  // namespace savekill
