#pragma once
// A fresh run of the game (the persistent objects, the ad package) with a scene the test
// builds itself under the name it needs (the levels' rules depend on the active scene's
// name). The test ends the scene's loading itself, as the loading overlay would.

#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "game/core/audio_manager.h"
#include "game/core/event_manager.h"
#include "tests/support/scene_test.h"

namespace levelstest {

class LevelsTest : public scenetest::SceneTest {
  protected:
    // Registers `build` under `name` and opens it.
    void OpenBuilt(const std::string& name, std::function<void(engine::Scene&)> build) {
        StartRun();
        rt().RegisterScene(name, std::move(build));
        Open(name);
    }
    void FinishLoading() { EventManager::Instance->OnLoadingComplete.Invoke(); }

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
};

}  // namespace levelstest
