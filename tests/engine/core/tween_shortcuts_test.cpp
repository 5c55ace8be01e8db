/*
 * Runs the tween helpers for sprite alpha, graphic colour and camera size, checking that each
 * lands on its end value and that a tween does not outlive its renderer.
 */
#include "engine/tween_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/runtime.h"

using namespace engine;

TEST(TweenShortcuts, FadeColourAndCameraSizeReachTheirEnds) {
    Runtime rt;
    auto sr = GameObject::Create("Bubble")->AddComponent<SpriteRenderer>();
    auto image = GameObject::Create("Veil")->AddComponent<Image>();
    auto cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Linear ease is what makes the halfway check valid: after 0.25 of 0.5 s the alpha is about
    // 0.5.
    DOFade(sr, 0, 0.5f).SetEase(Ease::Linear);
    DOColor(Ref<Graphic>(image), Color(1, 0, 0, 1), 0.5f);
    DOOrthoSize(cam, 4.3f, 0.5f);
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(sr->color.a, 0.5f, 0.05f);
    // Total time is now 0.55 s, just past the 0.5 s duration, so the end values must be met
    // exactly and not overshot.
    rt.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(sr->color.a, 0);
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4.3f);
}

TEST(TweenShortcuts, ATweenDiesWithItsRenderer) {
    Runtime rt;
    auto sr = GameObject::Create("Spot")->AddComponent<SpriteRenderer>();
    auto t = DOFade(sr, 0, 1);
    // After this sr refers to a dead component. The running tween must stop, and starting another
    // on the same reference must give an inactive one.
    Destroy(sr->gameObject());
    rt.Step(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(DOFade(sr, 0, 1).IsActive()) << "no tween on a missing renderer";
}
