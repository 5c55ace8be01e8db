// Cost of one frame (1/60 s) of the player loop on a synthetic scene: 500 objects in a
// hierarchy, 300 running tweens of mixed kinds and 100 running routines.

#include <benchmark/benchmark.h>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/tween.h"

using namespace engine;

namespace {
class Spinner : public Component {
  public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

class Worker : public Component {
  public:
    int ticks = 0;
    // Never returns, so the routine count stays constant while frames are timed. The phase
    // staggers the workers: with phase 0 the timed wait first comes at tick 3, with phase 1 at
    // tick 2, so the workers don't all sleep and wake on the same frames.
    Routine Loop(int phase) {
        for (;;) {
            ++ticks;
            if ((ticks + phase) % 3 == 0)
                co_await Wait(0.05f);
            else
                co_await NextFrame();
        }
    }
};

// Builds 50 chains of ten objects, 500 in all. Each new child becomes the next parent, so a chain
// is ten levels deep rather than one root with nine siblings. Spinners sit at depths 0, 2, 4, 6
// and 8, five per chain and 250 in total.
void BuildSyntheticScene(Scene& s) {
    std::vector<Ref<Transform>> all;
    for (int root = 0; root < 50; ++root) {
        Ref<Transform> parent = s.Spawn("Root" + std::to_string(root)).At(root * 0.5f, 0);
        all.push_back(parent);
        for (int depth = 0; depth < 9; ++depth) {
            auto child = s.Spawn("Node", parent).At(0.1f, 0.2f);
            if (depth % 2 == 0) child.Add<Spinner>();
            parent = child;
            all.push_back(parent);
        }
    }
    // The list is filled chain by chain, so the 100 workers land on the first ten chains.
    for (int i = 0; i < 100; ++i) all[i]->gameObject()->AddComponent<Worker>();
}
}  // namespace

static void BM_PlayerLoopFrame(benchmark::State& state) {
    Runtime rt;
    rt.RegisterScene("Synthetic", BuildSyntheticScene);
    rt.LoadSceneImmediate("Synthetic");
    rt.Step(1);
    int n = 0;
    for (const auto& go : rt.activeScene()->objects()) {
        auto t = go->transform();
        // Infinite loops keep all 300 tweens running however many frames the benchmark takes.
        if (n < 100)
            DOMoveX(t, 5, 1.f).SetLoops(-1, LoopType::Yoyo);
        else if (n < 200)
            DOScale(t, 1.5f, 0.7f).SetLoops(-1, LoopType::Restart).SetEase(Ease::InOutSine);
        else if (n < 300)
            DORotate(t, {0, 0, 360}, 2.f, RotateMode::FastBeyond360)
                .SetLoops(-1, LoopType::Incremental)
                .SetEase(Ease::Linear);
        if (++n == 300) break;
    }
    int started = 0;
    for (const auto& go : rt.activeScene()->objects()) {
        if (auto w = go->GetComponent<Worker>()) w->StartCoroutine(w->Loop(started++));
    }
    // Checked before timing, since a changed scene would still yield a plausible figure for a
    // different load.
    if (started != 100 || DOTween::TotalActiveTweens() != 300) {
        state.SkipWithError("synthetic scene is not as described");
        return;
    }
    for (auto _ : state) rt.Frame(1.f / 60);
    state.counters["objects"] = static_cast<double>(rt.activeScene()->objects().size());
}
BENCHMARK(BM_PlayerLoopFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
