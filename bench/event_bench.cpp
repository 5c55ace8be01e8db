// Raising a hub event with 10 listeners against calling 10 std::functions from a vector, the
// least any event could cost. The listeners are bound to live scene components, as those of
// the scene managers are. BM_EventRatio runs both side by side and reports hub / vector
// (goal: 1.5 or less).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game/core/event_manager.h"

namespace {

constexpr int kListeners = 10;
constexpr int kBatch = 1000;  // raises per timed batch, well above the clock's resolution

class Hub {
  public:
    Hub() {
        auto hub = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        event_ = &hub->OnCraneHitTarget;
        for (int i = 0; i < kListeners; ++i) {
            auto owner =
                engine::GameObject::Create("Level1Manager")->AddComponent<engine::Component>();
            float* sum = &sum_;
            event_->AddListener(owner.get(), [sum](float x) { *sum += x; });
            plain_.push_back([sum](float x) { *sum += x; });
        }
    }
    void Raise() { event_->Invoke(1.f); }
    void CallAll() {
        for (auto& f : plain_) f(1.f);
    }
    float sum() const { return sum_; }

  private:
    engine::Runtime rt_;
    EventManager::floatEvent* event_ = nullptr;
    std::vector<std::function<void(float)>> plain_;
    float sum_ = 0;
};

void BM_HubRaise(benchmark::State& state) {
    Hub hub;
    for (auto _ : state) {
        hub.Raise();
        benchmark::DoNotOptimize(hub.sum());
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_HubRaise);

void BM_FunctionVector(benchmark::State& state) {
    Hub hub;
    for (auto _ : state) {
        hub.CallAll();
        benchmark::DoNotOptimize(hub.sum());
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_FunctionVector);

// Alternates a batch of each and times them separately, so both see the same machine.
void BM_EventRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Hub hub;
    Clock::duration hubTime{}, vectorTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) hub.Raise();
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) hub.CallAll();
        auto t2 = Clock::now();
        hubTime += t1 - t0;
        vectorTime += t2 - t1;
        benchmark::DoNotOptimize(hub.sum());
    }
    auto perRaise = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() /
               (static_cast<double>(state.iterations()) * kBatch);
    };
    state.counters["hub_ns"] = perRaise(hubTime);
    state.counters["vector_ns"] = perRaise(vectorTime);
    state.counters["hub/vector"] = perRaise(hubTime) / perRaise(vectorTime);
}
BENCHMARK(BM_EventRatio);

}  // namespace
BENCHMARK_MAIN();
