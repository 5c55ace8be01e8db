#pragma once
// Easing curves for tweens: each maps the elapsed fraction of a tween (0..1) to the fraction
// of the way travelled. In-curves start slowly, Out-curves arrive slowly, InOut do both.
// Back and Elastic overshoot; Bounce arrives with a few hops.

namespace engine {

enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when the game does not choose: the "default easing" of the scripts.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve at `t`; exactly 0 at or before 0 and exactly 1 at or after 1, so a tween always
// lands on its end value.
float EaseValue(Ease ease, float t);

}  // namespace engine
