/*
 * Animates a vehicle with tweens on its wheels and body parts. Each operation first calls
 * ResetAll, which kills the running tweens, records parts that have no rest value yet and puts the
 * parts back, and then starts the set for its own motion. That order matters because bobs,
 * stretches and wheel pulses aim at offsets from the current transform, and would drift if started
 * away from rest. The handles are kept in four lists so that the next reset, or destruction, can
 * kill them.
 */
#include "game/machines/four_wheeler.h"

#include "engine/log.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 0.3f;  // every endless bob, stretch and rock
constexpr float kBob = 0.1f;           // how high a moving part bobs
constexpr float kStretch = 0.05f;      // how far a scaling part stretches up
constexpr float kWheelSquash = 0.03f;  // idle wheels squash sideways by this much
constexpr int kShudders = 3;           // plays of the engine-start shudder
constexpr int kForever = -1;

// The rest values of the parts past the end of `rest`, read from the parts as they are
// now (a part that is gone gets `fallback`).
template <class Read>
void TopUp(const std::vector<Ref<Transform>>& parts, std::vector<Vector3>& rest, Read read,
           Vector3 fallback) {
    // Recorded values are never overwritten: with four of six parts recorded, only indices 4 and 5
    // are read. A missing part still takes a slot, which keeps both lists in step. New parts must
    // go at the end, since inserting or removing one would pair later parts with the wrong rest
    // values.
    for (size_t i = rest.size(); i < parts.size(); ++i)
        rest.push_back(parts[i] ? read(*parts[i]) : fallback);
}

// Puts each live part back at its rest value.
template <class Write>
void Restore(const std::vector<Ref<Transform>>& parts, const std::vector<Vector3>& rest,
             Write write) {
    for (size_t i = 0; i < parts.size() && i < rest.size(); ++i)
        if (parts[i]) write(*parts[i], rest[i]);
}

Tweener Linear(Tweener t, int loops, LoopType type) {
    return t.SetEase(Ease::Linear).SetLoops(loops, type);
}

Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}

}  // namespace

void FourWheeler::Awake() {
    RecordRestValues();
}

void FourWheeler::OnDestroy() {
    KillTweens();
}

void FourWheeler::RecordRestValues() {
    TopUp(
        Wheels, WheelScale, [](Transform& t) { return t.localScale(); }, Vector3::one());
    TopUp(
        MovingParts, MovingPartsStartPso, [](Transform& t) { return t.localPosition(); },
        Vector3::zero());
    TopUp(
        ScalingParts, ScalingPartsScale, [](Transform& t) { return t.localScale(); },
        Vector3::one());
    TopUp(
        ScalingParts, scalingPartsRotation_, [](Transform& t) { return t.localEulerAngles(); },
        Vector3::zero());
    TopUp(
        RotationParts, RotationPartsRotation, [](Transform& t) { return t.localEulerAngles(); },
        Vector3::zero());
}

void FourWheeler::KillTweens() {
    // Each tween is killed before its handle is dropped; clearing the lists alone would leave
    // endless tweens running with nothing here able to stop them.
    for (auto* list : {&movingparts, &scalingparts, &rot, &wheels}) {
        for (const Tweener& t : *list) t.Kill();
        list->clear();
    }
}

void FourWheeler::ResetAll() {
    try {
        // Kill first, or a tween still running could write over the values restored below.
        KillTweens();
        // Has to come before the new animation starts: a part added since the last call is still
        // at rest now, and later would be read in mid-motion.
        RecordRestValues();
        Restore(MovingParts, MovingPartsStartPso,
                [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
        Restore(ScalingParts, ScalingPartsScale,
                [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
        Restore(ScalingParts, scalingPartsRotation_,
                [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
        Restore(RotationParts, RotationPartsRotation,
                [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
        Restore(Wheels, WheelScale, [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
    } catch (...) {
        // A vehicle half torn down by its scene: whatever is left stays as it is.
    }
}

int FourWheeler::RunningTweenCount() const {
    int n = 0;
    // Tweens that ended by themselves, such as the start-up shudder, stay in the lists until the
    // next reset, so each one is asked whether it is active.
    for (const auto* list : {&movingparts, &scalingparts, &rot, &wheels})
        for (const Tweener& t : *list) n += t.IsActive() ? 1 : 0;
    return n;
}

// --- the operations ---

void FourWheeler::Forward() {
    ResetAll();
    // Half a turn in 0.5 seconds makes one full turn a second; Reverse needs 1.5 seconds per half
    // turn, so three seconds, and turns the other way.
    SpinWheels(-180, 0.5f, 0.01f);
    BobMovingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    StretchScalingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    RockScalingParts(2);
    RockRotationParts(4, kForever, LoopType::Yoyo);
}

void FourWheeler::Reverse() {
    ResetAll();
    SpinWheels(180, 1.5f, 0.02f);
    BobMovingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    StretchScalingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    RockScalingParts(-2);
    RockRotationParts(4, kForever, LoopType::Yoyo);
}

void FourWheeler::Idle() {
    ResetAll();
    PulseWheelsIdle();
    BobMovingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    StretchScalingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    RockRotationParts(2, kForever, LoopType::Yoyo);
}

void FourWheeler::StartVehicle() {
    ResetAll();
    // These loops are finite, so the shudder ends without a call: the bob after 3 x 0.2 = 0.6
    // seconds, the stretch after 0.3 and the rocking after 0.9.
    BobMovingParts(0.2f, kShudders, LoopType::Restart);
    StretchScalingParts(0.1f, kShudders, LoopType::Restart);
    RockRotationParts(2, kShudders, LoopType::Restart);
}

void FourWheeler::ResetIdleForWorking() {
    ResetAll();
    PulseWheelsIdle();
    BobMovingParts(kPulseSeconds, kForever, LoopType::Yoyo);
    StretchScalingParts(kPulseSeconds, kForever, LoopType::Yoyo);
}

// --- the tweens of each kind of part ---

void FourWheeler::SpinWheels(float degrees, float seconds, float pulseY) {
    for (const Ref<Transform>& wheel : Wheels) {
        if (!wheel) continue;
        // ResetAll restores only the scale of a wheel, so the angle left by a killed spin is
        // cleared here. From 0, Forward's first loop ends at -180 and the incremental loops carry
        // on to -360 and beyond, instead of snapping back every half turn.
        wheel->SetLocalEulerAngles(Vector3::zero());
        rot.push_back(
            Linear(DOLocalRotate(wheel, {0, 0, degrees}, seconds, RotateMode::FastBeyond360),
                   kForever, LoopType::Incremental));
        wheels.push_back(Linear(DOScaleY(wheel, wheel->localScale().y + pulseY, kPulseSeconds),
                                kForever, LoopType::Yoyo));
    }
}

void FourWheeler::PulseWheelsIdle() {
    for (const Ref<Transform>& wheel : Wheels) {
        if (!wheel) continue;
        // Read straight after ResetAll, this is the rest scale. A wheel at 1 by 1 goes to 0.97 by
        // 1.03 and back, 0.6 seconds for the round trip.
        Vector3 s = wheel->localScale();
        wheels.push_back(
            Linear(DOScale(wheel, {s.x - kWheelSquash, s.y + kWheelSquash, s.z}, kPulseSeconds),
                   kForever, LoopType::Yoyo));
    }
}

// The target is an offset from the present height: a part resting at y = 2 rises to 2.1. Yoyo then
// brings it down smoothly, while Restart jumps back to 2 for the next play.
void FourWheeler::BobMovingParts(float seconds, int loops, LoopType type) {
    for (const Ref<Transform>& part : MovingParts)
        if (part)
            movingparts.push_back(
                Linear(DOLocalMoveY(part, part->localPosition().y + kBob, seconds), loops, type));
}

void FourWheeler::StretchScalingParts(float seconds, int loops, LoopType type) {
    for (const Ref<Transform>& part : ScalingParts)
        if (part)
            scalingparts.push_back(
                Linear(DOScaleY(part, part->localScale().y + kStretch, seconds), loops, type));
}

// Turns the same parts that StretchScalingParts scales; the two touch different properties and can
// run together. The angle is absolute, not added: a part resting at 10 degrees rocks between 10
// and 2 when given 2.
void FourWheeler::RockScalingParts(float degrees) {
    for (const Ref<Transform>& part : ScalingParts)
        if (part)
            rot.push_back(
                Linear(DOLocalRotate(part, WithZ(part->localEulerAngles(), degrees), kPulseSeconds),
                       kForever, LoopType::Yoyo));
}

// The angle is again the absolute z to reach. A part resting at 0 swings to 4 when driving and to
// 2 when idle in the same 0.3 seconds, so driving rocks it twice as fast.
void FourWheeler::RockRotationParts(float degrees, int loops, LoopType type) {
    for (const Ref<Transform>& part : RotationParts)
        if (part)
            rot.push_back(
                Linear(DOLocalRotate(part, WithZ(part->localEulerAngles(), degrees), kPulseSeconds),
                       loops, type));
}
