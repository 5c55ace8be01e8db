/*
 * Answers time queries from the current runtime's TimeState, narrowing its double counters to
 * float only on the way out, so a runtime has to be current before a call.
 */
#include "engine/time.h"

#include "engine/runtime.h"

namespace engine {

namespace {
TimeState& T() {
    return Runtime::Current().time();
}
}  // namespace

float Time::time() {
    return static_cast<float>(T().time);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::deltaTime() {
    return T().inFixedTimeStep ? fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0: scaled time can stop but not run backwards.
    T().timeScale = scale < 0 ? 0 : scale;
}
int Time::frameCount() {
    return T().frameCount;
}
bool Time::inFixedTimeStep() {
    return T().inFixedTimeStep;
}

}  // namespace engine
