/*
 * Implements bounds-checked level flags and the progress record built from them. Initial supplies
 * the starting values, and ExtendShortArrays reuses them to fill up arrays that are too short.
 */
#include "game/core/level_status.h"

namespace {
constexpr int kLevelsPerStage = 10;

LevelFlags FirstLevelOpen() {
    std::vector<bool> values(kLevelsPerStage, false);
    values[0] = true;
    return LevelFlags(std::move(values));
}

LevelFlags NoneSet() {
    return LevelFlags(std::vector<bool>(kLevelsPerStage, false));
}
}  // namespace

bool LevelFlags::Get(int index) const {
    // Contains runs first, so a negative index never reaches the cast to an unsigned type.
    return Contains(index) && values_[static_cast<std::size_t>(index)];
}

bool LevelFlags::Set(int index, bool value) {
    if (!Contains(index)) return false;
    values_[static_cast<std::size_t>(index)] = value;
    return true;
}

void LevelFlags::ExtendWith(const LevelFlags& fallback) {
    // Copying starts at this array's own length: with 7 entries and a fallback of 10, entries 7, 8
    // and 9 are added. An empty array takes the whole fallback, including the open first level.
    for (std::size_t i = values_.size(); i < fallback.values_.size(); ++i)
        values_.push_back(fallback.values_[i]);
}

LevelStatus LevelStatus::Initial() {
    LevelStatus status;
    status.BuildingLevels = FirstLevelOpen();
    status.HouseLevels = FirstLevelOpen();
    status.BuildingStatus = NoneSet();
    status.HouseStatus = NoneSet();
    return status;
}

void LevelStatus::ExtendShortArrays() {
    const LevelStatus shipped = Initial();
    BuildingLevels.ExtendWith(shipped.BuildingLevels);
    HouseLevels.ExtendWith(shipped.HouseLevels);
    BuildingStatus.ExtendWith(shipped.BuildingStatus);
    HouseStatus.ExtendWith(shipped.HouseStatus);
}

// Both overloads of Levels and Status must map the stage the same way, or reads and writes would
// reach different arrays.
LevelFlags& LevelStatus::Levels(int stage) {
    return stage == 0 ? BuildingLevels : HouseLevels;
}

const LevelFlags& LevelStatus::Levels(int stage) const {
    return stage == 0 ? BuildingLevels : HouseLevels;
}

LevelFlags& LevelStatus::Status(int stage) {
    return stage == 0 ? BuildingStatus : HouseStatus;
}

const LevelFlags& LevelStatus::Status(int stage) const {
    return stage == 0 ? BuildingStatus : HouseStatus;
}
