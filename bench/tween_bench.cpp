// One frame of 10 000 running float tweens: ours against tweeny, each tween writing its value
// to its own float. BM_TweenRatio runs both side by side and reports ours / tweeny.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/runtime.h"
#include "engine/tween.h"

#ifdef BRICKLANE_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.f / 60;
// At 1/60 s a frame, the end is 60 million frames away.
constexpr float kLongSeconds = 1e6f;  // the tweens never finish while measured

class OurTweens {
  public:
    // Each setter keeps a raw pointer into the vector, so it is sized up front and must never grow
    // afterwards. The runtime has to be declared before the manager reference, which is taken from
    // it during member initialization.
    OurTweens() : values_(kTweens, 0.f), manager_(rt_.Subsystem<engine::TweenManager>()) {
        for (float& v : values_) {
            float* slot = &v;
            engine::DOTween::To([slot] { return *slot; }, [slot](float x) { *slot = x; }, 1.f,
                                kLongSeconds)
                .SetEase(engine::Ease::Linear);
        }
        Frame();  // past the start: what is measured is tweens running
    }
    // Drives the tween manager directly, leaving the rest of the player loop out of the figure.
    void Frame() { manager_.Update(kFrame, kFrame); }
    float Sample() const { return values_[kTweens / 2]; }

  private:
    engine::Runtime rt_;
    std::vector<float> values_;
    engine::TweenManager& manager_;
};

#ifdef BRICKLANE_HAVE_TWEENY
class TweenyTweens {
  public:
    TweenyTweens() : values_(kTweens, 0.f) {
        tweens_.reserve(kTweens);
        // Durations are given in milliseconds here: 1e6 s becomes 1e9, which still fits in 32
        // unsigned bits.
        for (int i = 0; i < kTweens; ++i)
            tweens_.push_back(tweeny::from(0.f)
                                  .to(1.f)
                                  .during(static_cast<std::uint32_t>(kLongSeconds * 1000))
                                  .via(tweeny::easing::linear));
        Frame();
    }
    void Frame() {
        // The integer argument advances by milliseconds, 16 being 1/60 s rounded down; a float
        // would be taken as a fraction of the whole tween. Tween and value share an index.
        for (size_t i = 0; i < tweens_.size(); ++i) values_[i] = tweens_[i].step(16);
    }
    float Sample() const { return values_[kTweens / 2]; }

  private:
    std::vector<tweeny::tween<float>> tweens_;
    std::vector<float> values_;
};
#endif

void BM_OurTweens(benchmark::State& state) {
    OurTweens tweens;
    for (auto _ : state) {
        tweens.Frame();
        benchmark::DoNotOptimize(tweens.Sample());
    }
    // Counts single tweens, so the reported rate is tweens per second, not frames.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_OurTweens);

#ifdef BRICKLANE_HAVE_TWEENY
void BM_TweenyTweens(benchmark::State& state) {
    TweenyTweens tweens;
    for (auto _ : state) {
        tweens.Frame();
        benchmark::DoNotOptimize(tweens.Sample());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenyTweens);

// Alternates one frame of each and times them separately, so both see the same machine.
void BM_TweenRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    OurTweens ours;
    TweenyTweens theirs;
    // The braces matter: a default-initialized duration would hold an indeterminate value, and
    // both are summed into.
    Clock::duration oursTime{}, theirTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.Frame();
        auto t1 = Clock::now();
        theirs.Frame();
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        theirTime += t2 - t1;
        // Reads one value from each set after the last clock reading, so keeping the results alive
        // costs neither side any measured time.
        benchmark::DoNotOptimize(ours.Sample());
        benchmark::DoNotOptimize(theirs.Sample());
    }
    // Averages over frames and tweens: 50 ms summed over 100 iterations is 50e6 ns / (100 *
    // 10000), or 50 ns per tween.
    auto perTween = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() /
               (static_cast<double>(state.iterations()) * kTweens);
    };
    state.counters["ours_ns"] = perTween(oursTime);
    state.counters["tweeny_ns"] = perTween(theirTime);
    state.counters["ours/tweeny"] = perTween(oursTime) / perTween(theirTime);
}
BENCHMARK(BM_TweenRatio);
#endif

}  // namespace
BENCHMARK_MAIN();
