#pragma once
// Decides whether an ad request fills. Rates strictly between 0 and 1 draw from a seeded
// generator, so a run with the same seed and the same requests fills the same way.

#include <cstdint>
#include <mutex>
#include <random>

namespace services {

class FillDice {
  public:
    explicit FillDice(std::uint32_t seed) : rng_(seed) {}

    bool Fills(double rate) {
        if (rate >= 1) return true;
        if (rate <= 0) return false;
        std::lock_guard lock(mutex_);
        return std::uniform_real_distribution<double>(0, 1)(rng_) < rate;
    }

  private:
    std::mutex mutex_;
    std::mt19937 rng_;
};

}  // namespace services
