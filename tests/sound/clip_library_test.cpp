/*
 * Checks the synthesized clips: their names and order, loudness, length, silent ends, differences
 * from one another, repeatability and loop seams. Most tests read one shared library that is built
 * on first use, while the seam tests synthesize a clip for each name. kLoopable is the test's own
 * list, held against every clip's loopable flag and also used as the seam tests' parameters, so a
 * new looping clip has to be added there.
 */
#include "sound/clip_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "sound/dsp.h"

namespace sound {
namespace {

// The static is built on the first call and lives until the process ends, so the tests pay for
// synthesis once and may keep references into it.
const ClipLibrary& Library() {
    static const ClipLibrary library;
    return library;
}

float Peak(const Clip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The sum is kept in double so that small squares are not lost over a long clip. The samples {0.5,
// -0.5} sum to 0.5, average 0.25 and give 0.5. An empty clip divides by 1 and gives 0.
float Rms(const Clip& clip) {
    double sum = 0.0;
    for (float s : clip.samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, clip.samples.size())));
}

const std::set<std::string> kLoopable = {
    "stoneSound", "TruckMove", "LiftUpSound", "TruckMove2",       "TruckIdle",
    "MenuMusic",  "WorkMusic", "WashMusic",   "MachinePullSound", "MeterSound",
    "waterGun",   "brush",     "DrillSound",  "BlurSound",        "paintSound",
    "soap",       "wax",       "buff",        "CementMix"};

// The size test asks for something in front of the suffix, so a clip called just "Music" would not
// count.
bool IsMusic(const std::string& name) {
    return name.size() > 5 && name.ends_with("Music");
}

TEST(ClipLibraryTest, HasEveryManagerClipInDeclarationOrderAndTheMusic) {
    const std::vector<std::string_view> manager = {"stoneSound",
                                                   "TruckMove",
                                                   "StoneDropSound",
                                                   "ClosePopup",
                                                   "Popupsound",
                                                   "ButtonClick",
                                                   "PlayClickSound",
                                                   "LiftUpSound",
                                                   "ItemPick",
                                                   "ItemDrop",
                                                   "ItemMiss",
                                                   "TruckStartMove",
                                                   "TruckMove2",
                                                   "WorkingCompleteSound",
                                                   "TruckIdle",
                                                   "ZoomIn",
                                                   "ZoomOut",
                                                   "completedSound",
                                                   "WashItemWorkingComplete",
                                                   "UnlockItem",
                                                   "starSound"};
    EXPECT_EQ(ClipLibrary::ManagerClipNames(), manager);
    const std::vector<std::string_view> music = {"MenuMusic", "WorkMusic", "WashMusic"};
    EXPECT_EQ(ClipLibrary::MusicNames(), music);

    // The loop below looks only at listed names, so the sizes are compared first to catch a clip
    // that no name stands for.
    ASSERT_EQ(Library().Clips().size(), ClipLibrary::AllNames().size());
    for (std::string_view name : ClipLibrary::AllNames()) {
        const Clip* clip = Library().Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        // Compared both ways: a looping clip missing from kLoopable fails just like a listed clip
        // that does not loop.
        EXPECT_EQ(clip->loopable, kLoopable.count(clip->name) == 1) << name;
    }
    EXPECT_EQ(Library().Find("NoSuchClip"), nullptr);
    EXPECT_TRUE(SynthesizeClip("NoSuchClip").samples.empty());
}

TEST(ClipLibraryTest, EveryClipIsAudibleNormalisedAndOfItsKindsLength) {
    for (const Clip& clip : Library().Clips()) {
        SCOPED_TRACE(clip.name);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(),
                                [](float s) { return std::isfinite(s) && std::abs(s) <= 1.0f; }));
        EXPECT_NEAR(Peak(clip), dsp::kClipPeak, 1e-4f);
        // A single spike in silence would pass the peak check; the RMS floor asks for sound
        // through the clip.
        EXPECT_GT(Rms(clip), 0.02f);
        const double seconds = clip.Duration();
        // Music is loopable too, so it has to be tested first, or it would be held to the 1 to 4
        // second range of the other loops.
        if (IsMusic(clip.name)) {
            EXPECT_TRUE(seconds >= 8.0 && seconds <= 16.0) << seconds;
        } else if (clip.loopable) {
            EXPECT_TRUE(seconds >= 1.0 && seconds <= 4.0) << seconds;
        } else {
            EXPECT_TRUE(seconds >= 0.05 && seconds <= 1.5) << seconds;
        }
    }
}

TEST(ClipLibraryTest, OneShotsStartAndEndOnSilence) {
    for (const Clip& clip : Library().Clips()) {
        // A loop never has to begin or end on silence; its two ends need only fit each other,
        // which LoopSeamTest checks.
        if (clip.loopable) continue;
        SCOPED_TRACE(clip.name);
        EXPECT_LT(std::abs(clip.samples.front()), 0.01f);
        EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
    }
}

TEST(ClipLibraryTest, NoTwoClipsAreTheSame) {
    const auto& clips = Library().Clips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            // Only the samples are compared, so the same sound under two names fails. Starting j
            // at i + 1 takes each pair once and never sets a clip against itself.
            EXPECT_NE(clips[i].samples, clips[j].samples) << clips[i].name << " " << clips[j].name;
        }
    }
}

TEST(ClipLibraryTest, SynthesisIsDeterministic) {
    // A second library built in the same process must match sample for sample, so synthesis may
    // not depend on a changing seed or on state left by the first build.
    const ClipLibrary again;
    ASSERT_EQ(again.Clips().size(), Library().Clips().size());
    for (std::size_t i = 0; i < again.Clips().size(); ++i) {
        EXPECT_EQ(again.Clips()[i].samples, Library().Clips()[i].samples) << again.Clips()[i].name;
    }
}

// The step from the last sample back to the first, against the steps around it: a seam is
// clean when it is no larger than the largest step within 10 ms either side of it.
class LoopSeamTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LoopSeamTest, SeamIsNoLouderThanTheStepsAroundIt) {
    const Clip clip = SynthesizeClip(GetParam());
    ASSERT_TRUE(clip.loopable);
    const auto& s = clip.samples;
    const std::size_t n = s.size();
    const std::size_t window = static_cast<std::size_t>(clip.sampleRate / 100);
    float around = 0.0f;
    for (std::size_t k = 0; k < window; ++k) {
        // The first line walks forward from the start and the second backward from the end. At
        // 44100 Hz the window is 441 steps, so k reaches 440 and the reads go as far as s[441] and
        // s[n - 442]; the clip needs at least window + 1 samples.
        around = std::max(around, std::abs(s[k + 1] - s[k]));
        around = std::max(around, std::abs(s[n - 1 - k] - s[n - 2 - k]));
    }
    float inside = 0.0f;
    for (std::size_t i = 1; i < n; ++i) inside = std::max(inside, std::abs(s[i] - s[i - 1]));
    const float seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, around);
    EXPECT_LE(seam, inside);
}

// The clip name becomes the test name, and GoogleTest takes only letters, digits and underscores
// there, so names in kLoopable must keep to those.
INSTANTIATE_TEST_SUITE_P(Loops, LoopSeamTest,
                         ::testing::ValuesIn(std::vector<std::string>(kLoopable.begin(),
                                                                      kLoopable.end())),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sound
