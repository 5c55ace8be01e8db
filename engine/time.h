#pragma once
// Game time of the current runtime. Scaled time stops when timeScale is 0; unscaled time
// follows the frames as they come (in headless runs: as the caller steps them).

namespace engine {

struct TimeState {
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    double fixedTime = 0;         // scaled seconds of the fixed steps run so far
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    int frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedTimeStep = false;
    double fixedAccumulator = 0;
};

class Time {
  public:
    static constexpr float fixedDeltaTime = 0.02f;      // 50 physics steps a second
    static constexpr float maximumDeltaTime = 1.f / 3;  // a long stall counts as this much
    static constexpr int maxFixedStepsPerFrame = 17;

    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedTime();
    // Inside a fixed step this is the fixed step length, as in the host engine.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
