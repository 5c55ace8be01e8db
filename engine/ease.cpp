/*
 * Maps the elapsed fraction of a tween to the fraction of the way travelled. EaseValue settles
 * both ends first and then picks a formula, so the helpers are not asked about fractions outside 0
 * to 1 and need not hit the ends exactly. Many curves are built from one base curve, by mirroring
 * it or by joining two half-size copies, so a change to a base curve also changes those built on
 * it.
 */
#include "engine/ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Polynomial curves of degree n.
float PowIn(float t, int n) {
    // Starts from t itself, so n must be at least 1; n = 3 multiplies twice.
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float PowOut(float t, int n) {
    return 1 - PowIn(1 - t, n);
}
float PowInOut(float t, int n) {
    // Two half-size curves that meet at 0.5. For n = 2, t = 0.25 gives 0.5*0.5/2 = 0.125 and t =
    // 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? PowIn(2 * t, n) / 2 : 1 - PowIn(2 - 2 * t, n) / 2;
}

float ExpoIn(float t) {
    // At t = 0 this would be 1/1024, not 0; the end checks in EaseValue supply the exact value.
    return std::exp2(10 * t - 10);
}
float CircIn(float t) {
    // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. Above 1 the root would have a negative
    // argument.
    return 1 - std::sqrt(1 - t * t);
}

float BackIn(float t) {
    const float s = kBackOvershoot;
    // Negative while t is below s/(s+1), about 0.63, which is the pull back before the move; at t
    // = 1 it is exactly (s+1) - s = 1.
    return t * t * ((s + 1) * t - s);
}
float BackInOut(float t) {
    // Each half is scaled down by 2, so a larger overshoot is used here than in BackIn. Both
    // halves give 0.5 at the middle, where u is 1 in the first formula and -1 in the second.
    const float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// A decaying sine: period 0.3 of the tween, amplitude 1.
float ElasticOut(float t) {
    const float period = 0.3f;
    // The quarter-period shift puts the sine at -1 for t = 0, so the curve starts at -1 + 1 = 0.
    return std::exp2(-10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}
float ElasticInOut(float t) {
    const float period = 0.45f;
    // u runs from -1 to 1, and the wave grows until the middle and then fades. At u = 0 the wave
    // is -1, so both branches give 0.5 and join without a jump.
    float u = 2 * t - 1;
    float wave = std::sin((u - period / 4) * (2 * kPi) / period);
    if (u < 0) return -0.5f * std::exp2(10 * u) * wave;
    return 0.5f * std::exp2(-10 * u) * wave + 1;
}

float BounceOut(float t) {
    // Four parabolas of equal steepness, each shifted to its own lowest point. As k is 2.75
    // squared, the first reaches 1 at t = 1/2.75; the second dips to 0.75 and is back at 1 at
    // 2/2.75, where the third takes over.
    const float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

// The In curve of a family, mirrored: Out(t) = 1 - In(1 - t).
template <class F>
float Mirror(F in, float t) {
    return 1 - in(1 - t);
}
template <class F>
float Both(F in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    // Written as a negation because comparisons with NaN are false: t <= 0 would let NaN through.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            return ExpoIn(t);
        case Ease::OutExpo:
            return Mirror(ExpoIn, t);
        case Ease::InOutExpo:
            return Both(ExpoIn, t);
        case Ease::InCirc:
            return CircIn(t);
        case Ease::OutCirc:
            return Mirror(CircIn, t);
        case Ease::InOutCirc:
            return Both(CircIn, t);
        case Ease::InBack:
            return BackIn(t);
        case Ease::OutBack:
            return Mirror(BackIn, t);
        case Ease::InOutBack:
            return BackInOut(t);
        case Ease::InElastic:
            // Mirroring undoes itself, so it also makes an In curve from an Out curve; the bounce
            // family does the same.
            return Mirror(ElasticOut, t);
        case Ease::OutElastic:
            return ElasticOut(t);
        case Ease::InOutElastic:
            return ElasticInOut(t);
        case Ease::InBounce:
            return Mirror(BounceOut, t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            // Both expects an In curve, so BounceOut is mirrored first.
            return Both([](float u) { return Mirror(BounceOut, u); }, t);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

}  // namespace engine
