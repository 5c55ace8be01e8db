/*
 * Checks the easing curves as plain functions from time to progress, with no tween or runtime
 * involved. General rules are run over lists of curves: fixed end points, clamping outside 0 to 1,
 * and the symmetry between the in, out and in-out forms. A table of single values then pins down
 * the actual shape, which the rules alone would leave open.
 */
#include "engine/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Ease;
using engine::EaseValue;

namespace {

// Kept by hand: a curve that is not listed here escapes the end point test.
const std::vector<Ease> kAll = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// The three forms of one curve. Linear has no such forms and so is not in the table below.
struct Family {
    Ease in, out, inOut;
};
const std::vector<Family> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Compared exactly, not within a tolerance, so a finished animation rests on its target. Times
// below 0 and above 1 give the end values.
TEST(Ease, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0.f), 0.f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(e, 1.f), 1.f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.f);
    }
}

TEST(Ease, OutIsInMirroredAndInOutIsSymmetric) {
    for (const auto& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.7f, 0.9f}) {
            // For the quad family at t = 0.25: in(0.75) is 0.5625, so out(0.25) must be 0.4375.
            EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-5f) << t;
            EXPECT_NEAR(EaseValue(f.inOut, t), 1 - EaseValue(f.inOut, 1 - t), 1e-5f) << t;
        }
        EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

// Values follow from the curve's power or formula: OutCubic at half time is 1 - 0.5^3 = 0.875, and
// InOutQuad at 0.25 is 2 x 0.25^2 = 0.125.
TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1 - 1 / 32.f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 1 / 32.f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start first
        {Ease::OutElastic, 0.1f, 1.25f},    // shoots past the end
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1 / 2.75f, 1.f},  // first touch of the ground
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
