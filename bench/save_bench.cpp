// One PersistableSO::WriteData of the progress record, including the flush to disk and the
// rename that make the save crash-safe: the pause a child may feel when a level completes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game/core/persistable_so.h"

namespace {

void BM_WriteData(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("bricklane_save_bench_" + std::to_string(::getpid()));
    {
        engine::RuntimeOptions options;
        options.dataPath = folder;
        engine::Runtime rt(std::move(options));
        auto save = engine::GameObject::Create("PersistableSO")->AddComponent<PersistableSO>();
        int level = 0;
        for (auto _ : state) {
            save->levelStatus.BuildingStatus.Set(level++ % 10, true);  // a real change each time
            save->WriteData();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteData)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
