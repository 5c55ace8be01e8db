/*
 * Collects what a run costs: frame and load times per scene, live counts, processor time and
 * memory. Watch registers a callback, through which the runtime hands each frame's cost to Add, to
 * be filed under the scene that was on when the frame began. A load stays pending until the
 * scene's first frame, whose time is added to it; later frames go into histograms. Print reads
 * both and merges the histograms for the whole-run line.
 */
#include "app/autoplay_measure.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/live_counts.h"
#include "game/core/event_manager.h"

namespace app {

namespace {

constexpr double kBinSeconds = 1e-6;
constexpr double kBinnedSeconds = 5e-3;
// 5 ms in steps of 1 µs make 5000 bins, so a histogram grows with the run only by its frames of 5
// ms or longer.
constexpr std::size_t kBins = static_cast<std::size_t>(kBinnedSeconds / kBinSeconds);

std::string Ms(double seconds, int decimals = 3) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << seconds * 1000 << " ms";
    return s.str();
}

}  // namespace

void FrameStats::Histogram::Add(double seconds) {
    if (bins.empty()) bins.assign(kBins, 0);
    ++count;
    longest = std::max(longest, seconds);
    // Truncated, so 250.4 µs goes to bin 250, which Percentile reports as 251 µs unless the
    // longest frame is shorter. The time must not be negative, as it becomes an unsigned index.
    const auto bin = static_cast<std::size_t>(seconds / kBinSeconds);
    if (bin < kBins)
        ++bins[bin];
    else
        beyond.push_back(seconds);
}

// The upper edge of the bin holding the frame at `fraction` of the frames, sorted: a frame
// time no lower than the true percentile, at most 1 µs above it.
double FrameStats::Histogram::Percentile(double fraction) const {
    if (count == 0) return 0;
    // With 250 frames and a fraction of 0.99, 247.5 rounds up: the 248th shortest frame is wanted.
    const auto rank = static_cast<std::uint64_t>(std::ceil(fraction * static_cast<double>(count)));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        seen += bins[i];
        if (seen >= rank) return std::min(longest, static_cast<double>(i + 1) * kBinSeconds);
    }
    // The bins held too few frames, so the rest of the rank counts into the long ones. With 240 of
    // 250 frames binned, rank 248 is index 7 here, the eighth shortest of ten.
    std::vector<double> sorted = beyond;
    std::sort(sorted.begin(), sorted.end());
    const std::uint64_t index = std::min<std::uint64_t>(rank - seen - 1, sorted.size() - 1);
    return sorted[static_cast<std::size_t>(index)];
}

void FrameStats::Histogram::Merge(const Histogram& other) {
    // Also keeps the loop below in range: a histogram with a frame in it has all its bins, an
    // empty one has none.
    if (other.count == 0) return;
    if (bins.empty()) bins.assign(kBins, 0);
    for (std::size_t i = 0; i < kBins; ++i) bins[i] += other.bins[i];
    beyond.insert(beyond.end(), other.beyond.begin(), other.beyond.end());
    count += other.count;
    longest = std::max(longest, other.longest);
}

FrameStats::Scene& FrameStats::Of(const std::string& name) {
    for (Scene& s : scenes_)
        if (s.name == name) return s;
    scenes_.push_back({});
    scenes_.back().name = name;
    return scenes_.back();
}

void FrameStats::Watch(engine::Runtime& runtime) {
    runtime_ = &runtime;
    currentScene_ = runtime.activeScene();
    if (currentScene_) current_ = currentScene_->name();
    runtime.MeasureFrames([this](const engine::FrameCost& cost) { Add(cost); });
}

void FrameStats::Loaded(const std::string& scene, double wallSeconds, double cpuSeconds) {
    Of(scene).pendingLoad = {wallSeconds, cpuSeconds};
    current_ = scene;
    if (runtime_) currentScene_ = runtime_->activeScene();
}

void FrameStats::Add(const engine::FrameCost& cost) {
    Scene& on = Of(current_);
    // The first frame after a load is charged to the load: 40 ms of loading and a first frame of
    // 10 ms count as 50 ms, and that frame stays out of the histograms. Wall and CPU time keep
    // separate maxima, so the two may come from different loads.
    if (on.pendingLoad.wall >= 0) {
        on.longestLoad.wall = std::max(on.longestLoad.wall, on.pendingLoad.wall + cost.gameSeconds);
        on.longestLoad.cpu = std::max(on.longestLoad.cpu, on.pendingLoad.cpu + cost.gameCpuSeconds);
        ++on.loads;
        on.pendingLoad = {-1, -1};
    } else {
        on.frames.Add(cost.gameSeconds);
        on.framesCpu.Add(cost.gameCpuSeconds);
    }
    // A scene loaded at the end of the frame is a new scene object, even under the same name.
    const engine::Scene* active = runtime_->activeScene();
    if (cost.loadedScene && active && active != currentScene_)
        Loaded(active->name(), cost.loadSeconds, cost.loadCpuSeconds);
}

void FrameStats::Print(std::ostream& out) const {
    out << "frame stats: game frames without drawing, wall time (and the main thread's CPU "
           "time); a scene's load is its build, awake and first frame\n";
    Histogram all, allCpu;
    std::string slowest;
    for (const Scene& s : scenes_) {
        out << "  " << s.name << ": " << s.frames.count << " frames, longest "
            << Ms(s.frames.longest) << " (" << Ms(s.framesCpu.longest) << "), 99th percentile "
            << Ms(s.frames.Percentile(0.99)) << " (" << Ms(s.framesCpu.Percentile(0.99))
            << "); load " << Ms(s.longestLoad.wall, 2) << " (" << Ms(s.longestLoad.cpu, 2)
            << (s.loads > 1 ? "), longest of " + std::to_string(s.loads) : ")") << "\n";
        // Must come before the merge, which raises all.longest to at least this scene's value, so
        // that the comparison could no longer succeed.
        if (s.frames.longest > all.longest) slowest = s.name;
        all.Merge(s.frames);
        allCpu.Merge(s.framesCpu);
    }
    out << "  the whole run: " << all.count << " frames, longest " << Ms(all.longest) << " in "
        << slowest << " (the longest on the CPU " << Ms(allCpu.longest) << "), 99th percentile "
        << Ms(all.Percentile(0.99)) << " (" << Ms(allCpu.Percentile(0.99)) << ")\n";
}

std::string LiveCountsLine(const engine::Runtime& runtime) {
    const engine::LiveCounts counts = engine::CountLive(runtime);
    EventManager::ListenerCounts hub;
    if (EventManager::Instance) hub = EventManager::Instance->LiveListenerCounts();
    return engine::ToString(counts) + ", hub listeners " + std::to_string(hub.bound) + " (and " +
           std::to_string(hub.unbound) + " bound to nothing)";
}

double ThreadCpuSeconds() {
    // The clock is that of the calling thread, so both readings of a difference must be taken on
    // the same one.
    timespec cpu{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    // The first two numbers are pages, total then resident: 25600 resident pages of 4096 bytes
    // give 104.9 MB, an MB being a million bytes.
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakResidentMegabytes() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Kilobytes on Linux; the kernel updates the mark lazily, so it may trail the figure now.
    return std::max(static_cast<double>(usage.ru_maxrss) * 1024 / 1e6, ResidentMegabytes());
}

}  // namespace app
