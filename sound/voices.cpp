/*
 * Renders short tones and filtered noise sample by sample and adds them to a buffer the caller has
 * already sized. AddBlip and AddNoise turn times into sample counts, build fresh oscillators,
 * filters and envelopes for the call, and stop at the end of the sound or of the buffer. AddKnock
 * layers one of each at the same moment. Noise draws from the caller's Rng, so the order of calls
 * shapes each burst.
 */
#include "sound/voices.h"

#include <cmath>

namespace sound::dsp {

void AddBlip(std::vector<float>& buffer, const Blip& blip, int rate) {
    const int start = SampleCount(blip.at, rate);
    const int count = SampleCount(blip.length, rate);
    Oscillator tone(blip.wave, rate);
    Oscillator shine(Wave::Sine, rate);
    Oscillator wobble(Wave::Sine, rate);
    Glide glide(blip.from, blip.to, blip.glide, rate);
    StrikeEnvelope envelope(blip.attack, blip.decay, rate);
    for (int i = 0; i < count; ++i) {
        const std::size_t j = static_cast<std::size_t>(start + i);
        if (j >= buffer.size()) break;
        float hz = glide.Next();
        // Twelve semitones double the pitch: with vibrato 1, the wobble's peak of 1 multiplies hz
        // by 2^(1/12), about 1.059.
        if (blip.vibrato > 0.0f) hz *= std::exp2(blip.vibrato * wobble.Next(6.0f) / 12.0f);
        float body = tone.Next(hz);
        if (blip.overtone > 0.0f) body += blip.overtone * shine.Next(2.0f * hz);
        buffer[j] += blip.amp * envelope.Next() * body;
    }
}

void AddNoise(std::vector<float>& buffer, const NoiseBurst& burst, Rng& rng, int rate) {
    const int start = SampleCount(burst.at, rate);
    const int count = SampleCount(burst.length, rate);
    Svf filter(rate);
    Glide glide(burst.from, burst.to, burst.length, rate);
    StrikeEnvelope strike(burst.attack, burst.decay, rate);
    for (int i = 0; i < count; ++i) {
        const std::size_t j = static_cast<std::size_t>(start + i);
        if (j >= buffer.size()) break;
        const float band = filter.Process(rng.Bipolar(), glide.Next(), burst.q).band;
        float envelope;
        if (burst.swell) {
            // The phase covers half a cycle, so the squared sine starts at zero and nears it again
            // at the end: with count 100, i = 50 gives phase 0.25 and the peak, 1.
            const float s = WaveAt(Wave::Sine, 0.5 * i / count, 0.0);
            envelope = s * s;
        } else {
            envelope = strike.Next();
        }
        buffer[j] += burst.amp * envelope * band;
    }
}

void AddKnock(std::vector<float>& buffer, float at, float hz, float decay, float amp, Rng& rng,
              int rate) {
    // With hz 400 the tone drops from 520 Hz to 400 Hz in 4 ms.
    AddBlip(buffer,
            {.at = at,
             .length = decay * 6.0f,
             .from = hz * 1.3f,
             .to = hz,
             .glide = 0.004f,
             .attack = 0.0005f,
             .decay = decay,
             .amp = amp},
            rate);
    AddNoise(buffer,
             {.at = at,
              .length = 0.012f,
              .from = hz * 2.0f,
              .to = hz * 2.0f,
              .q = 0.8f,
              .attack = 0.0003f,
              .decay = 0.002f,
              .amp = amp * 1.5f},
             rng, rate);
}

}  // namespace sound::dsp
