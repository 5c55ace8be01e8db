/*
 * Draws from the current runtime's one generator, so an extra draw anywhere shifts the later
 * values.
 */
#include "engine/random.h"

#include <random>

#include "engine/runtime.h"

namespace engine {

void Random::InitState(unsigned seed) {
    Runtime::Current().random().seed(seed);
}

float Random::value() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(Runtime::Current().random());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Runtime::Current().random());
}

}  // namespace engine
