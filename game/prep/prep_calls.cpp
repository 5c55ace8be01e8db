/*
 * Puts a null check between the preparation scenes and the persistent audio and save objects.
 * Sound calls go to AudioManager with a clip given directly or as a member pointer, which Named
 * resolves. Progress takes two calls: the caller changes the levelStatus that Record returns, then
 * Save writes it out.
 */
#include "game/prep/prep_calls.h"

#include "engine/log.h"
#include "game/core/persistable_so.h"
#include "game/core/singleton.h"
#include "game/flow/flow_calls.h"
#include "game/flow/level_selection.h"
#include "game/flow/main_menu.h"
#include "game/flow/scene_flow.h"

namespace prep {

namespace {
AudioManager* Sounds() {
    return AudioManager::instance.get();
}
// A member pointer lets a caller name a clip without holding the manager. With no manager it
// resolves to null, which Loop and Stop ignore.
const engine::AudioClip* Named(const engine::AudioClip* AudioManager::*clip) {
    return Sounds() ? Sounds()->*clip : nullptr;
}
}  // namespace

void Loop(const engine::AudioClip* clip, float volume) {
    if (AudioManager* a = Sounds(); a && clip) a->PlayOnShotLoop(clip, volume, true);
}

void Loop(const engine::AudioClip* AudioManager::*clip, float volume) {
    Loop(Named(clip), volume);
}

void Music(const engine::AudioClip* clip, float volume) {
    if (AudioManager* a = Sounds(); a && clip) a->PlaySingleBG(clip, volume, true);
}

void Stop(const engine::AudioClip* clip) {
    if (AudioManager* a = Sounds(); a && clip) a->StopClip(clip);
}

void Stop(const engine::AudioClip* AudioManager::*clip) {
    Stop(Named(clip));
}

bool IsPlaying(const engine::AudioClip* clip) {
    AudioManager* a = Sounds();
    if (!a || !clip) return false;
    // A clip's source is found by name among the manager's children; the first child with the
    // clip's name and an AudioSource decides the answer.
    for (engine::Transform* child : a->transform()->children())
        if (child->name() == clip->name)
            if (auto source = child->GetComponent<engine::AudioSource>())
                return source->isPlaying();
    return false;
}

LevelStatus* Record(const char* who) {
    // Points into the live save object, so changes show in memory at once but reach the files only
    // through Save.
    if (PersistableSO::Instance) return &PersistableSO::Instance->levelStatus;
    engine::Debug::LogError("no save component: the progress is not recorded", who);
    return nullptr;
}

void Save() {
    if (PersistableSO::Instance) PersistableSO::Instance->WriteData();
}

std::string LevelName(const std::string& suffix) {
    return scenes::StageName(MainMenu::SelectedLevel) + "-Level" +
           std::to_string(LevelSelection::LevelNumber + 1) + suffix;
}

void Report(const std::string& suffix, const std::string& status) {
    flow::Progress(LevelName(suffix), status);
}

int LevelIndex(int count, const char* who) {
    const int level = Singleton::SelectedLevel;
    // With a count of 10, 0 to 9 pass, while -1 and 10 are logged and become 0. A count of 0 also
    // gives 0, so a caller needs at least one vehicle before indexing with the result.
    if (level >= 0 && level < count) return level;
    engine::Debug::LogError("level index " + std::to_string(level) + " has no vehicle here (0 to " +
                                std::to_string(count - 1) + "): showing the first",
                            who);
    return 0;
}

}  // namespace prep
