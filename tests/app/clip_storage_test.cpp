// The game's clips kept at 16 bits: as close to their synthesis as a speaker can tell,
// shared by the engine and the mixer with no copy, and played sample for sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/sdl/audio_output.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game/core/clip_setup.h"
#include "sound/clip_library.h"
#include "sound/dsp.h"
#include "sound/recipes.h"

namespace apptest {
namespace {

using sound::Pcm16;

// The first six inputs must come back within half a step of 1/32767. 0.5 lies midway between steps
// 16383 and 16384, so either rounding passes, and 1e-6 is so far below half a step that it may
// read back as zero. The last three can't come back near their inputs, so each has an exact check
// of its own.
TEST(Pcm16Test, StoresToTheNearestStepAndReadsBackAsFloats) {
    const std::vector<float> in = {0, 0.5f, -0.5f, 1, -1, 1e-6f, 2, -3, NAN};
    Pcm16 pcm = in;
    ASSERT_EQ(pcm.size(), in.size());
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(pcm[i], in[i], 0.5f / 32767) << i;
    EXPECT_EQ(pcm[6], 1.f) << "held at full scale";
    EXPECT_EQ(pcm[7], -1.f);
    EXPECT_EQ(pcm[8], 0.f) << "not a number: silence";
    std::vector<float> read(pcm.begin(), pcm.end());
    EXPECT_EQ(read[1], pcm[1]);
    EXPECT_EQ(pcm.pcm().capacity() * sizeof(std::int16_t), in.size() * 2) << "two bytes each";
}

// The synthesis in floats, as the library does it before storing.
std::vector<float> Synthesised(const sound::Recipe& r) {
    std::vector<float> s = r.make();
    // A loop's end has to run on into its start, so loopable clips keep their edges. The fade
    // comes before Normalise because swapping them could change the level of a clip that is
    // loudest near an edge.
    if (!r.loopable) sound::dsp::FadeEdges(s, r.sampleRate);
    sound::dsp::Normalise(s);
    return s;
}

TEST(ClipStorageTest, EveryClipIsItsSynthesisToWithinHalfAStep) {
    // A reference is kept, not the pointer, so something else has to keep the library alive
    // through the loops.
    const auto& library = *GameClipLibrary();
    for (const auto* table :
         {&sound::InterfaceRecipes(), &sound::MachineRecipes(), &sound::MusicRecipes()}) {
        for (const sound::Recipe& recipe : *table) {
            const sound::Clip* clip = library.Find(recipe.name);
            ASSERT_NE(clip, nullptr) << recipe.name;
            std::vector<float> exact = Synthesised(recipe);
            // The loop below indexes both by the same i, so a difference in length has to stop the
            // test here.
            ASSERT_EQ(clip->samples.size(), exact.size()) << recipe.name;
            float worst = 0;
            for (size_t i = 0; i < exact.size(); ++i)
                worst = std::max(worst, std::fabs(clip->samples[i] - exact[i]));
            // Half a step of 16 bits: 96 dB under full scale.
            EXPECT_LE(worst, 0.5f / 32767 + 1e-7f) << recipe.name;
            EXPECT_EQ(clip->samples.pcm().capacity(), clip->samples.size()) << "no slack";
        }
    }
}

class LibraryClipsTest : public ::testing::Test {
  protected:
    LibraryClipsTest() : output(mixer, GameClipLibrary().get()) {
        RegisterGameClips(rt.Subsystem<engine::AudioSystem>());
        rt.Subsystem<engine::AudioSystem>().AttachOutput(&output);
    }
    // Members are destroyed in reverse order, output before rt, so without this the audio system
    // would still point at a dead output while the runtime shuts down.
    ~LibraryClipsTest() override { rt.Subsystem<engine::AudioSystem>().AttachOutput(nullptr); }
    engine::Runtime rt;
    sound::Mixer mixer{44100};
    backends::sdl::MixerOutput output;
};

TEST_F(LibraryClipsTest, TheEngineAndTheMixerShareTheLibrarysSamples) {
    const sound::Clip* library = GameClipLibrary()->Find("WorkMusic");
    const engine::AudioClip* clip = rt.Subsystem<engine::AudioSystem>().Clip("WorkMusic");
    ASSERT_TRUE(library && clip && clip->pcm16);
    EXPECT_EQ(clip->pcm16.get(), &library->samples.pcm()) << "no copy";
    EXPECT_FALSE(clip->samples);
    EXPECT_NEAR(clip->length, library->Duration(), 1e-4);

    // Played at its own rate and full volume, the mixer's output is the clip itself once
    // the start's glide is over.
    auto source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = rt.Subsystem<engine::AudioSystem>().Clip("ButtonClick");
    source->Play();
    const sound::Clip* click = GameClipLibrary()->Find("ButtonClick");
    std::vector<float> out(2000);
    mixer.Mix(out.data(), static_cast<int>(out.size()), 1);
    // The first 300 frames, about 7 ms at 44100 Hz, cover the glide and are skipped. The expected
    // value goes through SoftLimit because the mixer's output does. The click must hold at least
    // 2000 samples, as this index isn't checked.
    for (size_t f = 300; f < out.size(); ++f)
        ASSERT_NEAR(out[f], sound::SoftLimit(click->samples[f]), 1e-6f) << f;
}

TEST_F(LibraryClipsTest, ClipsMadeElsewherePlayToo) {
    engine::AudioClip floats;
    floats.name = "Floats";
    floats.samples = std::make_shared<std::vector<float>>(44100, 0.25f);
    engine::AudioClip sixteen;
    sixteen.name = "Sixteen";
    // 16384 / 32767 is 0.500015, so the 0.5 expected below is met well within 1e-4.
    sixteen.pcm16 = std::make_shared<std::vector<std::int16_t>>(44100, 16384);
    auto& audio = rt.Subsystem<engine::AudioSystem>();
    audio.RegisterClip(floats);
    audio.RegisterClip(sixteen);
    for (auto [name, level] : {std::pair{"Floats", 0.25f}, std::pair{"Sixteen", 0.5f}}) {
        auto source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->clip = audio.Clip(name);
        EXPECT_NEAR(source->clip->length, 1, 1e-4) << name;
        source->Play();
        std::vector<float> out(1024);
        mixer.Mix(out.data(), static_cast<int>(out.size()), 1);
        EXPECT_NEAR(out.back(), level, 1e-4f) << name;
        source->Stop();
        // One more block after Stop, so that no remainder of this clip adds to the level read in
        // the next pass.
        mixer.Mix(out.data(), static_cast<int>(out.size()), 1);
    }
}

}  // namespace
}  // namespace apptest
