/*
 * Sets the finished flag for the selected stage and level in the shared save component, then
 * writes the data, in that order so that the write includes the new flag.
 */
#include "game/levels/site/level_progress.h"

#include "engine/log.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"

bool SaveLevelCompleted() {
    if (!PersistableSO::Instance) {
        engine::Debug::LogError("no save component: the finished level is not recorded", "Level");
        return false;
    }
    PersistableSO::Instance->levelStatus.Status(MainMenu::SelectedLevel)
        .Set(Singleton::SelectedLevel, true);
    PersistableSO::Instance->WriteData();
    return true;
}
