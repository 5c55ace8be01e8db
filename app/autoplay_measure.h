#pragma once
// What `bricklane autoplay` measures besides playing: the cost of every game frame and of
// every scene load, per scene (--frame-stats), the live counts of the runtime and of the
// event hub on a return to the menu, and the process's memory (--loops).

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace app {

// Frames and loads per scene, in the order the scenes first came. A frame belongs to the
// scene that was on when it began; a scene's load is the frame's scene load (build, awake,
// the scene-loaded listeners) plus the scene's first frame (every Start), so the frames
// counted are the game's steady frames. Each figure is given in wall time (what the child
// waits, the disk's waits and the machine's other work included) and in the main thread's
// CPU time. Memory stays the same however long the run.
class FrameStats {
  public:
    // Measures every frame of `runtime` from now on.
    void Watch(engine::Runtime& runtime);
    // A load that happened outside a frame (the first scene); its first frame completes it.
    void Loaded(const std::string& scene, double wallSeconds, double cpuSeconds);
    void Print(std::ostream& out) const;

  private:
    // Frame times in 1 µs bins up to kBinnedSeconds; the rare longer ones kept exactly.
    struct Histogram {
        std::vector<std::uint32_t> bins;
        std::vector<double> beyond;
        std::uint64_t count = 0;
        double longest = 0;
        void Add(double seconds);
        double Percentile(double fraction) const;
        void Merge(const Histogram& other);
    };
    // Wall time and the main thread's CPU time side by side.
    struct Cost {
        double wall = 0, cpu = 0;
    };
    struct Scene {
        std::string name;
        Histogram frames, framesCpu;
        Cost pendingLoad{-1, -1};  // wall >= 0: loaded, its first frame still to come
        Cost longestLoad;
        int loads = 0;
    };
    Scene& Of(const std::string& name);
    void Add(const engine::FrameCost& cost);

    engine::Runtime* runtime_ = nullptr;
    std::deque<Scene> scenes_;  // a deque: references stay valid as scenes come
    std::string current_;       // the scene on when the frame began
    const engine::Scene* currentScene_ = nullptr;
};

// The runtime's live counts and the event hub's live listeners, as one line ending
//   ..., hub listeners 4 (and 22 bound to nothing)
// Listeners bound to nothing stay for the rest of the run by the hub's rule, and a scene
// that subscribes one on every start adds one copy per visit: that figure grows with the
// visits, the same way in every loop, while everything before it must come back.
std::string LiveCountsLine(const engine::Runtime& runtime);

// The main thread's CPU time so far, in seconds.
double ThreadCpuSeconds();

// The process's resident memory now and at its peak, in MB; 0 where it cannot be read.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace app
