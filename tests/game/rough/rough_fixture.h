#pragma once
// The rough-hands tests' run of the game: a fresh run (scenetest::SceneTest) opened on one
// scene as the game would open it, with every level open, and a child who closes the ads as
// they come; what the child can press on the screen, for the rough hands to pick from; and
// the scene's own playbook played to its end, a stuck child reported with what was on the
// screen.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "engine/playbook.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "engine/ui_event_trigger.h"
#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "tests/game/rough/rough_hands.h"
#include "tests/support/scene_test.h"

namespace rough {

class RoughTest : public scenetest::SceneTest {
  protected:
    // Every level of both stages open, none finished yet.
    void WriteSaveAllOpen() {
        LevelStatus record = LevelStatus::Initial();
        for (int stage = 0; stage < 2; ++stage)
            for (int i = 0; i < 10; ++i) record.Levels(stage).Set(i, true);
        std::vector<LevelStatus*> entries{&record};
        ASSERT_TRUE(SaveEntries(dataFolder(), PersistableSO::kDefaultPersisterName, entries));
    }

    // The run and the child, who closes every ad once it can.
    void StartChild() {
        StartRun();
        child = std::make_unique<engine::Child>(player());
        child->AddReflex(CloseAds);
    }

    // The names of the controls (buttons, toggles, press triggers) a tap would reach now.
    std::vector<std::string> Controls() const {
        std::vector<std::string> out;
        for (engine::Scene* scene : rt().LoadedScenes())
            for (const auto& object : scene->objects()) {
                if (!object->activeInHierarchy()) continue;
                if (!object->GetComponent<engine::Selectable>() &&
                    !object->GetComponent<engine::EventTrigger>())
                    continue;
                if (child->CanPress(object->name())) out.push_back(object->name());
            }
        return out;
    }

    // Plays `playbook` to its end; false (and the reason as a failure) when it got stuck.
    bool PlayThrough(const engine::Playbook& playbook, const std::string& what) {
        try {
            playbook(*child);
        } catch (const engine::PlaybookStuck& stuck) {
            if (const char* folder = std::getenv("BRICKLANE_PICTURES"))
                backend().WriteScreenshot(rt(), std::filesystem::path(folder) / (what + ".png"));
            std::string pressable;
            for (const std::string& name : Controls()) pressable += name + " ";
            ADD_FAILURE() << what << " stuck: " << stuck.what()
                          << "\nthe child can press: " << pressable << "\n"
                          << console.Joined();
            return false;
        }
        return true;
    }

    std::unique_ptr<engine::Child> child;
};

}  // namespace rough
