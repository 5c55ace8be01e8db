/*
 * Pins how level flags are stored and picked: indexes outside an array are harmless, a new record
 * opens one level per stage, and a stage number selects a pair of arrays. The cases are tables
 * walked in a loop, with SCOPED_TRACE naming the failing row.
 */
#include "game/core/level_status.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelFlags, AccessOutsideTheStoredLengthNeitherReadsNorGrows) {
    LevelFlags flags(std::vector<bool>{true, false, true});
    struct Case {
        int index;
        bool readsAs;
        bool writes;
    };
    const Case cases[] = {
        {-1, false, false}, {0, true, true},   {1, false, true},
        {2, true, true},    {3, false, false}, {1000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(flags.Get(c.index), c.readsAs);
        // Each case writes the opposite of what it read into a fresh copy. Index 1 reads false, so
        // true is written and read back; index 3 refuses the write and still reads false at size
        // 3.
        LevelFlags copy = flags;
        EXPECT_EQ(copy.Set(c.index, !c.readsAs), c.writes);
        EXPECT_EQ(copy.size(), 3);
        EXPECT_EQ(copy.Get(c.index), c.writes ? !c.readsAs : false);
    }
}

TEST(LevelStatus, InitialOpensOnlyTheFirstLevelOfEachStage) {
    const LevelStatus status = LevelStatus::Initial();
    for (const LevelFlags* flags : {&status.BuildingLevels, &status.HouseLevels,
                                    &status.BuildingStatus, &status.HouseStatus}) {
        ASSERT_EQ(flags->size(), 10);
        for (int i = 0; i < 10; ++i) {
            // Comparing addresses tells the two unlock arrays from the two completion arrays,
            // which start all false.
            bool unlockArray = flags == &status.BuildingLevels || flags == &status.HouseLevels;
            EXPECT_EQ(flags->Get(i), unlockArray && i == 0) << i;
        }
    }
    EXPECT_FALSE(status.AssemblingStatus);
    EXPECT_FALSE(status.WashingStatus);
    EXPECT_FALSE(status.FuelingStatus);
}

TEST(LevelStatus, StageZeroIsBuildingAndEveryOtherStageIsHouse) {
    LevelStatus status = LevelStatus::Initial();
    const struct {
        int stage;
        LevelFlags* levels;
        LevelFlags* completed;
    } cases[] = {
        {0, &status.BuildingLevels, &status.BuildingStatus},
        {1, &status.HouseLevels, &status.HouseStatus},
        {2, &status.HouseLevels, &status.HouseStatus},
        {-1, &status.HouseLevels, &status.HouseStatus},
    };
    // Reading through a const reference selects the const overloads, which must return the same
    // members, not copies.
    const LevelStatus& constStatus = status;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(&status.Levels(c.stage), c.levels);
        EXPECT_EQ(&status.Status(c.stage), c.completed);
        EXPECT_EQ(&constStatus.Levels(c.stage), c.levels);
        EXPECT_EQ(&constStatus.Status(c.stage), c.completed);
    }
}

}  // namespace
