/*
 * Drives the mixer without a sound device: tests play hand-made clips, ask for a number of frames
 * and compare the output, positions and voice states with values worked out from the clip.
 * Staircase clips show which sample is being heard, and constant clips show the gain alone. Gain
 * changes are spread over a short ramp, so exact comparisons begin only after kRampFrames. Play is
 * given a pointer to the clip, so each clip stays alive for as long as its test goes on mixing.
 */
#include "sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace sound {
namespace {

constexpr int kRate = 44100;
constexpr int kRampFrames = 221;  // 5 ms at 44.1 kHz, rounded up

// loopable keeps its default here; in these tests looping is chosen by the third argument of Play
// or by SetLoop.
Clip MakeClip(std::vector<float> samples, int rate = kRate) {
    Clip clip;
    clip.name = "test";
    clip.sampleRate = rate;
    clip.samples = std::move(samples);
    return clip;
}

// Values that differ from sample to sample, so the position can be read off the output.
Clip Staircase(int length) {
    // Values climb from 0.1 to about 0.694 and start again every 97 samples. They are never zero,
    // so silence cannot pass for a sample, and they stay below 0.8, where the limiter leaves a
    // signal unchanged. An offset of 1000 samples shows, since 1000 leaves 30 when divided by 97.
    std::vector<float> s(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        s[static_cast<std::size_t>(i)] = 0.1f + 0.6f * (i % 97) / 97.0f;
    return MakeClip(std::move(s));
}

// A steady full-level signal: the worst case for clicks, since any jump in gain shows as a
// jump in the output.
Clip Constant(float value, int length) {
    return MakeClip(std::vector<float>(static_cast<std::size_t>(length), value));
}

class MixerTest : public ::testing::Test {
  protected:
    // Mixes `frames` stereo frames and returns the left channel (checking the right matches).
    std::vector<float> Run(int frames) {
        // The fill of -5 lies far outside full scale, so a frame that Mix skipped, or added to
        // instead of overwriting, shows up in the comparisons.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, -5.0f);
        mixer.Mix(out.data(), frames, 2);
        std::vector<float> left(static_cast<std::size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            left[f] = out[2 * f];
            EXPECT_EQ(out[2 * f], out[2 * f + 1]);
        }
        return left;
    }

    Mixer mixer{kRate};
};

TEST_F(MixerTest, PlaysItsSamplesScaledByVolumeAndMaster) {
    const Clip clip = Staircase(4000);
    mixer.SetMasterVolume(0.8f);
    const auto id = mixer.Play(&clip, 0.5f);
    ASSERT_NE(id, Mixer::kNoVoice);
    const auto out = Run(3000);
    // The first 221 frames are still fading in. The clip moves on during the fade, so frame f is
    // sample f with no shift, scaled by 0.5 * 0.8 = 0.4.
    for (int f = kRampFrames; f < 3000; ++f) {
        ASSERT_NEAR(out[f], clip.samples[f] * 0.5f * 0.8f, 1e-6f) << f;
    }
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_NEAR(mixer.GetTime(id), 3000.0 / kRate, 1e-9);
}

TEST_F(MixerTest, PlaysFromAGivenPosition) {
    const Clip clip = Staircase(4000);
    const auto id = mixer.Play(&clip, 1.0f, false, 1000.0 / kRate);
    EXPECT_NEAR(mixer.GetTime(id), 1000.0 / kRate, 1e-9);
    const auto out = Run(500);
    for (int f = kRampFrames; f < 500; ++f) ASSERT_NEAR(out[f], clip.samples[1000 + f], 1e-6f);
}

TEST_F(MixerTest, ClipsAtAnotherRateKeepTheirDuration) {
    const Clip clip = MakeClip(std::vector<float>(22050, 0.5f), 22050);  // one second
    const auto id = mixer.Play(&clip);
    Run(kRate / 2);
    EXPECT_NEAR(mixer.GetTime(id), 0.5, 1e-6);
    // Each output frame moves half a sample through this clip, so the first half second used 11025
    // of its 22050 samples. The 10 extra frames carry the voice past its end.
    Run(kRate / 2 + 10);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    const Clip clip = Staircase(20000);
    const auto id = mixer.Play(&clip);
    Run(1000);
    mixer.Pause(id);
    // This run takes in the fade-out, during which the position may still move. Only after it is
    // the position read as held and the output expected to be exactly zero.
    Run(1000);
    EXPECT_TRUE(mixer.IsPaused(id));
    EXPECT_FALSE(mixer.IsPlaying(id));
    const double held = mixer.GetTime(id);
    const auto silent = Run(3000);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(mixer.GetTime(id), held);
    mixer.UnPause(id);
    EXPECT_TRUE(mixer.IsPlaying(id));
    const auto resumed = Run(1000);
    // Seconds times rate can come out a hair below the whole frame number, so it is rounded, not
    // cut. The check then looks 500 frames on, past the 221 of the fade-in.
    const auto at = static_cast<std::size_t>(std::lround(held * kRate));
    EXPECT_NEAR(resumed[500], clip.samples[at + 500], 1e-6f);
}

TEST_F(MixerTest, NonLoopingVoiceEndsAndItsHandleGoesStale) {
    const Clip clip = Staircase(1000);
    const auto id = mixer.Play(&clip);
    const auto out = Run(1500);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_EQ(out[1200], 0.0f);
    EXPECT_EQ(mixer.GetTime(id), 0.0);

    // The old handle must not reach a new voice that reuses the slot.
    const auto next = mixer.Play(&clip, 1.0f, true);
    EXPECT_NE(next, id);
    mixer.Stop(id);
    mixer.Pause(id);
    mixer.SetVolume(id, 0.0f);
    // Had the old handle reached the new voice, Stop or Pause would make IsPlaying false, and this
    // call would move it to frame 441, so that the time after 100 frames would not be 100 / kRate.
    mixer.SetTime(id, 0.01);
    Run(100);
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_NEAR(mixer.GetTime(next), 100.0 / kRate, 1e-9);
}

TEST_F(MixerTest, LoopingVoiceWrapsToTheStart) {
    const Clip clip = Staircase(1000);
    const auto id = mixer.Play(&clip, 1.0f, true);
    const auto out = Run(2500);
    // Frame 1000 must be sample 0 again at full level, so the wrap brings no new fade. After 2500
    // frames the voice has wrapped twice and stands at 500.
    for (int f = 1000; f < 2500; ++f) ASSERT_NEAR(out[f], clip.samples[f % 1000], 1e-6f) << f;
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_NEAR(mixer.GetTime(id), 500.0 / kRate, 1e-9);
    mixer.SetLoop(id, false);
    // With looping off, 500 samples remain from position 500, so 600 frames run past the end.
    Run(600);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, StoppedVoiceFadesOutAndFreesItself) {
    const Clip clip = Constant(0.8f, 20000);
    const auto id = mixer.Play(&clip, 1.0f, true);
    Run(1000);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    // Stop makes IsPlaying false at once, but the voice goes on sounding until its ramp has been
    // mixed, and only then is it no longer active.
    const auto out = Run(1000);
    EXPECT_GT(out[10], 0.5f);  // still fading, not cut
    EXPECT_EQ(out[kRampFrames + 1], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(MixerTest, GlobalPauseSilencesAndResumesWhereItWas) {
    const Clip clip = Staircase(20000);
    const auto id = mixer.Play(&clip);
    Run(2000);
    mixer.SetGlobalPause(true);
    Run(1000);
    const double held = mixer.GetTime(id);
    const auto silent = Run(2000);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(mixer.GetTime(id), held);
    mixer.SetGlobalPause(false);
    const auto resumed = Run(1000);
    const auto at = static_cast<std::size_t>(std::lround(held * kRate));
    EXPECT_NEAR(resumed[600], clip.samples[at + 600], 1e-6f);
}

// Each change happens a third of the way through a steady loud tone; the output must glide.
using Action = std::function<void(Mixer&, Mixer::VoiceId&, const Clip&)>;

// before runs ahead of the first block and change at block 20. Both get the handle by reference,
// so a step can replace it with that of a new voice, as Restart does.
struct Transition {
    const char* name;
    Action before;  // sets the scene
    Action change;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it must stay in the same namespace as Transition.
void PrintTo(const Transition& transition, std::ostream* os) {
    *os << transition.name;
}

void LoopLoud(Mixer& m, Mixer::VoiceId& id, const Clip& c) {
    id = m.Play(&c, 1.0f, true);
}

class MixerClickTest : public ::testing::TestWithParam<Transition> {};

TEST_P(MixerClickTest, OutputNeverJumps) {
    const Clip clip = Constant(0.8f, 40000);
    Mixer mixer(kRate);
    Mixer::VoiceId id = Mixer::kNoVoice;
    GetParam().before(mixer, id, clip);
    std::vector<float> all;
    std::vector<float> chunk(2 * 64);
    for (int block = 0; block < 60; ++block) {
        // Block 20 starts at frame 1280, long after a 221-frame ramp has settled. A block of 64
        // frames is shorter than the ramp, so each glide also has to stay smooth across calls to
        // Mix.
        if (block == 20) GetParam().change(mixer, id, clip);
        mixer.Mix(chunk.data(), 64, 2);
        for (int f = 0; f < 64; ++f) all.push_back(chunk[2 * f]);
    }
    float largest = 0.0f;
    for (std::size_t i = 1; i < all.size(); ++i) {
        largest = std::max(largest, std::abs(all[i] - all[i - 1]));
    }
    // A full fade of 0.8 spread evenly over 221 frames moves about 0.0036 a frame, under this
    // limit of about 0.0053, while a hard cut would jump by 0.8.
    EXPECT_LT(largest, 0.8f / 150.0f);
    EXPECT_GT(std::abs(all.back() - all[20 * 64 - 1]), 0.05f);  // the change did happen
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, MixerClickTest,
    ::testing::Values(
        Transition{"Start", [](Mixer&, Mixer::VoiceId&, const Clip&) {}, LoopLoud},
        Transition{"Stop", LoopLoud, [](Mixer& m, Mixer::VoiceId& id, const Clip&) { m.Stop(id); }},
        Transition{"Pause", LoopLoud,
                   [](Mixer& m, Mixer::VoiceId& id, const Clip&) { m.Pause(id); }},
        Transition{"UnPause",
                   [](Mixer& m, Mixer::VoiceId& id, const Clip& c) {
                       LoopLoud(m, id, c);
                       m.Pause(id);
                   },
                   [](Mixer& m, Mixer::VoiceId& id, const Clip&) { m.UnPause(id); }},
        Transition{"Volume", LoopLoud,
                   [](Mixer& m, Mixer::VoiceId& id, const Clip&) { m.SetVolume(id, 0.2f); }},
        Transition{"Master", LoopLoud,
                   [](Mixer& m, Mixer::VoiceId&, const Clip&) { m.SetMasterVolume(0.0f); }},
        Transition{"GlobalPause", LoopLoud,
                   [](Mixer& m, Mixer::VoiceId&, const Clip&) { m.SetGlobalPause(true); }},
        Transition{"Restart", LoopLoud,
                   [](Mixer& m, Mixer::VoiceId& id, const Clip& c) {
                       // The old voice is still fading out while the new one fades in, so their
                       // sum has to glide from 0.8 to 0.3.
                       m.Stop(id);
                       id = m.Play(&c, 0.3f, true);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, LimiterKeepsManyLoudVoicesInsideFullScale) {
    const Clip clip = Constant(0.8f, 5000);
    // Unlimited, the voices would add up to 40 * 0.8 = 32. The output must stay within 1 and yet
    // end above 0.95, so turning everything down would not pass.
    for (int i = 0; i < 40; ++i) ASSERT_NE(mixer.Play(&clip, 1.0f, true), Mixer::kNoVoice);
    const auto out = Run(2000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return std::abs(s) <= 1.0f; }));
    EXPECT_GT(out.back(), 0.95f);

    // Up to 0.8 a sample passes through bit for bit. Above that the curve bends but keeps rising,
    // so 0.9 comes out lower than it went in yet below the result for 1.5. NaN becomes silence.
    EXPECT_EQ(SoftLimit(0.5f), 0.5f);
    EXPECT_EQ(SoftLimit(-0.8f), -0.8f);
    EXPECT_LT(SoftLimit(0.9f), 0.9f);
    EXPECT_LT(SoftLimit(0.9f), SoftLimit(1.5f));
    EXPECT_LE(SoftLimit(1e6f), 1.0f);
    EXPECT_GE(SoftLimit(-1e6f), -1.0f);
    EXPECT_EQ(SoftLimit(std::nanf("")), 0.0f);
}

TEST_F(MixerTest, BadRequestsAreHarmless) {
    const Clip empty = MakeClip({});
    EXPECT_EQ(mixer.Play(nullptr), Mixer::kNoVoice);
    EXPECT_EQ(mixer.Play(&empty), Mixer::kNoVoice);
    mixer.Stop(Mixer::kNoVoice);
    mixer.UnPause(12345);
    EXPECT_FALSE(mixer.IsPlaying(Mixer::kNoVoice));
    const Clip clip = Staircase(1000);
    const auto id = mixer.Play(&clip, 7.0f, false, -3.0);  // volume clamps to 1, start to 0
    EXPECT_EQ(mixer.GetTime(id), 0.0);
    const auto out = Run(500);
    EXPECT_NEAR(out[300], clip.samples[300], 1e-6f);
    mixer.Mix(nullptr, 64, 2);
}

// The audio thread mixes while the game thread plays and stops; run under ThreadSanitizer.
TEST(ThreadedMixer, GameThreadAndAudioThreadShareTheMixer) {
    const Clip clip = Constant(0.8f, 3000);
    Mixer mixer(kRate);
    float largest = 0.0f;
    // largest belongs to the audio thread until join, so it needs no atomic; the main thread reads
    // it only afterwards.
    std::thread audio([&] {
        std::vector<float> buffer(2 * 256);
        for (int i = 0; i < 400; ++i) {
            mixer.Mix(buffer.data(), 256, 2);
            for (float s : buffer) largest = std::max(largest, std::abs(s));
        }
    });
    for (int i = 0; i < 400; ++i) {
        // Even values of i loop and multiples of 3 are stopped, so loops such as 2, 4 and 8 play
        // on and pile up, which leaves the limiter to keep the sum within 1.
        const auto id = mixer.Play(&clip, 1.0f, i % 2 == 0);
        mixer.SetVolume(id, 0.5f);
        if (i % 3 == 0) mixer.Stop(id);
    }
    audio.join();
    mixer.StopAll();
    EXPECT_LE(largest, 1.0f);
}

}  // namespace
}  // namespace sound
