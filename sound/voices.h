#pragma once
// The two sound events most recipes are made of: a tone with a pitch glide ("blip") and a
// filtered noise burst. Both are added into an existing buffer at a time offset.

#include <vector>

#include "sound/dsp.h"

namespace sound::dsp {

struct Blip {
    float at = 0.0f;      // seconds into the buffer
    float length = 0.1f;  // seconds rendered; the envelope should have died by then
    Wave wave = Wave::Sine;
    float from = 440.0f;  // Hz at the start, gliding exponentially...
    float to = 440.0f;    // ...to this over `glide` seconds
    float glide = 0.05f;
    float attack = 0.002f;
    float decay = 0.05f;  // exponential fall after the attack
    float amp = 1.0f;
    float overtone = 0.0f;  // level of the octave above: a bell-like shine
    float vibrato = 0.0f;   // depth in semitones, at 6 Hz
};

void AddBlip(std::vector<float>& buffer, const Blip& blip, int rate);

struct NoiseBurst {
    float at = 0.0f;
    float length = 0.1f;
    float from = 1000.0f;  // band centre at the start, Hz, gliding exponentially...
    float to = 1000.0f;    // ...to this by the end of the burst
    float q = 0.7f;
    float attack = 0.001f;
    float decay = 0.03f;
    bool swell = false;  // a rise and fall over the whole length instead of attack/decay
    float amp = 1.0f;
};

void AddNoise(std::vector<float>& buffer, const NoiseBurst& burst, Rng& rng, int rate);

// A hard little tap (pebble, tick): a short falling tone with a click of noise on top.
void AddKnock(std::vector<float>& buffer, float at, float hz, float decay, float amp, Rng& rng,
              int rate);

}  // namespace sound::dsp
