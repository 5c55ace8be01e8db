#pragma once
// The front's scene tests: a run of the game (scenetest::SceneTest) with the chain after the
// menu stood in for (stub_chain.h), a pretend child with the autoplay's reflexes, and a few
// things a tester prepares before the run starts (a save file, settings) or watches (the
// progress events, the loading completions).

#include <filesystem>
#include <string>
#include <vector>

#include "app/scene_registry.h"
#include "engine/playbook.h"
#include "engine/player_prefs.h"
#include "game/ads/ad_constants.h"
#include "game/core/event_manager.h"
#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "game/flow/menu_scene.h"
#include "game/flow/splash_scene.h"
#include "tests/game/flow/stub_chain.h"
#include "tests/support/scene_test.h"

namespace flowtest {

class FlowTest : public scenetest::SceneTest {
  protected:
    // Before the run: the save the child left last time, and settings of earlier runs.
    void WriteSave(LevelStatus record) {
        std::vector<LevelStatus*> entries{&record};
        ASSERT_TRUE(SaveEntries(dataFolder(), PersistableSO::kDefaultPersisterName, entries));
    }
    void WriteSetting(const std::string& key, int value) {
        engine::PlayerPrefsStore store(dataFolder() / "playerprefs.json");
        store.SetInt(key, value);
        ASSERT_TRUE(store.Save());
    }
    void AcceptedBefore() { WriteSetting(AdConstants::kPrivacyPolicy, 1); }
    static LevelStatus AllOpen() {
        LevelStatus record = LevelStatus::Initial();
        for (int i = 0; i < 10; ++i) {
            record.BuildingLevels.Set(i, true);
            record.HouseLevels.Set(i, true);
        }
        return record;
    }

    // The run with the stand-ins for the chain after the menu, and the child.
    void StartFront() {
        StartRun();
        stubchain::Register(rt());
        child = std::make_unique<engine::Child>(player());
        child->AddReflex([](engine::Child& c) {
            if (c.CanPress("SimAdClose") &&
                (!c.IsThere("SimAdProgress") || c.FillOf("SimAdProgressFill") >= 1))
                c.Tap("SimAdClose");
        });
        EventManager::Instance->OnLoadingComplete.AddListener([this] { ++completions; });
    }

    // The child goes from the menu into the level and through the stand-ins back to the menu.
    void PlayLevel(int stage, int level) {
        child->Want("stage", stage);
        child->Want("level", level);
        PlayMainMenu(*child);
        // A scene of the game with its own playbook is played as the child plays it; the
        // stand-ins are tapped through.
        while (ActiveSceneName() != scenes::MainMenu) {
            if (const engine::Playbook* real = app::PlaybookFor(ActiveSceneName()))
                (*real)(*child);
            else
                stubchain::Play(*child);
        }
    }

    // The lit bullet, as the child reads it; -1 when none.
    int LitPage() const {
        for (int i = 0; i < 10; ++i)
            if (child->Shows("Pagination/Bullet" + std::to_string(i) + "/On")) return i;
        return -1;
    }

    std::unique_ptr<engine::Child> child;
    int completions = 0;  // OnLoadingComplete raised, as a listener of the hub counts them
};

}  // namespace flowtest
