// Clicks, pops, whooshes and the little success jingles: bright, short and friendly.

#include "sound/dsp.h"
#include "sound/recipes.h"
#include "sound/voices.h"

namespace sound {

namespace {

using dsp::AddBlip;
using dsp::AddNoise;
using dsp::Wave;

// Used both for rendering and in the recipe table, so a clip's declared rate matches the rate its
// samples were computed at.
constexpr int kRate = 44100;

std::vector<float> Silence(float seconds) {
    // The length asked for here is the length of the finished clip: 0.07 s becomes 3087 samples.
    return std::vector<float>(static_cast<std::size_t>(dsp::SampleCount(seconds, kRate)), 0.0f);
}

float Note(float midi) {
    return dsp::MidiToHz(midi);
}

// Bell-like note for jingles: sine body with a shining octave on top.
void AddBell(std::vector<float>& b, float at, float midi, float decay, float amp) {
    // Length follows decay, so a slower bell also asks for a longer tail: a decay of 0.3 s
    // requests 1.5 s. The same note is given for both ends, so the pitch has nowhere to glide.
    AddBlip(b,
            {.at = at,
             .length = decay * 5.0f,
             .from = Note(midi),
             .to = Note(midi),
             .attack = 0.003f,
             .decay = decay,
             .amp = amp,
             .overtone = 0.35f},
            kRate);
}

// Rounded-square pluck for the quick steps of a jingle.
void AddPluck(std::vector<float>& b, float at, float midi, float decay, float amp) {
    // Differs from the bell in its square wave, slightly quicker attack and weaker overtone, which
    // keeps the steps distinct from the note they lead to.
    AddBlip(b,
            {.at = at,
             .length = decay * 5.0f,
             .wave = Wave::Square,
             .from = Note(midi),
             .to = Note(midi),
             .attack = 0.002f,
             .decay = decay,
             .amp = amp,
             .overtone = 0.2f},
            kRate);
}

void AddSparkles(std::vector<float>& b, dsp::Rng& rng, int count, float from, float until) {
    for (int i = 0; i < count; ++i) {
        // Each sparkle draws its pitch first and its start time second. The generator is the
        // caller's, so changing the count or the order of draws alters whatever is drawn after it.
        const float hz = rng.Range(2200.0f, 4200.0f);
        AddBlip(b,
                {.at = rng.Range(from, until),
                 .length = 0.12f,
                 .from = hz,
                 .to = hz * 1.1f,
                 .glide = 0.03f,
                 .attack = 0.001f,
                 .decay = 0.025f,
                 .amp = 0.18f},
                kRate);
    }
}

std::vector<float> ButtonClick() {
    auto b = Silence(0.07f);
    // Each noisy recipe seeds its own generator with a constant, so the clip is the same on every
    // run and editing one recipe does not disturb the noise in another.
    dsp::Rng rng(11);
    // The pitch falls a full octave in 12 ms, which is what makes it a tick and not a tone.
    AddBlip(b,
            {.length = 0.07f,
             .from = 2200,
             .to = 1100,
             .glide = 0.012f,
             .attack = 0.001f,
             .decay = 0.012f},
            kRate);
    // The noise covers only the first 12 ms of the 70 ms clip, sharpening the onset and leaving
    // the rest to the blip.
    AddNoise(b,
             {.length = 0.012f,
              .from = 4000,
              .to = 4000,
              .attack = 0.0005f,
              .decay = 0.003f,
              .amp = 0.35f},
             rng, kRate);
    return b;
}

std::vector<float> PlayClickSound() {
    auto b = Silence(0.22f);
    AddBlip(b,
            {.length = 0.1f,
             .wave = Wave::Square,
             .from = 660,
             .to = 700,
             .glide = 0.02f,
             .decay = 0.035f,
             .amp = 0.8f},
            kRate);
    // The second note starts 30 ms before the first one's 0.1 s is over, so they join without a
    // gap, and it ends exactly at the buffer's 0.22 s. Going from 660 to 990 is a step up of a
    // fifth.
    AddBlip(b,
            {.at = 0.07f,
             .length = 0.15f,
             .wave = Wave::Square,
             .from = 990,
             .to = 1000,
             .glide = 0.02f,
             .decay = 0.045f,
             .amp = 0.8f,
             .overtone = 0.2f},
            kRate);
    return b;
}

std::vector<float> Popupsound() {
    auto b = Silence(0.32f);
    // Opening rises by almost two octaves, 280 to 1100 Hz, while ClosePopup falls from 950 to 330,
    // so the pair is told apart by direction.
    AddBlip(b,
            {.length = 0.32f,
             .from = 280,
             .to = 1100,
             .glide = 0.12f,
             .attack = 0.004f,
             .decay = 0.07f,
             .overtone = 0.25f},
            kRate);
    return b;
}

std::vector<float> ClosePopup() {
    auto b = Silence(0.26f);
    dsp::Rng rng(12);
    AddBlip(b,
            {.length = 0.26f,
             .from = 950,
             .to = 330,
             .glide = 0.1f,
             .attack = 0.003f,
             .decay = 0.06f,
             .overtone = 0.2f},
            kRate);
    AddNoise(b, {.length = 0.01f, .from = 3000, .to = 3000, .decay = 0.003f, .amp = 0.2f}, rng,
             kRate);
    return b;
}

std::vector<float> ItemPick() {
    auto b = Silence(0.2f);
    AddBlip(b,
            {.length = 0.2f,
             .wave = Wave::Triangle,
             .from = 520,
             .to = 1040,
             .glide = 0.08f,
             .attack = 0.003f,
             .decay = 0.06f},
            kRate);
    // A quieter high note at three times the starting pitch. It enters at 0.05 s and lasts 0.15 s,
    // ending with the buffer.
    AddBlip(b,
            {.at = 0.05f, .length = 0.15f, .from = 1560, .to = 1560, .decay = 0.03f, .amp = 0.3f},
            kRate);
    return b;
}

std::vector<float> ItemDrop() {
    auto b = Silence(0.28f);
    dsp::Rng rng(13);
    AddBlip(
        b,
        {.length = 0.28f, .from = 420, .to = 130, .glide = 0.09f, .attack = 0.002f, .decay = 0.07f},
        kRate);
    // Low noise for the first 0.15 s adds a thud under the falling tone.
    AddNoise(b, {.length = 0.15f, .from = 300, .to = 200, .decay = 0.03f, .amp = 0.6f}, rng, kRate);
    return b;
}

// A gentle "oh-oh": two soft notes sliding down, never a harsh buzzer.
std::vector<float> ItemMiss() {
    auto b = Silence(0.75f);
    AddBlip(b,
            {.length = 0.32f,
             .wave = Wave::Triangle,
             .from = 392,
             .to = 370,
             .glide = 0.3f,
             .attack = 0.02f,
             .decay = 0.25f,
             .vibrato = 0.3f},
            kRate);
    // Starts 20 ms before the first note's 0.32 s runs out and ends at 0.75 s, the buffer's
    // length. The first note slides about one semitone and this one about four, so the second
    // sounds like the larger sigh.
    AddBlip(b,
            {.at = 0.3f,
             .length = 0.45f,
             .wave = Wave::Triangle,
             .from = 330,
             .to = 262,
             .glide = 0.35f,
             .attack = 0.02f,
             .decay = 0.3f,
             .vibrato = 0.4f},
            kRate);
    return b;
}

std::vector<float> Whoosh(float fromHz, float toHz, std::uint32_t seed) {
    auto b = Silence(0.5f);
    dsp::Rng rng(seed);
    AddNoise(b, {.length = 0.5f, .from = fromHz, .to = toHz, .q = 1.5f, .swell = true}, rng, kRate);
    // A faint tone follows the noise at 0.3 of its frequency. For ZoomIn that is 105 to 1260 Hz,
    // and at an amplitude of 0.08 it only hints at the pitch direction.
    AddBlip(b,
            {.length = 0.5f,
             .from = fromHz * 0.3f,
             .to = toHz * 0.3f,
             .glide = 0.45f,
             .attack = 0.2f,
             .decay = 0.12f,
             .amp = 0.08f},
            kRate);
    return b;
}

std::vector<float> ZoomIn() {
    return Whoosh(350.0f, 4200.0f, 14);
}
std::vector<float> ZoomOut() {
    // The same sweep as ZoomIn with the ends swapped; the different seed gives it noise of its
    // own.
    return Whoosh(4200.0f, 350.0f, 15);
}

std::vector<float> SelectionPanel() {
    auto b = Silence(0.3f);
    dsp::Rng rng(16);
    AddNoise(b, {.length = 0.3f, .from = 1800, .to = 600, .q = 1.2f, .swell = true}, rng, kRate);
    // The tone rises from 600 to 900 Hz while the noise falls from 1800 to 600. It runs from 0.05
    // to 0.25 s, inside the 0.3 s buffer.
    AddBlip(b,
            {.at = 0.05f,
             .length = 0.2f,
             .from = 600,
             .to = 900,
             .glide = 0.1f,
             .attack = 0.01f,
             .decay = 0.05f,
             .amp = 0.25f},
            kRate);
    return b;
}

// Level done: C major arpeggio up to a ringing top chord with sparkles.
std::vector<float> CompletedSound() {
    auto b = Silence(1.5f);
    dsp::Rng rng(17);
    const float steps[] = {72, 76, 79};
    // The plucks start at 0, 0.11 and 0.22 s, so the bell at 0.33 s lands as the fourth step of
    // the same rhythm.
    for (int i = 0; i < 3; ++i) AddPluck(b, 0.11f * i, steps[i], 0.1f, 0.6f);
    AddBell(b, 0.33f, 84, 0.5f, 0.8f);
    // These two enter together 0.12 s after the main bell and at less than half its amplitude,
    // turning the single top note into a chord.
    AddBell(b, 0.45f, 88, 0.4f, 0.35f);
    AddBell(b, 0.45f, 91, 0.4f, 0.35f);
    // Starts are drawn below 1.1 s and each sparkle lasts 0.12 s, so the last one is over by 1.22
    // s of the 1.5 s clip.
    AddSparkles(b, rng, 6, 0.4f, 1.1f);
    return b;
}

std::vector<float> WorkingCompleteSound() {
    auto b = Silence(1.2f);
    const float steps[] = {67, 72, 76, 79};
    // Four steps from 67 to 79, starting at 0, 0.1, 0.2 and 0.3 s. The bells follow at 0.42 s, a
    // slightly longer wait that sets off the final note.
    for (int i = 0; i < 4; ++i) AddPluck(b, 0.1f * i, steps[i], 0.12f, 0.55f);
    AddBell(b, 0.42f, 84, 0.45f, 0.8f);
    // Doubles the last pluck's pitch as a bell, at half the amplitude of the main one.
    AddBell(b, 0.42f, 79, 0.4f, 0.4f);
    return b;
}

// Bubbles rising into a bell: the washing version of "done".
std::vector<float> WashItemWorkingComplete() {
    auto b = Silence(1.0f);
    for (int i = 0; i < 3; ++i) {
        // The bubbles start at 300, 400 and 500 Hz and each climbs 2.3 times, so the last reaches
        // 1150 Hz. They last 0.08 s and come 0.09 s apart, leaving 10 ms between them so that they
        // stay separate.
        const float base = 300.0f + 100.0f * i;
        AddBlip(b,
                {.at = 0.09f * i,
                 .length = 0.08f,
                 .from = base,
                 .to = base * 2.3f,
                 .glide = 0.06f,
                 .attack = 0.003f,
                 .decay = 0.04f,
                 .amp = 0.7f},
                kRate);
    }
    AddBell(b, 0.3f, 88, 0.35f, 0.8f);
    // Seven semitones above the first bell and half as loud, entering while that one still rings.
    AddBell(b, 0.38f, 95, 0.3f, 0.4f);
    return b;
}

// "Ta-daa": a short pickup and a long shimmering note a fourth above.
std::vector<float> UnlockItem() {
    auto b = Silence(0.9f);
    dsp::Rng rng(18);
    AddPluck(b, 0.0f, 79, 0.06f, 0.6f);
    // Calls AddBlip directly because AddBell has no vibrato and would stretch a 0.35 s decay to
    // 1.75 s. Here the note ends at 0.87 s, just inside the 0.9 s buffer.
    AddBlip(b,
            {.at = 0.12f,
             .length = 0.75f,
             .from = Note(84),
             .to = Note(84),
             .attack = 0.004f,
             .decay = 0.35f,
             .amp = 0.8f,
             .overtone = 0.4f,
             .vibrato = 0.15f},
            kRate);
    // Starts with the long note and swells under it at low amplitude, ending at 0.72 s, before the
    // note does.
    AddNoise(b,
             {.at = 0.12f,
              .length = 0.6f,
              .from = 7000,
              .to = 5000,
              .q = 0.8f,
              .swell = true,
              .amp = 0.15f},
             rng, kRate);
    return b;
}

std::vector<float> StarSound() {
    auto b = Silence(0.75f);
    dsp::Rng rng(19);
    const float steps[] = {88, 92, 95, 100};
    // Starts are only 50 ms apart, so the notes blur into one chord. The decay grows from 0.12 to
    // 0.24 s, letting the highest note ring longest.
    for (int i = 0; i < 4; ++i) AddBell(b, 0.05f * i, steps[i], 0.12f + 0.04f * i, 0.5f);
    AddSparkles(b, rng, 3, 0.15f, 0.5f);
    return b;
}

}  // namespace

const std::vector<Recipe>& InterfaceRecipes() {
    // Entries hold functions, not samples, so nothing is rendered until SynthesizeClip calls make.
    // The names are the lookup keys and must match the ClipLibrary lists letter for letter, even
    // where the function is spelled differently, as with completedSound. The false marks a
    // one-shot, which gets its edges faded. The table is static because FindRecipe returns
    // pointers into it.
    static const std::vector<Recipe> recipes = {
        {"ClosePopup", false, kRate, ClosePopup},
        {"Popupsound", false, kRate, Popupsound},
        {"ButtonClick", false, kRate, ButtonClick},
        {"PlayClickSound", false, kRate, PlayClickSound},
        {"ItemPick", false, kRate, ItemPick},
        {"ItemDrop", false, kRate, ItemDrop},
        {"ItemMiss", false, kRate, ItemMiss},
        {"WorkingCompleteSound", false, kRate, WorkingCompleteSound},
        {"ZoomIn", false, kRate, ZoomIn},
        {"ZoomOut", false, kRate, ZoomOut},
        {"completedSound", false, kRate, CompletedSound},
        {"WashItemWorkingComplete", false, kRate, WashItemWorkingComplete},
        {"UnlockItem", false, kRate, UnlockItem},
        {"starSound", false, kRate, StarSound},
        {"selectionpanelSound", false, kRate, SelectionPanel},
    };
    return recipes;
}

}  // namespace sound
