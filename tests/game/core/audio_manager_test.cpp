// The sound manager as a player hears it: one source per clip, the play rules, the scene
// change, and the two mute toggles.
#include "game/core/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene_kit.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/clip_setup.h"
#include "game/core/sound_button.h"
#include "game/flow/main_menu.h"
#include "tests/game/core/core_fixture.h"

using namespace engine;

namespace {

// Plays a clip on its first frame, as a scene manager's start does.
class StartSound : public Component {
  public:
    // Goes through the static instance because the manager outlives its scene. In Level1 this must
    // reach the manager from Splash, not the copy spawned beside this component.
    void Start() override { AudioManager::instance->Play(AudioManager::instance->ButtonClick); }
};

class AudioManagerTest : public coretest::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        StartRuntime();
        auto& audio = rt().Subsystem<AudioSystem>();
        for (const char* name : {"ButtonClick", "TruckMove", "TruckIdle", "MenuMusic"}) {
            AudioClip clip;
            clip.name = name;
            // With 100 samples at this rate, a test can play for up to 0.6 s, as the music cases
            // do, without reaching the end of the clip.
            clip.sampleRate = 100;
            clip.samples = std::make_shared<const std::vector<float>>(100, 0.f);  // one second
            // Registration has to come before Splash is loaded, because the scene's builder looks
            // the clips up by name.
            audio.RegisterClip(std::move(clip));
        }
        rt().RegisterScene("Splash", [](Scene& s) {
            auto manager = s.Spawn("AudioManager").Add<AudioManager>();
            auto& audio = Runtime::Current().Subsystem<AudioSystem>();
            manager->ButtonClick = audio.Clip("ButtonClick");
            manager->TruckMove = audio.Clip("TruckMove");
            manager->TruckIdle = audio.Clip("TruckIdle");
        });
        rt().RegisterScene("Level1", [](Scene& s) {
            s.Spawn("Level1Manager").Add<StartSound>();
            s.Spawn("AudioManager").Add<AudioManager>();  // a copy placed in a later scene
        });
        rt().LoadSceneImmediate("Splash");
        rt().Step();
        manager = AudioManager::instance.get();
        // A fatal failure here keeps the test body from running, so the tests can use the pointer
        // unchecked.
        ASSERT_NE(manager, nullptr);
        // The music is not a field of the manager in these tests; it is passed in with each call,
        // as a scene would do with its own clip.
        music = audio.Clip("MenuMusic");
    }

    // Live sources of the manager named `name`.
    std::vector<Ref<AudioSource>> SourcesOf(const std::string& name) const {
        // The manager keeps one child object per clip, named after the clip. A child that is being
        // destroyed can still be in the list, so it is left out to count live sources alone.
        std::vector<Ref<AudioSource>> out;
        for (Transform* child : manager->transform()->children())
            if (child->name() == name && !child->gameObject()->IsDestroying())
                out.push_back(child->GetComponent<AudioSource>());
        return out;
    }
    AudioSource& Source(const std::string& name) const {
        auto all = SourcesOf(name);
        // A wrong count is recorded as a failure with the clip's name. With no source at all, the
        // at() below then throws and ends the test instead of reading past the end.
        EXPECT_EQ(all.size(), 1u) << name;
        return *all.at(0);
    }
    // Asks the whole audio system and not just the manager's children, so a source that was
    // detached but still plays is noticed too.
    bool AnythingAudible() {
        for (AudioSource* s : rt().Subsystem<AudioSystem>().sources())
            if (s->isPlaying()) return true;
        return false;
    }

    AudioManager* manager = nullptr;
    const AudioClip* music = nullptr;
};

TEST_F(AudioManagerTest, PlayingAClipAgainRestartsItsOneSourceWhileOtherClipsPlayAlongside) {
    manager->Play(manager->ButtonClick);
    manager->PlaySingleSFX(manager->TruckMove, 0.5f);
    rt().StepSeconds(0.3f);
    // The limit is a little under the 0.3 s just stepped, leaving room for frame rounding.
    EXPECT_GT(Source("ButtonClick").time(), 0.25f);
    manager->Play(manager->ButtonClick);
    EXPECT_EQ(SourcesOf("ButtonClick").size(), 1u) << "restarted, not layered";
    EXPECT_TRUE(Source("ButtonClick").isPlaying());
    // No frame has run since the second Play, so the position must be exactly zero.
    EXPECT_EQ(Source("ButtonClick").time(), 0.f);
    EXPECT_FALSE(Source("ButtonClick").loop());
    EXPECT_TRUE(Source("TruckMove").isPlaying());
    EXPECT_FLOAT_EQ(Source("TruckMove").volume(), 0.5f);
    // Three play calls for two different clips leave two children, because the button's source was
    // reused.
    EXPECT_EQ(manager->transform()->childCount(), 2);
}

TEST_F(AudioManagerTest, BackgroundMusicResumesKeepsGoingOrStartsOver) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*between)(AudioSource&);
        // Paused at 0.4 s, the clip does not move during the next 0.2 s and resumes at 0.4. Left
        // playing, it reaches 0.4 + 0.2 = 0.6. Stopped, it goes back to 0.
        float expectedTime;  // after 0.4 s of play, the change, then 0.2 s
    };
    const Case cases[] = {
        {"paused: resumes where it was", [](AudioSource& s) { s.Pause(); }, 0.4f},
        {"playing: keeps playing", [](AudioSource&) {}, 0.6f},
        {"stopped: starts from the beginning", [](AudioSource& s) { s.Stop(); }, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->PlaySingleBG(music, 0.5f, true);
        rt().StepSeconds(0.4f);
        c.between(Source("MenuMusic"));
        rt().StepSeconds(0.2f);
        manager->PlaySingleBG(music, 0.8f, true);
        AudioSource& s = Source("MenuMusic");
        EXPECT_TRUE(s.isPlaying());
        EXPECT_NEAR(s.time(), c.expectedTime, 0.02f);
        // The new volume must be applied in all three cases, also when the clip just keeps
        // playing.
        EXPECT_FLOAT_EQ(s.volume(), 0.8f);
        EXPECT_TRUE(s.loop());
        // Leaves the source stopped, so the next case begins from position zero although it uses
        // the same source.
        manager->StopClip(music);
    }
}

TEST_F(AudioManagerTest, PlayOneShotLeavesARunningLoopUndisturbed) {
    manager->PlayOnShotLoop(manager->TruckIdle, 1, true);
    rt().StepSeconds(0.3f);
    // Volume and loop are taken over from this call while the position is left alone; that is the
    // difference from PlayOnShotLoop, which rewinds.
    manager->PlayOneShot(manager->TruckIdle, 0.4f, true);
    AudioSource& s = Source("TruckIdle");
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GT(s.time(), 0.25f) << "not restarted";
    EXPECT_FLOAT_EQ(s.volume(), 0.4f);
    EXPECT_TRUE(s.loop());
    manager->PlayOnShotLoop(manager->TruckIdle, 1, true);
    EXPECT_EQ(s.time(), 0.f) << "PlayOnShotLoop always starts over";
}

TEST_F(AudioManagerTest, StopClipStopsOnlyThatClipAndIgnoresOneNeverPlayed) {
    LogCapture log;
    // Covers a manager without children. The second call for the same clip below covers the search
    // among sources of other clips.
    manager->StopClip(manager->TruckIdle);  // no sources at all yet
    manager->Play(manager->ButtonClick);
    manager->PlayOnShotLoop(manager->TruckMove, 1, true);
    manager->StopClip(manager->TruckIdle);
    // Stopping must not create a source as a side effect.
    EXPECT_TRUE(SourcesOf("TruckIdle").empty());
    EXPECT_TRUE(Source("ButtonClick").isPlaying());
    manager->StopClip(manager->TruckMove);
    EXPECT_FALSE(Source("TruckMove").isPlaying());
    EXPECT_TRUE(Source("ButtonClick").isPlaying());
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

TEST_F(AudioManagerTest, ASceneChangeSilencesAndThrowsAwayEverySource) {
    manager->PlayOnShotLoop(manager->TruckMove, 1, true);
    manager->PlaySingleBG(music, 1, true);
    manager->Play(manager->ButtonClick);  // the new scene plays it again on its first frame
    // Kept for its address alone. The object is thrown away by the scene change, so it must not be
    // read afterwards.
    AudioSource* oldLoop = &Source("TruckMove");
    SceneManager::LoadScene("Level1");
    rt().Step();  // the load happens at the end of this frame
    EXPECT_FALSE(AnythingAudible()) << "silent from the first frame of the new scene";
    // These frames let the new scene's components start: the start sound plays and the copied
    // manager takes itself out.
    rt().Step(2);
    EXPECT_EQ(AudioManager::instance.get(), manager) << "the copy removed itself";
    // Only the new scene's own start sound is left.
    ASSERT_EQ(manager->transform()->childCount(), 1);
    EXPECT_TRUE(Source("ButtonClick").isPlaying());
    manager->PlayOnShotLoop(manager->TruckMove, 1, true);
    EXPECT_NE(&Source("TruckMove"), oldLoop);
    EXPECT_TRUE(Source("TruckMove").isPlaying());
}

TEST_F(AudioManagerTest, AMissingClipIsOneConsoleLineAndNoSource) {
    LogCapture log;
    manager->Play(manager->completedSound);  // never set by the builder
    EXPECT_EQ(log.lines().size(), 1u) << log.Joined();
    // The message carries the name PlaySingleSFX although the test called Play.
    EXPECT_TRUE(log.Contains("PlaySingleSFX")) << log.Joined();
    EXPECT_EQ(manager->transform()->childCount(), 0);
}

TEST_F(AudioManagerTest, EveryNamedClipComesFromTheClipLibrary) {
    auto& audio = rt().Subsystem<AudioSystem>();
    RegisterGameClips(audio);
    LogCapture log;
    manager->AssignNamedClips(audio);
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
    ASSERT_EQ(AudioManager::NamedClips().size(), 21u);
    for (const auto& named : AudioManager::NamedClips()) {
        // Each table entry pairs a clip name with a pointer to the manager's field, so this reads
        // the field that belongs to the name.
        const AudioClip* clip = manager->*named.member;
        ASSERT_NE(clip, nullptr) << named.name;
        EXPECT_EQ(clip->name, named.name);
        EXPECT_GT(clip->length, 0.f) << named.name;
    }
    // Names the field directly. The loop above reads fields through the same table, so it could
    // not notice an entry that pairs this name with the wrong field.
    EXPECT_EQ(manager->starSound, audio.Clip("starSound"));
    EXPECT_TRUE(audio.Clip("MenuMusic")) << "scene clips are registered too";
}

// --- the toggles ------------------------------------------------------------------------

class SoundToggleTest : public AudioManagerTest {
  protected:
    Ref<SOUNDBTN> SpawnToggle(bool withOffButton = true) {
        auto on = GameObject::Create("soundOnBtn");
        auto off = withOffButton ? GameObject::Create("soundOffBtn") : Ref<GameObject>();
        auto toggle = GameObject::Create("SoundToggle")->AddComponent<SOUNDBTN>();
        // The buttons are set before the frame below, because the toggle reads them when it
        // starts. Without the off button its reference stays null.
        toggle->soundOnBtn = on;
        toggle->soundOffBtn = off;
        rt().Step();
        return toggle;
    }
};

TEST_F(SoundToggleTest, TheToggleShowsTheStateOfThisRunOnItsFirstFrame) {
    // The value 2 shows that any nonzero state counts as on, not just 1.
    for (int val : {2, 1, 0}) {
        SCOPED_TRACE(val);
        // Has to be set before the toggle is spawned, since the toggle reads it on its first
        // frame.
        SOUNDBTN::val = val;
        auto toggle = SpawnToggle();
        EXPECT_EQ(toggle->soundOnBtn->activeSelf(), val != 0);
        EXPECT_EQ(toggle->soundOffBtn->activeSelf(), val == 0);
    }
}

TEST_F(SoundToggleTest, MutingWithOneToggleAndUnmutingWithTheOtherRestoresSound) {
    auto toggle = SpawnToggle();
    toggle->SoundOff();
    EXPECT_EQ(SOUNDBTN::val, 0);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FALSE(toggle->soundOnBtn->activeSelf());
    EXPECT_TRUE(toggle->soundOffBtn->activeSelf());

    // The main menu's toggle keeps its own state and sets the master volume only.
    MainMenu::isSoundOff = false;
    // Stands for the main menu's toggle: sound is audible again, but SOUNDBTN::val and this
    // toggle's buttons do not follow.
    AudioListener::SetVolume(1);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(toggle->soundOffBtn->activeSelf()) << "this toggle still shows off";

    // Mutes again first, so that SoundOn starts from silence and the volume of 1 below is its own
    // doing.
    toggle->SoundOff();
    toggle->SoundOn();
    EXPECT_EQ(SOUNDBTN::val, 1);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(toggle->soundOnBtn->activeSelf());
    EXPECT_FALSE(toggle->soundOffBtn->activeSelf());
}

TEST_F(SoundToggleTest, AMissingControlIsReportedAndMutingStillWorks) {
    LogCapture log;
    auto toggle = SpawnToggle(/*withOffButton=*/false);
    ASSERT_EQ(log.lines().size(), 1u) << log.Joined();
    EXPECT_EQ(log.lines()[0].message, "Sound Button Refernce missing Pass them..");
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    // Logs a second line for the missing button, yet still sets the master volume to zero.
    toggle->SoundOff();
    EXPECT_EQ(AudioListener::volume(), 0.f);
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
