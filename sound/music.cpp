// The three background tunes: a tiny sequencer playing a few hand-written bars. Notes are
// rendered into a ring the length of the tune, so tails that ring past the end come round
// at the start exactly as they would while looping; the seam cannot click.
//
// Music is kept at half the effects' rate: the tunes are soft and long, and this halves the
// largest part of the clips' memory.

#include <cmath>
#include <vector>

#include "sound/dsp.h"
#include "sound/recipes.h"

namespace sound {

namespace {

using dsp::Wave;

constexpr int kRate = 22050;

enum class Instrument { Bass, Pluck, Bell, Bubble, Kick, Hat, Clap };

struct Note {
    float beat;
    float beats;
    float midi;
};

struct Chord {
    float root;  // bass register
    bool minor;
};

struct Song {
    float bpm;
    int beatsPerBar;
    std::vector<Chord> chords;  // one per bar
    Instrument lead;
    std::vector<Note> melody;
};

// Seconds a note keeps sounding after it is let go.
float Tail(Instrument instrument) {
    switch (instrument) {
        case Instrument::Bass:
            return 0.06f;
        case Instrument::Pluck:
            return 0.05f;
        case Instrument::Bell:
            return 0.15f;
        default:
            return 0.0f;
    }
}

// Percussion and bubbles ring for a fixed time, however long the note is written.
float Length(Instrument instrument, float hold) {
    switch (instrument) {
        case Instrument::Bubble:
            return 0.15f;
        case Instrument::Kick:
            return 0.4f;
        case Instrument::Hat:
            return 0.1f;
        case Instrument::Clap:
            return 0.2f;
        default:
            return hold + Tail(instrument);
    }
}

float Gate(float t, float hold, float release) {
    if (t <= hold) return 1.0f;
    return std::fmax(0.0f, 1.0f - (t - hold) / release);
}

// Per-sample factor of a decay with the given time constant.
float Fall(float seconds) {
    return std::exp(-1.0f / (seconds * static_cast<float>(kRate)));
}

struct StrikeShape {
    float attack, decay;
};

StrikeShape StrikeOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Pluck:
            return {0.003f, 0.18f};
        case Instrument::Bell:
            return {0.004f, 0.45f};
        case Instrument::Bubble:
            return {0.003f, 0.05f};
        case Instrument::Kick:
            return {0.001f, 0.12f};
        case Instrument::Hat:
            return {0.0005f, 0.02f};
        case Instrument::Clap:
            return {0.001f, 0.05f};
        default:
            return {0.005f, 1.0f};
    }
}

// Steps one note from its start, a sample at a time. The tunes hold most of the start-up
// work, so the fundamental's sine comes from a rotating phasor (its harmonics from
// identities on it) and every decay is a factor per sample, with no sin() or exp() calls.
class NotePlayer {
  public:
    NotePlayer(Instrument instrument, float hz, float hold, dsp::Rng& rng)
        : instrument_(instrument),
          hz_(hz),
          hold_(hold),
          rng_(rng),
          turnCos_(std::cos(2.0 * 3.14159265358979 * hz / kRate)),
          turnSin_(std::sin(2.0 * 3.14159265358979 * hz / kRate)),
          strike_(StrikeOf(instrument).attack, StrikeOf(instrument).decay, kRate) {
        switch (instrument) {
            case Instrument::Bell:
                fastFall_ = Fall(0.08f);
                slowFall_ = Fall(0.15f);
                break;
            case Instrument::Bubble:
                slowFall_ = Fall(0.04f);
                break;
            case Instrument::Kick:
                slowFall_ = Fall(0.03f);
                break;
            default:
                break;
        }
    }

    float Next() {
        const float t = static_cast<float>(index_) / kRate;
        const double cycles = static_cast<double>(hz_) * index_ / kRate;
        ++index_;
        const float s = static_cast<float>(sin_);
        const float c = static_cast<float>(cos_);
        const double turned = cos_ * turnCos_ - sin_ * turnSin_;
        sin_ = sin_ * turnCos_ + cos_ * turnSin_;
        cos_ = turned;
        const float fast = fast_, slow = slow_;
        fast_ *= fastFall_;
        slow_ *= slowFall_;
        switch (instrument_) {
            case Instrument::Bass: {
                static const dsp::Adsr env{0.005f, 0.12f, 0.6f, 0.06f};
                const float tri = dsp::WaveAt(Wave::Triangle, Fraction(cycles + 0.25), 0.0);
                return env.At(t, hold_) * (0.8f * tri + 0.4f * s);
            }
            case Instrument::Pluck: {
                const float square = dsp::WaveAt(Wave::Square, Fraction(cycles), 0.0);
                return strike_.Next() * Gate(t, hold_, Tail(instrument_)) *
                       (0.5f * square + 0.5f * s);
            }
            case Instrument::Bell: {
                const float second = 2.0f * s * c;              // sin 2x
                const float third = s * (3.0f - 4.0f * s * s);  // sin 3x
                return strike_.Next() * Gate(t, hold_, Tail(instrument_)) *
                       (s + 0.35f * slow * second + 0.1f * fast * third);
            }
            case Instrument::Bubble:  // rising by 80% as it pops
                return strike_.Next() * sweep_.Next(hz_ * (1.8f - 0.8f * slow));
            case Instrument::Kick:  // a thump falling from 120 Hz to 45 Hz
                return strike_.Next() * sweep_.Next(45.0f + 75.0f * slow);
            case Instrument::Hat:
                return strike_.Next() * hiss_.Highpass(rng_.Bipolar());
            case Instrument::Clap:
                return strike_.Next() * clap_.Process(rng_.Bipolar(), 1500.0f, 0.8f).band;
        }
        return 0.0f;
    }

  private:
    static double Fraction(double x) { return x - static_cast<double>(static_cast<long long>(x)); }

    Instrument instrument_;
    float hz_;
    float hold_;
    dsp::Rng& rng_;
    int index_ = 0;
    double cos_ = 1.0;
    double sin_ = 0.0;
    double turnCos_;
    double turnSin_;
    dsp::StrikeEnvelope strike_;
    float fast_ = 1.0f;
    float slow_ = 1.0f;
    float fastFall_ = 1.0f;
    float slowFall_ = 1.0f;
    dsp::Oscillator sweep_{Wave::Sine, kRate};
    dsp::OnePole hiss_{5000.0f, kRate};
    dsp::Svf clap_{kRate};
};

class Sequencer {
  public:
    explicit Sequencer(const Song& song)
        : secondsPerBeat_(60.0f / song.bpm),
          ring_(static_cast<std::size_t>(dsp::SampleCount(
              static_cast<float>(song.chords.size() * song.beatsPerBar) * secondsPerBeat_, kRate))),
          rng_(static_cast<std::uint32_t>(song.bpm * 1000.0f)) {}

    void Play(Instrument instrument, const Note& note, float gain) {
        const float hold = note.beats * secondsPerBeat_;
        const int start = dsp::SampleCount(note.beat * secondsPerBeat_, kRate);
        const int count = dsp::SampleCount(Length(instrument, hold), kRate);
        NotePlayer player(instrument, dsp::MidiToHz(note.midi), hold, rng_);
        for (int k = 0; k < count; ++k) {
            ring_[static_cast<std::size_t>(start + k) % ring_.size()] += gain * player.Next();
        }
    }

    std::vector<float> Take() { return std::move(ring_); }

  private:
    float secondsPerBeat_;
    std::vector<float> ring_;
    dsp::Rng rng_;
};

// Root-fifth bounce in four, a single long root in three.
void PlayBass(Sequencer& seq, const Song& song) {
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const float at = static_cast<float>(bar * song.beatsPerBar);
        const float root = song.chords[bar].root;
        if (song.beatsPerBar == 3) {
            seq.Play(Instrument::Bass, {at, 1.0f, root}, 0.35f);
            continue;
        }
        const Note notes[] = {{at, 0.8f, root},
                              {at + 1, 0.4f, root + 12},
                              {at + 2, 0.8f, root + 7},
                              {at + 3, 0.4f, root + 12}};
        for (const Note& n : notes) seq.Play(Instrument::Bass, n, 0.35f);
    }
}

// Eighth-note arpeggios in four; "oom-pah-pah" chord stabs in three.
void PlayChords(Sequencer& seq, const Song& song) {
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const float at = static_cast<float>(bar * song.beatsPerBar);
        const Chord& c = song.chords[bar];
        const float tones[] = {c.root + 12, c.root + (c.minor ? 15 : 16), c.root + 19, c.root + 24};
        if (song.beatsPerBar == 3) {
            for (int beat = 1; beat < 3; ++beat) {
                for (int i = 0; i < 3; ++i) {
                    seq.Play(Instrument::Pluck, {at + beat, 0.4f, tones[i] + 12}, 0.16f);
                }
            }
            seq.Play(Instrument::Bubble, {at + 2.5f, 0.25f, c.root + 36}, 0.3f);
            continue;
        }
        const int pattern[] = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int i = 0; i < 8; ++i) {
            seq.Play(Instrument::Pluck, {at + 0.5f * i, 0.4f, tones[pattern[i]]}, 0.22f);
        }
    }
}

void PlayDrums(Sequencer& seq, const Song& song) {
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const float at = static_cast<float>(bar * song.beatsPerBar);
        seq.Play(Instrument::Kick, {at, 0.25f, 0}, 0.22f);
        if (song.beatsPerBar == 3) {
            seq.Play(Instrument::Hat, {at + 1, 0.25f, 0}, 0.12f);
            seq.Play(Instrument::Hat, {at + 2, 0.25f, 0}, 0.12f);
            continue;
        }
        seq.Play(Instrument::Kick, {at + 2, 0.25f, 0}, 0.22f);
        seq.Play(Instrument::Clap, {at + 1, 0.25f, 0}, 0.15f);
        seq.Play(Instrument::Clap, {at + 3, 0.25f, 0}, 0.15f);
        for (int i = 0; i < 4; ++i) seq.Play(Instrument::Hat, {at + i + 0.5f, 0.25f, 0}, 0.12f);
    }
}

std::vector<float> Render(const Song& song) {
    Sequencer seq(song);
    PlayBass(seq, song);
    PlayChords(seq, song);
    PlayDrums(seq, song);
    for (const Note& n : song.melody) seq.Play(song.lead, n, 0.5f);
    return seq.Take();
}

// C major, bouncy: C G Am F with a bell tune.
std::vector<float> MenuMusic() {
    return Render(
        {112.0f,
         4,
         {{48, false}, {43, false}, {45, true}, {41, false}},
         Instrument::Bell,
         {{0, 1, 76},       {1, 1, 79},      {2, .5f, 84},    {2.5f, .5f, 83},  {3, 1, 79},
          {4, 1, 74},       {5, .5f, 79},    {5.5f, .5f, 81}, {6, 1.5f, 83},    {8, 1, 84},
          {9, .5f, 83},     {9.5f, .5f, 81}, {10, 1, 76},     {11, 1, 81},      {12, .5f, 77},
          {12.5f, .5f, 81}, {13, 1, 84},     {14, .5f, 81},   {14.5f, .5f, 79}, {15, 1, 76}}});
}

// G major, busy: G Em C D with a plucky tune for driving and digging.
std::vector<float> WorkMusic() {
    return Render(
        {120.0f,
         4,
         {{43, false}, {40, true}, {48, false}, {50, false}},
         Instrument::Pluck,
         {{0, .5f, 67},     {.5f, .5f, 71},  {1, .5f, 74},     {1.5f, .5f, 71}, {2, 1, 79},
          {3, .5f, 76},     {3.5f, .5f, 74}, {4, .5f, 71},     {4.5f, .5f, 76}, {5, 1, 79},
          {6, .5f, 76},     {6.5f, .5f, 74}, {7, 1, 71},       {8, .5f, 72},    {8.5f, .5f, 76},
          {9, .5f, 79},     {9.5f, .5f, 76}, {10, 1, 84},      {11, 1, 79},     {12, .5f, 74},
          {12.5f, .5f, 78}, {13, .5f, 81},   {13.5f, .5f, 78}, {14, 1.5f, 74},  {15.5f, .5f, 78}}});
}

// F major waltz with bubbles: F Dm Bb C F C.
std::vector<float> WashMusic() {
    return Render({108.0f,
                   3,
                   {{41, false}, {50, true}, {46, false}, {48, false}, {41, false}, {48, false}},
                   Instrument::Bell,
                   {{0, 1, 81},
                    {1, 1, 84},
                    {2, 1, 81},
                    {3, 1.5f, 86},
                    {4.5f, .5f, 84},
                    {5, 1, 81},
                    {6, 1, 82},
                    {7, 1, 86},
                    {8, 1, 82},
                    {9, 2, 84},
                    {11, 1, 79},
                    {12, 1, 81},
                    {13, .5f, 79},
                    {13.5f, .5f, 77},
                    {14, 1, 76},
                    {15, 2, 79},
                    {17, 1, 76}}});
}

}  // namespace

const std::vector<Recipe>& MusicRecipes() {
    static const std::vector<Recipe> recipes = {
        {"MenuMusic", true, kRate, MenuMusic},
        {"WorkMusic", true, kRate, WorkMusic},
        {"WashMusic", true, kRate, WashMusic},
    };
    return recipes;
}

}  // namespace sound
