#pragma once
// The child's progress: which levels are open, which are finished, and which preparation
// scenes were ever completed. One record lives for the whole run (owned by PersistableSO)
// and is written to the save files after every change.

#include <utility>
#include <vector>

// One flag per level of a stage. A save file may hold more or fewer entries than the game
// has levels, and the stored length is kept, so every access is checked here instead of at
// each call site:
//  - Get of a missing entry (negative or past the end) reads false, i.e. "locked" or
//    "not completed", the safe answer for every reader in the game.
//  - Set never grows the array; it returns whether it wrote. It logs nothing: opening the
//    level after the last one is a normal no-op, and a caller for whom a missing entry is a
//    real problem reports it in its own words.
class LevelFlags {
  public:
    LevelFlags() = default;
    explicit LevelFlags(std::vector<bool> values) : values_(std::move(values)) {}

    bool Get(int index) const;
    bool Set(int index, bool value);
    int size() const { return static_cast<int>(values_.size()); }
    // Appends the entries of `fallback` past this array's end; a longer array stays as it is.
    void ExtendWith(const LevelFlags& fallback);

    // Read-only view for writing the save text.
    const std::vector<bool>& values() const { return values_; }

    bool operator==(const LevelFlags&) const = default;

  private:
    bool Contains(int index) const { return index >= 0 && index < size(); }

    std::vector<bool> values_;
};

// Field order is the key order of the save text; keep it.
struct LevelStatus {
    LevelFlags BuildingLevels;  // level of the Building stage unlocked
    LevelFlags HouseLevels;     // level of the House stage unlocked
    bool AssemblingStatus = false;
    bool WashingStatus = false;
    bool FuelingStatus = false;
    LevelFlags BuildingStatus;  // level of the Building stage completed
    LevelFlags HouseStatus;     // level of the House stage completed

    // The values the game ships with: ten levels per stage, only the first of each open.
    static LevelStatus Initial();

    // Gives every array that is shorter than the shipped one the shipped values for its
    // missing levels, so each reader of a level's entry finds a real one. Saves from a
    // build with fewer levels load this way; longer arrays are kept whole.
    void ExtendShortArrays();

    // The arrays of a stage as held in MainMenu::SelectedLevel: 0 is Building, anything
    // else is House. The stage starts at 1 before the player picks one, so House is the
    // natural home for every value that is not Building.
    LevelFlags& Levels(int stage);
    const LevelFlags& Levels(int stage) const;
    LevelFlags& Status(int stage);
    const LevelFlags& Status(int stage) const;

    bool operator==(const LevelStatus&) const = default;
};
