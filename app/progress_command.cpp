/*
 * Shows or rewrites the saved level record without creating a runtime. RunProgressCommand resolves
 * the folder and passes it to one action. The actions share Load and Save, which use the same
 * persister name and a single entry, so they work on the same save.
 */
#include "app/progress_command.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"

namespace app {

namespace {

constexpr const char* kContext = "progress";

// The record as the game ends up with it on its first frame.
bool Load(const std::filesystem::path& folder, LevelStatus& record,
          LoadFailure* failure = nullptr) {
    // Set before loading, because Show still prints the record when the load fails.
    record = LevelStatus::Initial();
    return LoadEntries(folder, PersistableSO::kDefaultPersisterName, {&record}, failure);
}

bool Save(const std::filesystem::path& folder, LevelStatus& record) {
    return SaveEntries(folder, PersistableSO::kDefaultPersisterName, {&record});
}

void OpenAll(LevelFlags& levels) {
    for (int i = 0; i < levels.size(); ++i) levels.Set(i, true);
}

// Index 0 matches the single entry that Load and Save pass.
std::string FileName(const std::filesystem::path& folder) {
    return SaveFilePath(folder, PersistableSO::kDefaultPersisterName, 0).string();
}

int Show(const std::filesystem::path& folder, std::ostream& out) {
    LevelStatus record;
    LoadFailure failure;
    const bool loaded = Load(folder, record, &failure);
    out << LevelStatusToJson(record) << '\n';
    // Whoever reads the output must not take the shipped values for the child's progress.
    if (!loaded)
        out << "this is the initial record: " << failure.file.string() << " cannot be read ("
            << failure.reason << "); the next save keeps it as "
            << UnreadableCopyPath(failure.file).string() << '\n';
    return 0;
}

// Does not load first, so it also works over a save that cannot be read; UnlockAll's error message
// points here for that reason.
int Reset(const std::filesystem::path& folder, std::ostream& out) {
    LevelStatus record = LevelStatus::Initial();
    if (!Save(folder, record)) return 1;
    out << "progress reset in " << FileName(folder) << '\n';
    return 0;
}

int UnlockAll(const std::filesystem::path& folder, std::ostream& out) {
    LevelStatus record;
    if (!Load(folder, record)) {
        engine::Debug::LogError("nothing written; `bricklane progress reset` starts over",
                                kContext);
        return 1;
    }
    // Only the two unlock arrays change; the rest of the record is saved back as loaded.
    OpenAll(record.BuildingLevels);
    OpenAll(record.HouseLevels);
    if (!Save(folder, record)) return 1;
    out << "every level open in " << FileName(folder) << '\n';
    return 0;
}

}  // namespace

int RunProgressCommand(const ProgressCommand& command, std::ostream& out) {
    std::filesystem::path folder = engine::ResolvePersistentDataPath(command.dataDir);
    if (command.action == "show") return Show(folder, out);
    if (command.action == "reset") return Reset(folder, out);
    if (command.action == "unlock-all") return UnlockAll(folder, out);
    // ParseProgress accepts just the three actions, so this is reached only by a command built
    // elsewhere, including one with an empty action.
    engine::Debug::LogError(
        "unknown action '" + command.action + "' (use show, reset or unlock-all)", kContext);
    return 2;
}

int RunProgressCommand(const ProgressCommand& command) {
    return RunProgressCommand(command, std::cout);
}

}  // namespace app
