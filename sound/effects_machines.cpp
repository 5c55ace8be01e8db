// Engines, hydraulics, stones, pump and water. The running sounds are loops: each frequency
// fits a whole number of times into the loop, and the noisy parts are crossfaded over the
// start, so a truck can idle for minutes without a tick at the seam.

#include <cmath>
#include <utility>

#include "sound/dsp.h"
#include "sound/recipes.h"
#include "sound/voices.h"

namespace sound {

namespace {

using dsp::OnePole;
using dsp::Oscillator;
using dsp::Wave;

constexpr int kRate = 44100;
constexpr float kLoopOverlap = 0.15f;  // seconds crossfaded over each loop's start

float TimeOf(int i) {
    return static_cast<float>(i) / static_cast<float>(kRate);
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(dsp::SampleCount(seconds, kRate)), 0.0f);
}

std::vector<float> Seamless(std::vector<float> b, bool noisy) {
    dsp::CrossfadeLoop(b, dsp::SampleCount(kLoopOverlap, kRate), noisy);
    return b;
}

struct Engine {
    float seconds;     // loop length
    float hz;          // firing tone
    float chugHz;      // the putter rhythm
    float chugDepth;   // 0 smooth .. 1 fully chopped
    float brightness;  // low-pass cutoff, Hz
    float rumble;      // level of the low noise under the tone
};

std::vector<float> EngineLoop(const Engine& e, std::uint32_t seed) {
    auto b = Silence(e.seconds + kLoopOverlap);
    dsp::Rng rng(seed);
    Oscillator saw(Wave::Saw, kRate), sub(Wave::Square, kRate), chug(Wave::Sine, kRate);
    OnePole toneA(e.brightness, kRate), toneB(e.brightness, kRate);
    OnePole gritA(180.0f, kRate), gritB(180.0f, kRate);
    for (float& s : b) {
        const float pulse = 0.5f + 0.5f * chug.Next(e.chugHz);
        const float level = 1.0f - e.chugDepth + e.chugDepth * pulse * pulse;
        const float voice =
            toneB.Lowpass(toneA.Lowpass(0.7f * saw.Next(e.hz) + 0.5f * sub.Next(e.hz * 0.5f)));
        s = level * (voice + 5.0f * e.rumble * gritB.Lowpass(gritA.Lowpass(rng.Bipolar())));
    }
    return Seamless(std::move(b), false);
}

std::vector<float> TruckMove() {
    return EngineLoop({2.0f, 62, 10, 0.45f, 500, 0.5f}, 21);
}
std::vector<float> TruckMove2() {
    return EngineLoop({3.0f, 76, 12, 0.4f, 650, 0.5f}, 22);
}
std::vector<float> TruckIdle() {
    return EngineLoop({1.5f, 44, 8, 0.7f, 320, 0.35f}, 23);
}

// Crank, catch, rev: the engine coming to life before the truck rolls off.
std::vector<float> TruckStartMove() {
    auto b = Silence(1.3f);
    dsp::Rng rng(24);
    Oscillator saw(Wave::Saw, kRate), sub(Wave::Square, kRate), chug(Wave::Sine, kRate);
    OnePole toneA(550.0f, kRate), toneB(550.0f, kRate);
    OnePole gritA(200.0f, kRate), gritB(200.0f, kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float t = TimeOf(static_cast<int>(i));
        const float caught = dsp::SmoothStep(t, 0.35f, 0.1f);
        const float hz = 28.0f + 12.0f * caught + 45.0f * dsp::SmoothStep(t, 0.4f, 0.35f) -
                         15.0f * dsp::SmoothStep(t, 0.8f, 0.4f);
        const float depth = 0.9f - 0.5f * caught;
        const float pulse = 0.5f + 0.5f * chug.Next(caught > 0.5f ? hz / 6.0f : 7.5f);
        const float level = (0.55f + 0.45f * caught) * (1.0f - dsp::SmoothStep(t, 0.95f, 0.35f));
        const float voice =
            toneB.Lowpass(toneA.Lowpass(0.7f * saw.Next(hz) + 0.5f * sub.Next(hz * 0.5f)));
        b[i] = level * (1.0f - depth + depth * pulse * pulse) *
               (voice + 2.5f * gritB.Lowpass(gritA.Lowpass(rng.Bipolar())));
    }
    return b;
}

struct Hydraulic {
    float seconds;
    float hz;
    float tremoloHz;
    float tremoloDepth;
    float hiss;
};

// A motor whine with a hiss of oil under pressure.
std::vector<float> HydraulicLoop(const Hydraulic& h, std::uint32_t seed) {
    auto b = Silence(h.seconds + kLoopOverlap);
    dsp::Rng rng(seed);
    Oscillator tri(Wave::Triangle, kRate), saw(Wave::Saw, kRate), wobble(Wave::Sine, kRate);
    OnePole toneA(700.0f, kRate), toneB(700.0f, kRate), hiss(2500.0f, kRate);
    for (float& s : b) {
        const float level = 1.0f - h.tremoloDepth * (0.5f + 0.5f * wobble.Next(h.tremoloHz));
        const float voice =
            toneB.Lowpass(toneA.Lowpass(0.6f * tri.Next(h.hz) + 0.4f * saw.Next(h.hz * 0.5f)));
        s = level * (voice + h.hiss * hiss.Highpass(rng.Bipolar()));
    }
    return Seamless(std::move(b), false);
}

std::vector<float> LiftUpSound() {
    return HydraulicLoop({2.0f, 180, 4, 0.15f, 0.12f}, 25);
}
std::vector<float> MachinePullSound() {
    return HydraulicLoop({2.0f, 130, 3, 0.2f, 0.1f}, 26);
}

void AddPebbles(std::vector<float>& b, dsp::Rng& rng, int count, float until, bool settling) {
    for (int i = 0; i < count; ++i) {
        const float u = rng.Uniform();
        // A dropped load lands mostly at once and then settles; a pour stays even.
        const float at = settling ? until * u * u : until * u;
        const float amp = settling ? 0.9f * (1.0f - at / until) + 0.1f : rng.Range(0.3f, 1.0f);
        dsp::AddKnock(b, at, rng.Range(650.0f, 2500.0f), rng.Range(0.006f, 0.015f), amp, rng,
                      kRate);
    }
}

std::vector<float> StoneSound() {
    auto b = Silence(2.0f + kLoopOverlap);
    dsp::Rng rng(27);
    AddPebbles(b, rng, 80, 2.0f + kLoopOverlap - 0.1f, false);
    dsp::AddNoise(b,
                  {.length = 2.0f + kLoopOverlap,
                   .from = 400,
                   .to = 400,
                   .q = 0.5f,
                   .attack = 0.0f,
                   .decay = 100.0f,
                   .amp = 0.35f},
                  rng, kRate);
    return Seamless(std::move(b), true);
}

std::vector<float> StoneDropSound() {
    auto b = Silence(0.9f);
    dsp::Rng rng(28);
    dsp::AddBlip(b, {.length = 0.6f, .from = 95, .to = 45, .glide = 0.15f, .decay = 0.12f}, kRate);
    AddPebbles(b, rng, 35, 0.75f, true);
    return b;
}

// "Ka-chunk, pssh".
std::vector<float> PumpSound() {
    auto b = Silence(0.55f);
    dsp::Rng rng(29);
    dsp::AddBlip(b, {.length = 0.3f, .from = 140, .to = 60, .glide = 0.05f, .decay = 0.06f}, kRate);
    dsp::AddKnock(b, 0.0f, 1100.0f, 0.01f, 0.5f, rng, kRate);
    dsp::AddNoise(b,
                  {.at = 0.12f,
                   .length = 0.4f,
                   .from = 2500,
                   .to = 1800,
                   .q = 0.8f,
                   .attack = 0.01f,
                   .decay = 0.1f,
                   .amp = 0.6f},
                  rng, kRate);
    return b;
}

std::vector<float> LiquidSound() {
    auto b = Silence(1.5f);
    dsp::Rng rng(30);
    dsp::AddNoise(b,
                  {.length = 1.5f, .from = 500, .to = 400, .q = 0.5f, .swell = true, .amp = 0.3f},
                  rng, kRate);
    for (int i = 0; i < 14; ++i) {
        const float hz = rng.Range(180.0f, 420.0f);
        dsp::AddBlip(b,
                     {.at = rng.Range(0.0f, 1.35f),
                      .length = 0.08f,
                      .from = hz,
                      .to = hz * 2.2f,
                      .glide = 0.035f,
                      .attack = 0.003f,
                      .decay = 0.03f,
                      .amp = rng.Range(0.5f, 0.9f)},
                     kRate);
    }
    return b;
}

// The mixer's drum turning wet cement: a low motor hum, a slosh at every turn and a little
// gravel rolling inside; three turns to the loop.
std::vector<float> CementMix() {
    constexpr float kLoop = 2.0f;
    auto b = Silence(kLoop + kLoopOverlap);
    dsp::Rng rng(32);
    Oscillator hum(Wave::Triangle, kRate), turn(Wave::Sine, kRate);
    OnePole humTone(260.0f, kRate), sloshLow(260.0f, kRate), sloshHigh(1100.0f, kRate);
    for (float& s : b) {
        const float swell = 0.5f + 0.5f * turn.Next(1.5f);
        const float slosh = sloshHigh.Lowpass(sloshLow.Highpass(rng.Bipolar()));
        s = 0.45f * humTone.Lowpass(hum.Next(55.0f)) + 1.4f * swell * swell * slosh;
    }
    AddPebbles(b, rng, 24, kLoop + kLoopOverlap - 0.1f, false);
    return Seamless(std::move(b), true);
}

// Tick-tock of a counter wheel; ticks fall on whole eighths of the loop, so it wraps cleanly.
std::vector<float> MeterSound() {
    auto b = Silence(1.0f);
    dsp::Rng rng(31);
    for (int k = 0; k < 8; ++k) {
        dsp::AddKnock(b, 0.125f * k, k % 2 ? 1800.0f : 2400.0f, 0.004f, 0.8f, rng, kRate);
    }
    return b;
}

std::vector<float> WaterGun() {
    auto b = Silence(2.0f + kLoopOverlap);
    dsp::Rng rng(32);
    dsp::Svf spray(kRate);
    OnePole body(500.0f, kRate);
    Oscillator flutter(Wave::Sine, kRate);
    for (float& s : b) {
        const float noise = rng.Bipolar();
        const float level = 0.85f + 0.15f * flutter.Next(7.0f);
        s = level * (spray.Process(noise, 2600.0f, 0.6f).band + 0.8f * body.Lowpass(noise));
    }
    return Seamless(std::move(b), true);
}

// Two scrubbing strokes per loop, the band following the pressure of the stroke.
std::vector<float> Brush() {
    auto b = Silence(1.2f + kLoopOverlap);
    dsp::Rng rng(33);
    dsp::Svf bristles(kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float stroke = std::sin(dsp::kPi * TimeOf(static_cast<int>(i)) / 0.6f);
        const float pressure = 0.25f + 0.75f * stroke * stroke;
        b[i] = pressure * bristles.Process(rng.Bipolar(), 900.0f + 1200.0f * pressure, 1.0f).band;
    }
    return Seamless(std::move(b), true);
}

// The rock drill: a fast hammering motor with rock chips rattling off the bit. The hammer
// blows fall on whole periods of the loop, so it wraps without a seam.
std::vector<float> DrillSound() {
    auto b = Silence(1.2f + kLoopOverlap);
    dsp::Rng rng(34);
    Oscillator motor(Wave::Saw, kRate), hammer(Wave::Square, kRate), sub(Wave::Sine, kRate);
    OnePole toneA(900.0f, kRate), toneB(900.0f, kRate), grit(3200.0f, kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float beat = 0.5f + 0.5f * hammer.Next(15.0f);
        const float voice =
            toneB.Lowpass(toneA.Lowpass(0.6f * motor.Next(120.0f))) + 0.35f * sub.Next(60.0f);
        b[i] = (0.55f + 0.45f * beat) * voice + 0.25f * beat * grit.Highpass(rng.Bipolar());
    }
    AddPebbles(b, rng, 30, 1.2f, false);
    return Seamless(std::move(b), true);
}

// A tree laid on the truck: a woody thump, a creak, and the leaves swishing after it.
std::vector<float> DropTreeSound() {
    auto b = Silence(1.0f);
    dsp::Rng rng(35);
    dsp::AddBlip(b, {.length = 0.45f, .from = 120, .to = 55, .glide = 0.12f, .decay = 0.1f}, kRate);
    dsp::AddKnock(b, 0.01f, 420.0f, 0.02f, 0.8f, rng, kRate);
    dsp::AddBlip(b,
                 {.at = 0.08f,
                  .length = 0.25f,
                  .from = 300,
                  .to = 240,
                  .glide = 0.2f,
                  .attack = 0.02f,
                  .decay = 0.08f,
                  .amp = 0.3f},
                 kRate);
    dsp::AddNoise(b,
                  {.at = 0.05f,
                   .length = 0.8f,
                   .from = 4200,
                   .to = 2600,
                   .q = 0.7f,
                   .attack = 0.03f,
                   .decay = 0.25f,
                   .amp = 0.45f},
                  rng, kRate);
    return b;
}

// The leaf blower: a fan's rushing air over a small motor's hum; 120 Hz fits the loop.
std::vector<float> BlurSound() {
    auto b = Silence(1.0f + kLoopOverlap);
    dsp::Rng rng(34);
    dsp::Svf air(kRate);
    Oscillator motor(Wave::Saw, kRate);
    OnePole hum(700.0f, kRate);
    for (float& s : b) {
        const float rush = air.Process(rng.Bipolar(), 1500.0f, 0.5f).band;
        s = rush + 0.35f * hum.Lowpass(motor.Next(120.0f));
    }
    return Seamless(std::move(b), true);
}

// The paint remover's spray: a bright hiss that pulses with the trigger finger four times
// a loop.
std::vector<float> PaintSound() {
    auto b = Silence(1.0f + kLoopOverlap);
    dsp::Rng rng(35);
    OnePole body(5200.0f, kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float pulse =
            0.75f + 0.25f * std::cos(2 * dsp::kPi * 4 * TimeOf(static_cast<int>(i)));
        const float noise = rng.Bipolar();
        b[i] = pulse * (noise - body.Lowpass(noise) * 0.6f);
    }
    return Seamless(std::move(b), true);
}

// The sponge: soft squelching foam with little bubbles popping, rising blips of a sine.
std::vector<float> SoapSound() {
    auto b = Silence(1.2f + kLoopOverlap);
    dsp::Rng rng(36);
    dsp::Svf squelch(kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float stroke = std::sin(dsp::kPi * TimeOf(static_cast<int>(i)) / 0.4f);
        b[i] = 0.5f * stroke * stroke * squelch.Process(rng.Bipolar(), 600.0f, 2.0f).band;
    }
    for (int k = 0; k < 9; ++k) {
        const float at = rng.Range(0.0f, 1.1f);
        const float from = rng.Range(500.0f, 900.0f);
        dsp::Glide pitch(from, from * 2.2f, 0.05f, kRate);
        dsp::StrikeEnvelope env(0.003f, 0.04f, kRate);
        Oscillator blip(Wave::Sine, kRate);
        const std::size_t start = static_cast<std::size_t>(dsp::SampleCount(at, kRate));
        for (std::size_t i = start; i < b.size() && i < start + kRate / 12; ++i)
            b[i] += 0.6f * env.Next() * blip.Next(pitch.Next());
    }
    return Seamless(std::move(b), true);
}

// Wax rubbed on with a cloth: slow, low, soft strokes.
std::vector<float> WaxSound() {
    auto b = Silence(1.6f + kLoopOverlap);
    dsp::Rng rng(37);
    dsp::Svf cloth(kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const float stroke = std::sin(dsp::kPi * TimeOf(static_cast<int>(i)) / 0.8f);
        const float pressure = 0.2f + 0.8f * stroke * stroke;
        b[i] = pressure * cloth.Process(rng.Bipolar(), 350.0f + 400.0f * pressure, 0.9f).band;
    }
    return Seamless(std::move(b), true);
}

// The polisher: a motor's whine (200 Hz and its octave fit the loop) over the pad's swish.
std::vector<float> BuffSound() {
    auto b = Silence(1.0f + kLoopOverlap);
    dsp::Rng rng(38);
    Oscillator whine(Wave::Triangle, kRate), octave(Wave::Sine, kRate), wobble(Wave::Sine, kRate);
    dsp::Svf pad(kRate);
    for (float& s : b) {
        const float level = 0.85f + 0.15f * wobble.Next(5.0f);
        s = level * (0.45f * whine.Next(200.0f) + 0.2f * octave.Next(400.0f) +
                     pad.Process(rng.Bipolar(), 1100.0f, 0.8f).band);
    }
    return Seamless(std::move(b), true);
}

}  // namespace

const std::vector<Recipe>& MachineRecipes() {
    static const std::vector<Recipe> recipes = {
        {"stoneSound", true, kRate, StoneSound},
        {"TruckMove", true, kRate, TruckMove},
        {"StoneDropSound", false, kRate, StoneDropSound},
        {"LiftUpSound", true, kRate, LiftUpSound},
        {"TruckStartMove", false, kRate, TruckStartMove},
        {"TruckMove2", true, kRate, TruckMove2},
        {"TruckIdle", true, kRate, TruckIdle},
        {"MachinePullSound", true, kRate, MachinePullSound},
        {"PumpSound", false, kRate, PumpSound},
        {"LiquidSound", false, kRate, LiquidSound},
        {"CementMix", true, kRate, CementMix},
        {"MeterSound", true, kRate, MeterSound},
        {"waterGun", true, kRate, WaterGun},
        {"brush", true, kRate, Brush},
        {"DrillSound", true, kRate, DrillSound},
        {"DropTreeSound", false, kRate, DropTreeSound},
        {"BlurSound", true, kRate, BlurSound},
        {"paintSound", true, kRate, PaintSound},
        {"soap", true, kRate, SoapSound},
        {"wax", true, kRate, WaxSound},
        {"buff", true, kRate, BuffSound},
    };
    return recipes;
}

}  // namespace sound
