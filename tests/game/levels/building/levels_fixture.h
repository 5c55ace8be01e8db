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
#include "game/core/singleton.h"
#include "game/flow/main_menu.h"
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

    // The run as the menu leaves it for a level: the stage and the level picked, the scenes
    // after this one stood in for when the chain does not have them yet, and a child with
    // the autoplay's reflexes (a full-screen ad is closed once it can be).
    void StartLevel(int stage, int levelIndex) {
        StartRun();
        MainMenu::SelectedLevel = stage;
        Singleton::SelectedLevel = levelIndex;
        for (const char* next : {"WashScene"})
            if (!rt().HasScene(next))
                rt().RegisterScene(next, [](engine::Scene& s) {
                    s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<engine::Camera>();
                });
        child = std::make_unique<engine::Child>(player());
        child->AddReflex([](engine::Child& c) {
            if (c.CanPress("SimAdClose") &&
                (!c.IsThere("SimAdProgress") || c.FillOf("SimAdProgressFill") >= 1))
                c.Tap("SimAdClose");
        });
    }
    // Plays the scene's playbook as autoplay would; a stuck child fails the test.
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

    std::unique_ptr<engine::Child> child;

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
