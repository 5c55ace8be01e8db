// The desktop sound path: engine audio sources -> MixerOutput -> the mixer's samples.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backends/sdl/audio_output.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/runtime.h"

namespace apptest {
namespace {

using namespace engine;

// Drives the audio path without a sound device: clips of one constant value play through an
// AudioSource into the MixerOutput, and the tests pull the mixed samples out of the mixer
// themselves. Because a clip is flat, a mixed sample reads directly as the gain in force. Time
// passes for the mixer only as frames are pulled, so each Mix or Level call also moves playback
// on.
AudioClip Constant(const char* name, float seconds, float value = 0.5f) {
    AudioClip c;
    c.name = name;
    c.samples = std::make_shared<std::vector<float>>(static_cast<size_t>(seconds * 44100), value);
    return c;
}

class MixerOutputTest : public ::testing::Test {
  protected:
    MixerOutputTest() : output(mixer) {
        auto& audio = rt.Subsystem<AudioSystem>();
        audio.RegisterClip(Constant("Tone", 2));
        audio.RegisterClip(Constant("Blip", 0.01f));
        audio.AttachOutput(&output);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = audio.Clip("Tone");
    }
    // Members are destroyed in reverse order, so output goes before rt; detaching here keeps the
    // audio system from holding a pointer to a dead output.
    ~MixerOutputTest() override { rt.Subsystem<AudioSystem>().AttachOutput(nullptr); }

    // Mixes a device buffer and returns it (mono).
    std::vector<float> Mix(int frames = 2048) {
        std::vector<float> out(static_cast<size_t>(frames));
        mixer.Mix(out.data(), frames, 1);
        return out;
    }
    // Takes the last sample of a fresh buffer, the one furthest from any volume change.
    float Level() { return std::fabs(Mix().back()); }

    Runtime rt;
    // Declared before output, whose constructor takes it.
    sound::Mixer mixer{44100};
    backends::sdl::MixerOutput output;
    Ref<AudioSource> source;
};

TEST_F(MixerOutputTest, ASourcesStateIsWhatTheSpeakersPlay) {
    struct Step {
        const char* what;
        std::function<void(AudioSource&)> act;
        float level;
    };
    // The steps build on each other: 0.5 × 0.5 volume gives 0.25, and × 0.4 master gives 0.1.
    // Eight steps of 4096 frames stay within the 88200 samples of Tone.
    const std::vector<Step> steps = {
        {"play", [](AudioSource& s) { s.Play(); }, 0.5f},
        {"half volume", [](AudioSource& s) { s.SetVolume(0.5f); }, 0.25f},
        {"pause", [](AudioSource& s) { s.Pause(); }, 0},
        {"unpause", [](AudioSource& s) { s.UnPause(); }, 0.25f},
        {"master volume", [](AudioSource&) { AudioListener::SetVolume(0.4f); }, 0.1f},
        {"global pause", [](AudioSource&) { AudioListener::SetPause(true); }, 0},
        {"global resume", [](AudioSource&) { AudioListener::SetPause(false); }, 0.1f},
        {"stop", [](AudioSource& s) { s.Stop(); }, 0},
    };
    for (const Step& s : steps) {
        s.act(*source);
        rt.Step();  // the audio system passes the listener's settings on once a frame
        Mix();      // past the glide
        EXPECT_NEAR(Level(), s.level, 1e-3f) << s.what;
    }
    EXPECT_EQ(output.MixerVoice(source->id()), sound::Mixer::kNoVoice);
}

TEST_F(MixerOutputTest, ALoopingClipGoesRoundAndAOneShotEnds) {
    source->clip = rt.Subsystem<AudioSystem>().Clip("Blip");  // 441 samples
    for (bool loop : {true, false}) {
        source->SetLoop(loop);
        source->Play();
        // Far longer than the 441 samples, so a one-shot has run out before Level looks.
        Mix(4096);
        EXPECT_EQ(Level() > 0.4f, loop) << (loop ? "looping" : "one shot");
        source->Stop();
    }
}

TEST_F(MixerOutputTest, StoppingGlidesDownInsteadOfClicking) {
    source->Play();
    Mix();
    source->Stop();
    std::vector<float> tail = Mix(512);
    float largestStep = 0;
    // The level before the stop, so a drop at the very first sample counts too.
    float previous = 0.5f;
    for (float v : tail) {
        largestStep = std::max(largestStep, std::fabs(v - previous));
        previous = v;
    }
    EXPECT_NEAR(tail.back(), 0, 1e-6f);
    EXPECT_LT(largestStep, 0.01f) << "a jump this size would be heard as a click";
}

TEST_F(MixerOutputTest, PlayingAgainRestartsTheOneVoiceOfTheSource) {
    source->Play();
    auto first = output.MixerVoice(source->id());
    source->Play();
    EXPECT_NE(output.MixerVoice(source->id()), first);
    // Gives the replaced voice the frames it needs to fade.
    Mix();
    EXPECT_EQ(mixer.ActiveVoices(), 1) << "the first voice faded out and freed itself";
}

}  // namespace
}  // namespace apptest
