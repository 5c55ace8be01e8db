#pragma once
// The preparation scenes' tests: a run of the game with the front's menu and stand-ins for
// the work scenes (flowtest::FlowTest), a save prepared before the run, and the child, who
// goes through the menu into a level and plays the preparation scenes through real input,
// by their playbooks or step by step. What a test reads is what a tester sees or hears: the
// objects shown, where they are, their pictures, the sounds playing, the save file, the
// progress events, the device's buzzer.

#include <string>

#include "engine/audio.h"
#include "engine/playbook.h"
#include "engine/sprite_renderer.h"
#include "game/core/audio_manager.h"
#include "game/flow/menu_scene.h"
#include "game/flow/scene_flow.h"
#include "game/prep/assembling_scene.h"
#include "game/prep/fueling_scene.h"
#include "game/prep/prep_playbook.h"
#include "game/prep/washing_scene.h"
#include "services/device/platform.h"
#include "tests/game/flow/flow_fixture.h"

namespace preptest {

// A button that leaves a scene: for where, and the status its progress event reports.
struct Leave {
    const char* button;
    const char* scene;
    const char* status;
};
inline std::string LeaveName(const ::testing::TestParamInfo<Leave>& info) {
    return info.param.status;
}

class PrepTest : public flowtest::FlowTest {
  protected:
    // Every level open; the preparation scenes finished before as asked (their Skip shown).
    static LevelStatus Save(bool assembled = false, bool fueled = false, bool washed = false) {
        LevelStatus record = AllOpen();
        record.AssemblingStatus = assembled;
        record.FuelingStatus = fueled;
        record.WashingStatus = washed;
        return record;
    }

    // The run from `save`, then through the menu into the level: the assembling scene.
    void EnterLevel(int stage, int level, LevelStatus save = Save()) {
        WriteSave(save);
        StartFront();
        Open(scenes::MainMenu);
        child->Want("stage", stage);
        child->Want("level", level);
        PlayMainMenu(*child);
        ASSERT_TRUE(WaitForScene(scenes::AssemblingScene, 10));
    }
    // Into the level, then on with each scene's Skip (saved as finished before) to `scene`:
    // "Fueling", the work scene, or "WashScene" (through the work scene's stand-in).
    void EnterScene(int stage, int level, const std::string& scene, LevelStatus save) {
        EnterLevel(stage, level, save);
        while (ActiveSceneName() != scene) {
            const std::string from = ActiveSceneName();
            if (from == scenes::AssemblingScene) {
                PastThePanel();
                child->Tap("SkipButton");
            } else if (from == scenes::Fueling) {
                child->Tap("SkipButton");
            } else {
                stubchain::Play(*child);
            }
            ASSERT_TRUE(WaitFor([&] { return ActiveSceneName() != from; }, 10, "leaving " + from));
        }
    }

    // The tap-to-continue panel tapped away, and any ad it asked for closed.
    void PastThePanel() {
        child->TapIfShown("Tap", 10);
        child->Watch(1);
    }

    engine::Vector2 ScreenOf(const std::string& name) {
        engine::Vector2 at;
        EXPECT_TRUE(child->WhereIs(name, at)) << name << " is not on the screen";
        return at;
    }
    std::string PictureOf(const std::string& name) {
        auto renderer = Find<engine::SpriteRenderer>(name);
        return renderer && renderer->sprite ? renderer->sprite->name() : std::string();
    }
    float OpacityOf(const std::string& name) {
        auto renderer = Find<engine::SpriteRenderer>(name);
        return renderer ? renderer->color.a : -1;
    }
    engine::Vector3 WorldOf(const std::string& name) { return Find(name)->transform()->position(); }
    // Times the device has buzzed in this run.
    int Buzzes() const { return rt().device().vibrations; }
    // Whether the sound manager is playing the clip now.
    static bool Playing(const char* clip) {
        if (!AudioManager::instance) return false;
        for (engine::Transform* source : AudioManager::instance->transform()->children())
            if (source->name() == clip)
                if (auto audio = source->GetComponent<engine::AudioSource>())
                    return audio->isPlaying();
        return false;
    }
    // An ad on the screen.
    static bool AdUp() { return services::Platform::Current()->adScreen().Showing().has_value(); }
    bool HasEvent(const std::string& event) const {
        for (const std::string& e : ProgressEvents())
            if (e == event) return true;
        return false;
    }

    // A finger: down on a named object, slid to a screen point, up.
    void Press(const std::string& name) { prep::play::PressOn(*child, name); }
    void SlideTo(engine::Vector2 screen, float seconds = 0.3f) {
        prep::play::SlideTo(*child, screen, seconds);
    }
    void Lift() { prep::play::Lift(*child); }
    static float Unit() { return prep::play::PixelsPerUnit(); }
};

}  // namespace preptest
