/*
 * Turns named bool parameters and triggers into one combined pose per frame. Setting a parameter
 * only changes stored state; Update then rebuilds the pose from nothing, advancing the phase of
 * each running entry, sampling its motion and folding the result in.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/time.h"

namespace engine {

MotionPose EvaluateMotion(const Motion& m, float t) {
    MotionPose p;
    float period = m.period > 0 ? m.period : 0.5f;
    float wave = std::sin(2 * Mathf::PI * t / period);
    switch (m.kind) {
        case MotionKind::Pulse: {
            // The cosine is shifted so a pulse starts and ends at rest: with amount 0.1 and period
            // 0.5, scale is 1 at t = 0, 1.1 at 0.25 and 1 again at 0.5.
            float s = 1 + m.amount * (0.5f - 0.5f * std::cos(2 * Mathf::PI * t / period));
            p.scale = {s, s};
            break;
        }
        case MotionKind::Bob:
            p.offset = {0, m.amount * wave};
            break;
        case MotionKind::Spin:
            p.degrees = -360.f * t / period;
            break;
        case MotionKind::Shake:
            p.offset = {m.amount * std::sin(2 * Mathf::PI * t * 3 / period), 0};
            break;
        case MotionKind::Tilt:
            p.degrees = m.amount * wave;
            break;
        case MotionKind::None:
            break;
    }
    return p;
}

namespace {
// Offsets and angles add but scales multiply, so a default pose changes nothing and two 1.1 pulses
// give 1.21.
void Combine(MotionPose& into, const MotionPose& p) {
    into.offset += p.offset;
    into.degrees += p.degrees;
    into.scale = {into.scale.x * p.scale.x, into.scale.y * p.scale.y};
}
}  // namespace

void Animator::SetBool(const std::string& parameter, bool value) {
    bools_[parameter].value = value;
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second.value;
}

void Animator::SetTrigger(const std::string& trigger) {
    auto& t = triggers_[trigger];
    ++t.count;
    t.phase = 0;
    // Setting a trigger again mid-play restarts it from phase 0 instead of queuing a second play.
    t.remaining = t.motion.duration > 0 ? t.motion.duration : t.motion.period;
}

void Animator::ResetTrigger(const std::string& trigger) {
    auto it = triggers_.find(trigger);
    if (it != triggers_.end()) it->second.remaining = 0;
}

int Animator::TriggerCount(const std::string& trigger) const {
    auto it = triggers_.find(trigger);
    return it == triggers_.end() ? 0 : it->second.count;
}

void Animator::Update() {
    float dt = Time::deltaTime() * speed;
    pose_ = {};
    for (auto& [name, b] : bools_) {
        if (!b.value) {
            // Rewinding while off makes the motion start from its beginning when the bool turns on
            // again.
            b.phase = 0;
            continue;
        }
        b.phase += dt;
        Combine(pose_, EvaluateMotion(b.motion, b.phase));
    }
    for (auto& [name, t] : triggers_) {
        if (t.remaining <= 0) continue;
        t.phase += dt;
        t.remaining -= dt;
        // The step that uses up the remaining time adds nothing, so the picture is back at rest on
        // that frame.
        if (t.remaining > 0) Combine(pose_, EvaluateMotion(t.motion, t.phase));
    }
}

}  // namespace engine
