// The frame drawing shared by the window and the screenshots, on a tiny offscreen target.
#include <gtest/gtest.h>

#include "backends/sdl/offscreen_renderer.h"
#include "backends/sdl/text.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"

namespace apptest {
namespace {

using namespace engine;
using Picture = backends::sdl::Image;

constexpr int kW = 160, kH = 90;  // 9 pixels per world unit with the default camera

struct Rgb {
    int r, g, b;
};

Rgb At(const Picture& img, int x, int y) {
    const std::uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * img.width + x) * 4;
    return {p[0], p[1], p[2]};
}

void ExpectNear(Rgb got, Rgb want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 6) << what;
    EXPECT_NEAR(got.g, want.g, 6) << what;
    EXPECT_NEAR(got.b, want.b, 6) << what;
}

const Sprite& Square() {  // 2 x 2 units, white, centred
    static const Sprite s = [] {
        Sprite q("square");
        q.Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Color::white());
        return q;
    }();
    return s;
}

class FrameRendererTest : public ::testing::Test {
  protected:
    FrameRendererTest() : renderer(kW, kH, 1) {
        rt.Subsystem<InputSystem>().SetScreenSize(kW, kH);
        auto cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
    }
    Ref<SpriteRenderer> Put(const char* name, Vector2 at, Color tint, int order) {
        auto go = GameObject::Create(name);
        go->transformRef().SetPosition({at.x, at.y, 0});
        auto sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = &Square();
        sr->color = tint;
        sr->sortingOrder = order;
        return sr;
    }
    Picture Draw() {
        rt.Step();
        return renderer.Render(rt);
    }
    Runtime rt;
    backends::sdl::OffscreenRenderer renderer;
    Ref<Camera> camera;
};

TEST_F(FrameRendererTest, ClearsToTheCameraBackground) {
    camera->backgroundColor = Color::Hex(0x336699);
    Picture img = Draw();
    ASSERT_EQ(img.width, kW);
    ExpectNear(At(img, 3, 3), {0x33, 0x66, 0x99}, "corner");
}

TEST_F(FrameRendererTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
    struct Case {
        int redOrder, blueOrder;
        Rgb expected;
    };
    for (const Case& c : {Case{1, 2, {0, 0, 255}}, Case{5, -3, {255, 0, 0}}}) {
        auto red = Put("Red", {0, 0}, Color(1, 0, 0), c.redOrder);
        auto blue = Put("Blue", {0, 0}, Color(0, 0, 1), c.blueOrder);
        ExpectNear(At(Draw(), kW / 2, kH / 2), c.expected, "the centre");
        Destroy(red->gameObject());
        Destroy(blue->gameObject());
    }
}

TEST_F(FrameRendererTest, TintAlphaBlendsOverWhatIsBehind) {
    Put("Half", {0, 0}, Color(1, 0, 0, 0.5f), 0);
    ExpectNear(At(Draw(), kW / 2, kH / 2), {128, 0, 0}, "half red over black");
}

TEST_F(FrameRendererTest, TheCameraDecidesWhereTheWorldIsDrawn) {
    Put("Far", {5, 0}, Color::white(), 0);  // 45 pixels right of the world origin
    Picture still = Draw();
    ExpectNear(At(still, kW / 2 + 45, kH / 2), {255, 255, 255}, "seen from the origin");
    ExpectNear(At(still, kW / 2, kH / 2), {0, 0, 0}, "nothing at the origin");
    camera->transform()->SetPosition({5, 0, -10});
    ExpectNear(At(Draw(), kW / 2, kH / 2), {255, 255, 255}, "the camera moved onto it");
}

TEST_F(FrameRendererTest, ParticlesAreDrawnWhereTheyAre) {
    auto go = GameObject::Create("Sparks");
    go->transformRef().SetPosition({-4, 2, 0});
    auto ps = go->AddComponent<ParticleSystem>();
    ps->burst = 5;
    ps->speed = 0;
    ps->gravity = 0;
    ps->size = 0.6f;
    ps->lifetime = 10;
    ps->startColor = ps->endColor = Color(0, 1, 0);
    ps->Play();
    ExpectNear(At(Draw(), kW / 2 - 36, kH / 2 - 18), {0, 255, 0}, "the burst");
}

// ---- the UI on top ----

class UIFrameTest : public FrameRendererTest {
  protected:
    UIFrameTest() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();  // no scaler: one unit is one pixel
    }
    Ref<GameObject> Panel(const char* name, Vector2 size) {
        auto go = GameObject::Create(name, canvas->transform());
        RectTransform::Of(*go)->sizeDelta = size;
        go->AddComponent<Image>()->color = Color::white();
        return go;
    }
    Ref<GameObject> canvas;
};

TEST_F(UIFrameTest, TheUIIsDrawnOverTheWorld) {
    Put("Below", {0, 0}, Color(1, 0, 0), 100);
    Panel("Over", {20, 20});
    ExpectNear(At(Draw(), kW / 2, kH / 2), {255, 255, 255}, "the panel covers the sprite");
}

TEST_F(UIFrameTest, HorizontalFillShowsOnlyTheLeftShare) {
    auto bar = Panel("Bar", {100, 20});
    bar->GetComponent<Image>()->SetFillAmount(0.5f);
    Picture img = Draw();
    ExpectNear(At(img, kW / 2 - 25, kH / 2), {255, 255, 255}, "left half");
    ExpectNear(At(img, kW / 2 + 25, kH / 2), {0, 0, 0}, "right half");
}

TEST_F(UIFrameTest, ADisabledButtonIsDrawnInItsDisabledColour) {
    auto go = Panel("Button", {60, 40});
    auto button = go->AddComponent<Button>();
    button->interactable = false;
    Rgb got = At(Draw(), kW / 2, kH / 2);
    int expected = static_cast<int>(255 * 0.784f * 0.502f);  // colour times disabled tint, on black
    ExpectNear(got, {expected, expected, expected}, "disabled");
}

TEST_F(UIFrameTest, AHeldButtonIsDarkerAndShrinksTowardsItsCentre) {
    auto go = Panel("Button", {60, 40});
    go->AddComponent<Button>();
    Picture up = Draw();
    const int nearEdge = kW / 2 + 28;  // inside the 60 wide button, outside 93% of it
    ExpectNear(At(up, nearEdge, kH / 2), {255, 255, 255}, "released, near the edge");
    rt.Subsystem<InputSystem>().PushMouse(RawPointerEvent::Kind::Down, {kW / 2.f, kH / 2.f});
    Picture held = Draw();
    ExpectNear(At(held, nearEdge, kH / 2), {0, 0, 0}, "held: the edge has moved in");
    ExpectNear(At(held, kW / 2, kH / 2), {200, 200, 200}, "held: the pressed tint");
}

TEST_F(UIFrameTest, TextIsDrawnInsideItsRectangle) {
    if (backends::sdl::FindFontPath().empty()) GTEST_SKIP() << "no font installed";
    auto go = GameObject::Create("Label", canvas->transform());
    RectTransform::Of(*go)->sizeDelta = {140, 60};
    auto text = go->AddComponent<Text>();
    text->text = "Yard";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    Picture img = Draw();
    int lit = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            bool on = At(img, x, y).g > 128;
            bool inRect =
                x >= kW / 2 - 70 && x < kW / 2 + 70 && y >= kH / 2 - 30 && y < kH / 2 + 30;
            (inRect ? lit : outside) += on;
        }
    EXPECT_GT(lit, 100) << "the letters";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace apptest
