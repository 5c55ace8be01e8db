#pragma once
// A fresh run of the game (the persistent objects, the ad package) for the building, house,
// painting and decoration levels: the real scenes with a child that has the autoplay's
// reflexes, or a scene the test builds itself under the name it needs (the levels' rules
// depend on the active scene's name).

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/playbook.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/transform.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "tests/game/levels/work_scene_fixture.h"

namespace levelstest {

// A level's scene in one stage, and the level name its completion is reported under.
struct StageScene {
    int stage;
    const char* scene;
    const char* levelName;
    std::string Completed() const { return std::string("User/") + levelName + "/Completed"; }
};

class LevelsTest : public workscenetest::WorkSceneTest {
  protected:
    // Registers `build` under `name` and opens it as the level `levelIndex` of `stage`.
    void OpenBuilt(const std::string& name, std::function<void(engine::Scene&)> build,
                   int stage = 0, int levelIndex = 0) {
        StartRun();
        rt().RegisterScene(name, std::move(build));
        OpenLevel(name, stage, levelIndex);
    }

    // The sound manager's source of a clip (null when it never played).
    static engine::AudioSource* Source(const std::string& clip) {
        if (!AudioManager::instance) return nullptr;
        for (engine::Transform* child : AudioManager::instance->transform()->children())
            if (child->name() == clip) return child->GetComponent<engine::AudioSource>().get();
        return nullptr;
    }
    static bool Playing(const std::string& clip) {
        engine::AudioSource* s = Source(clip);
        return s && s->isPlaying();
    }
    // Stops every sound the manager plays now, so a test sees only what comes next.
    static void Hush() {
        if (!AudioManager::instance) return;
        for (engine::Transform* child : AudioManager::instance->transform()->children())
            if (auto s = child->GetComponent<engine::AudioSource>()) s->Stop();
    }
    // Plays the scene's playbook as autoplay would; a stuck child fails the test (with a
    // picture of the moment when BRICKLANE_PICTURES names a folder).
    void Play(const std::function<void(engine::Child&)>& playbook) {
        try {
            playbook(*child);
        } catch (const engine::PlaybookStuck& stuck) {
            if (const char* folder = std::getenv("BRICKLANE_PICTURES"))
                backend().WriteScreenshot(rt(), std::filesystem::path(folder) / "stuck.png");
            ADD_FAILURE() << "stuck at \"" << stuck.step() << "\" (" << stuck.action()
                          << "): waited for " << stuck.waitedFor() << "\n"
                          << console.Joined();
        }
    }
};

}  // namespace levelstest
