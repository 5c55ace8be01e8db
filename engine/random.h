#pragma once
// The runtime's seedable random numbers, so a seeded run repeats exactly.

namespace engine {

class Random {
  public:
    static void InitState(unsigned seed);
    static float value();                      // [0, 1]
    static float Range(float min, float max);  // [min, max]
    static int Range(int min, int max);        // [min, max)
};

}  // namespace engine
