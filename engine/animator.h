#pragma once
// A small animator: bool parameters and triggers that drive built-in motions of the
// object's picture (a pulse, a bob, a spin, a shake, a tilt). Motions only change how the
// object and its children are drawn, never their transforms, so game code and tweens keep
// full control of the real positions.

#include <map>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class MotionKind { None, Pulse, Bob, Spin, Shake, Tilt };

struct Motion {
    MotionKind kind = MotionKind::None;
    float amount = 0.1f;  // scale fraction, units, or degrees
    float period = 0.5f;  // seconds per cycle (Spin: per turn)
    float duration = 0;   // trigger motions: how long one play lasts (0 = one period)
};

// How a motion bends the picture right now.
struct MotionPose {
    Vector2 offset;
    float degrees = 0;
    Vector2 scale{1, 1};
};

class Animator : public Component {
  public:
    // Scene builders say which parameter drives which motion.
    void BindBool(const std::string& parameter, Motion motion) {
        bools_[parameter].motion = motion;
    }
    void BindTrigger(const std::string& trigger, Motion motion) {
        triggers_[trigger].motion = motion;
    }

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Times a trigger was set since the object was created (for tests and tools).
    int TriggerCount(const std::string& trigger) const;

    void Update() override;
    MotionPose pose() const { return pose_; }
    float speed = 1;

  private:
    struct BoolState {
        Motion motion;
        bool value = false;
        float phase = 0;
    };
    struct TriggerState {
        Motion motion;
        int count = 0;
        float remaining = 0;
        float phase = 0;
    };
    std::map<std::string, BoolState> bools_;
    std::map<std::string, TriggerState> triggers_;
    MotionPose pose_;
};

MotionPose EvaluateMotion(const Motion& m, float phaseSeconds);

}  // namespace engine
