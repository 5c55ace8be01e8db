#pragma once
// The small toolbox every clip recipe is built from: noise, oscillators, envelopes, filters
// and the finishing steps (edge fades, seamless loops, normalising).

#include <cstdint>
#include <vector>

namespace sound::dsp {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
// Every clip is turned up to this peak, leaving headroom for a few sounds at once.
constexpr float kClipPeak = 0.8f;

int SampleCount(float seconds, int rate);
float MidiToHz(float note);

// Seeded noise so every run (and every machine) builds the very same clips.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t NextBits();
    float Uniform();  // [0, 1)
    float Bipolar();  // [-1, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

  private:
    std::uint32_t state_;
};

enum class Wave { Sine, Square, Triangle, Saw };

// Accumulates phase, so a pitch that moves every sample still gives a smooth wave.
class Oscillator {
  public:
    Oscillator(Wave wave, int rate, float phase = 0.0f) : wave_(wave), rate_(rate), phase_(phase) {}
    float Next(float hz);

  private:
    Wave wave_;
    int rate_;
    double phase_;  // 0..1
};

// One period of each wave at phase 0..1. The square is rounded (no hard edges, no harsh
// buzz); the saw is smoothed where it jumps so low engine tones stay clean.
float WaveAt(Wave wave, double phase, double phaseStep);

// Attack-decay-sustain-release, linear segments; the release starts from wherever the level
// was when the note was let go after `hold` seconds.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    float At(float t, float hold) const;
    float Length(float hold) const { return hold + release; }
};

// A quick linear attack followed by an exponential fall (plucks, bells, knocks), stepped one
// sample at a time without an exp() per sample.
class StrikeEnvelope {
  public:
    StrikeEnvelope(float attack, float decayTime, int rate);
    float Next();

  private:
    int attackSamples_;
    int index_ = 0;
    float level_ = 1.0f;
    float fall_;  // multiplier per sample after the attack
};

// A frequency moving exponentially from `from` to `to` over `seconds`, then holding.
class Glide {
  public:
    Glide(float from, float to, float seconds, int rate);
    float Next();

  private:
    float hz_;
    float to_;
    float ratio_;
    int samplesLeft_;
};

// Rising edge 0..1 over `width` seconds starting at `start`, smooth (raised cosine).
float SmoothStep(float t, float start, float width);

class OnePole {
  public:
    OnePole(float hz, int rate) { SetCutoff(hz, rate); }
    void SetCutoff(float hz, int rate);
    float Lowpass(float x);
    float Highpass(float x) { return x - Lowpass(x); }

  private:
    float a_ = 0.0f;
    float z_ = 0.0f;
};

// State-variable filter whose cutoff may move every sample without blowing up: the
// whooshes sweep it.
class Svf {
  public:
    struct Out {
        float low, band, high;
    };
    explicit Svf(int rate) : rate_(rate) {}
    Out Process(float x, float hz, float q);

  private:
    int rate_;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

// Short fades at both ends so a one-shot starts and ends on silence.
void FadeEdges(std::vector<float>& samples, int rate, float fadeIn = 0.002f,
               float fadeOut = 0.006f);

// `samples` holds the loop plus `overlap` extra samples; the extra tail is crossfaded over
// the loop's beginning and dropped, so the end runs into the start as it runs into its own
// continuation. Equal-power suits noisy material, linear suits periodic material.
void CrossfadeLoop(std::vector<float>& samples, int overlap, bool equalPower);

void Normalise(std::vector<float>& samples, float peak = kClipPeak);

}  // namespace sound::dsp
