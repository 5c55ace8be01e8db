/*
 * Provides the arithmetic for rendering clips: time and pitch conversion, noise, waves, envelopes,
 * filters and the finishing steps on a whole buffer. The generators and filters keep state and
 * advance by one step per call, so a caller steps each one once per sample, in order. The wave
 * functions and the Adsr keep no position and can be asked for any moment. The buffer functions
 * work in place, and CrossfadeLoop also shortens its buffer.
 */
#include "sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound::dsp {

int SampleCount(float seconds, int rate) {
    // Rounds to the nearest sample and turns negative times into 0: 0.012 s at 44100 is 529.2, so
    // 529.
    return std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(rate))));
}

float MidiToHz(float note) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

std::uint32_t Rng::NextBits() {
    // xorshift32: tiny, fast, and the same everywhere (unlike the standard distributions).
    state_ ^= state_ << 13;
    // The state is unsigned, so this shift brings in zeros. A non-zero state never reaches zero,
    // but a zero one would stay there, which is why the constructor replaces a zero seed.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::Uniform() {
    // Only 24 bits are kept because a float holds them exactly. The largest result is
    // 16777215/16777216; converting all 32 bits could round up to 1.
    return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Bipolar() {
    return Uniform() * 2.0f - 1.0f;
}

namespace {

// Rounds off the saw's jump over one sample (polyBLEP), removing most of its aliasing.
double Blep(double phase, double dt) {
    // A zero step has no width to smooth over and would divide by zero below.
    if (dt <= 0.0) return 0.0;
    if (phase < dt) {
        const double x = phase / dt;
        // Just after the jump the correction runs from -1 up to 0, and just before it from 0 up to
        // 1. WaveAt subtracts it, so the saw meets at 0 from both sides instead of leaping from 1
        // to -1.
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// The sine and the rounded square come from tables: a few thousand clips' worth of sin()
// and tanh() calls were most of the start-up cost, and at this size the table's error is far
// below anything audible.
constexpr int kTableSize = 4096;

struct WaveTables {
    // The extra entry repeats the start of the period, so interpolation can read i + 1 even at the
    // last index.
    std::array<float, kTableSize + 1> sine;
    std::array<float, kTableSize + 1> square;
    WaveTables() {
        // tanh(4) is slightly below 1; dividing by it brings the square's peaks back to 1.
        const float norm = 1.0f / std::tanh(4.0f);
        for (int i = 0; i <= kTableSize; ++i) {
            const double s = std::sin(2.0 * 3.14159265358979 * i / kTableSize);
            sine[i] = static_cast<float>(s);
            square[i] = std::tanh(4.0f * static_cast<float>(s)) * norm;
        }
    }
};

const WaveTables& Tables() {
    static const WaveTables tables;
    return tables;
}

float Lookup(const std::array<float, kTableSize + 1>& table, double phase) {
    // Truncation instead of std::floor: floor is a library call on plain x86-64, and this
    // runs for nearly every sample of every clip.
    auto whole = static_cast<long long>(phase);
    // Truncation goes towards zero, so a negative phase needs one more step down: -0.25 gives
    // whole -1 and a fraction of 0.75.
    if (static_cast<double>(whole) > phase) --whole;
    const double x = (phase - static_cast<double>(whole)) * kTableSize;
    // A tiny negative phase can round to a fraction of exactly 1, which would index past the last
    // pair without the clamp.
    const int i = std::clamp(static_cast<int>(x), 0, kTableSize - 1);
    const float frac = static_cast<float>(x - i);
    return table[i] + (table[i + 1] - table[i]) * frac;
}

}  // namespace

float WaveAt(Wave wave, double phase, double phaseStep) {
    // The table waves wrap any phase, but triangle and saw expect 0..1. Only the saw uses
    // phaseStep.
    switch (wave) {
        case Wave::Sine:
            return Lookup(Tables().sine, phase);
        case Wave::Square:
            return Lookup(Tables().square, phase);
        case Wave::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - Blep(phase, phaseStep));
    }
    return 0.0f;
}

float Oscillator::Next(float hz) {
    const double step = static_cast<double>(hz) / rate_;
    // The smoothing width must be positive even when hz is negative and the phase runs backwards.
    const float value = WaveAt(wave_, phase_, std::abs(step));
    phase_ += step;
    phase_ -= std::floor(phase_);
    return value;
}

float Adsr::At(float t, float hold) const {
    auto held = [this](float u) {
        if (u < 0.0f) return 0.0f;
        if (u < attack) return u / attack;
        // A zero attack or decay never reaches its own division, because the range test before it
        // fails.
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < hold) return held(t);
    if (release <= 0.0f || t >= hold + release) return 0.0f;
    // With the defaults and a hold of 0.055 s the note is halfway through its decay at 0.85, so
    // the release falls from 0.85 and not from the sustain level.
    return held(hold) * (1.0f - (t - hold) / release);
}

StrikeEnvelope::StrikeEnvelope(float attack, float decayTime, int rate)
    : attackSamples_(SampleCount(attack, rate)),
      fall_(std::exp(-1.0f / (std::max(decayTime, 1e-4f) * static_cast<float>(rate)))) {}

float StrikeEnvelope::Next() {
    // The attack steps from 0 up to just under 1 and the fall then starts at exactly 1. With no
    // attack samples the division is never reached.
    if (index_ < attackSamples_) return static_cast<float>(index_++) / attackSamples_;
    const float value = level_;
    level_ *= fall_;
    return value;
}

Glide::Glide(float from, float to, float seconds, int rate)
    : hz_(from), to_(to), ratio_(1.0f), samplesLeft_(SampleCount(seconds, rate)) {
    // A constant ratio cannot start from or arrive at zero, so such a glide sits on its target
    // from the first sample.
    if (from <= 0.0f || to <= 0.0f || samplesLeft_ == 0) {
        hz_ = to;
        samplesLeft_ = 0;
        return;
    }
    // The n-th root spreads the change evenly in pitch: 200 to 800 over 2 samples has ratio 2 and
    // yields 200, 400, then 800.
    ratio_ = std::pow(to / from, 1.0f / static_cast<float>(samplesLeft_));
}

float Glide::Next() {
    if (samplesLeft_ <= 0) return to_;
    const float value = hz_;
    hz_ *= ratio_;
    --samplesLeft_;
    return value;
}

float SmoothStep(float t, float start, float width) {
    // With a width of 0 these two tests cover every t, so the division is not reached.
    if (t <= start) return 0.0f;
    if (t >= start + width) return 1.0f;
    return 0.5f - 0.5f * std::cos(kPi * (t - start) / width);
}

void OnePole::SetCutoff(float hz, int rate) {
    a_ = 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate));
}

float OnePole::Lowpass(float x) {
    // Highpass goes through here too, so calling both filters on one object for the same sample
    // advances the state twice.
    z_ += a_ * (x - z_);
    return z_;
}

Svf::Out Svf::Process(float x, float hz, float q) {
    // tan() grows without bound towards half the sample rate, so the cutoff stops at 0.45 of it,
    // 19845 Hz at 44100.
    const float nyquistSafe = 0.45f * static_cast<float>(rate_);
    const float g = std::tan(kPi * std::clamp(hz, 10.0f, nyquistSafe) / static_cast<float>(rate_));
    const float k = 1.0f / std::max(q, 0.1f);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = x - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // The states change only after both outputs are computed, since each output needs the old
    // pair.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
}

void FadeEdges(std::vector<float>& samples, int rate, float fadeIn, float fadeOut) {
    const int n = static_cast<int>(samples.size());
    const int in = std::min(n, SampleCount(fadeIn, rate));
    const int out = std::min(n, SampleCount(fadeOut, rate));
    // The outermost sample at each end is multiplied by 0. At 44100 the default fades cover 88 and
    // 265 samples.
    for (int i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
}

void CrossfadeLoop(std::vector<float>& samples, int overlap, bool equalPower) {
    const int n = static_cast<int>(samples.size());
    overlap = std::clamp(overlap, 0, n / 2);
    const int length = n - overlap;
    // With 10 samples and an overlap of 3 the loop keeps 7. Sample 0 becomes old sample 7, the
    // natural successor of sample 6, which is now the last one; the original start then fades in.
    for (int i = 0; i < overlap; ++i) {
        const float w = static_cast<float>(i) / overlap;  // 0 at the loop start
        const float head = equalPower ? std::sin(w * kPi * 0.5f) : w;
        const float tail = equalPower ? std::cos(w * kPi * 0.5f) : 1.0f - w;
        samples[i] = samples[i] * head + samples[length + i] * tail;
    }
    samples.resize(static_cast<std::size_t>(length));
}

void Normalise(std::vector<float>& samples, float peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::max(largest, std::abs(s));
    // A silent or empty buffer is left alone, as there is no peak to divide by.
    if (largest <= 0.0f) return;
    const float gain = peak / largest;
    for (float& s : samples) s *= gain;
}

}  // namespace sound::dsp
