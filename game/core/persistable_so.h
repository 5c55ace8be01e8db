#pragma once
// The persistent owner of the child's progress. It loads the record from the save files on
// its first frame and writes it back whenever game code calls WriteData() after a change;
// there is no other save point.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "game/core/level_status.h"

class PersistableSO : public engine::Component {
  public:
    // The base name of the progress files: the splash scene and the `progress` command
    // must agree on it, or the command would read a file the game never writes.
    static constexpr const char* kDefaultPersisterName = "Progress";

    static inline engine::Ref<PersistableSO> Instance;

    std::string persisterName = kDefaultPersisterName;
    // The progress record the game reaches as PersistableSO::Instance->levelStatus. It starts
    // as the shipped values and is overwritten by save file 0 when there is one.
    LevelStatus levelStatus = LevelStatus::Initial();
    // The records to save and load; file k holds entry k. Entry 0 is levelStatus. A scene
    // builder that adds more records must keep them alive as long as this component (the
    // component is never copied, so the pointer to its own record stays valid).
    std::vector<LevelStatus*> objectsToPersist{&levelStatus};

    void Awake() override;
    void Start() override;

    // Writes every entry of objectsToPersist to its file, synchronously.
    void WriteData();

    static void ResetRunState() { Instance = nullptr; }

  private:
    void LoadData();
};
