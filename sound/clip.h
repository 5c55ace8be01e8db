#pragma once
// A piece of synthesised audio, kept in memory for the whole run.

#include <string>
#include <vector>

#include "sound/pcm16.h"

namespace sound {

struct Clip {
    std::string name;
    int sampleRate = 44100;
    Pcm16 samples;  // mono, read as -1..1
    // A loopable clip may be played end-to-start without a click: its last sample leads into
    // its first as smoothly as any two neighbours inside it.
    bool loopable = false;

    double Duration() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

}  // namespace sound
