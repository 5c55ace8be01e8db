#pragma once
// Comparing two drawn frames of the same size.

#include <cstdlib>

#include "backends/sdl/png.h"

namespace apptest {

// Mean difference of the colour channels, 0..255.
inline double MeanDifference(const backends::sdl::Image& a, const backends::sdl::Image& b) {
    long long sum = 0, n = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
        if (i % 4 == 3) continue;
        sum += std::abs(a.rgba[i] - b.rgba[i]);
        ++n;
    }
    return n ? static_cast<double>(sum) / static_cast<double>(n) : 255.0;
}

}  // namespace apptest
