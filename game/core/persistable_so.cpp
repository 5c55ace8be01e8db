#include "game/core/persistable_so.h"

#include "engine/application.h"
#include "game/core/save_file.h"
#include "game/core/singleton_lifetime.h"

void PersistableSO::Awake() {
    ClaimSingleton(Instance, this);
}

// The first frame of the first scene, before the main menu can read the record.
void PersistableSO::Start() {
    LoadData();
}

void PersistableSO::LoadData() {
    LoadEntries(engine::Application::persistentDataPath(), persisterName, objectsToPersist);
}

void PersistableSO::WriteData() {
    SaveEntries(engine::Application::persistentDataPath(), persisterName, objectsToPersist);
}
