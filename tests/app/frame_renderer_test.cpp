// The frame drawing shared by the window and the screenshots, on a tiny offscreen target.
#include "backends/sdl/frame_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "backends/sdl/offscreen_renderer.h"
#include "backends/sdl/text.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "tests/app/picture_compare.h"

namespace apptest {
namespace {

using namespace engine;
using Picture = backends::sdl::Image;

// Nine pixels a unit comes from 90 rows over a view 10 units high (orthographic size 5). A world
// point (x, y) lands at pixel (80 + 9x, 45 - 9y), the rule behind the sample points below, and x
// from about -8.9 to 8.9 is on screen.
constexpr int kW = 160, kH = 90;  // 9 pixels per world unit with the default camera

struct Rgb {
    int r, g, b;
};

// Rows run from the top, four bytes a pixel, and alpha is dropped. The centre (80, 45) starts at
// byte (45 * 160 + 80) * 4 = 29120. The range isn't checked, so x and y must lie inside the
// picture.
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
    // Static because a SpriteRenderer is given the sprite's address: the sprite has to outlive the
    // objects that show it.
    static const Sprite s = [] {
        Sprite q("square");
        q.Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Color::white());
        return q;
    }();
    return s;
}

// 2 x 2 units: red on the left, blue on the right, a green band along the top. Any flip or
// turn drawn wrong puts the wrong colour somewhere.
const Sprite& Marked() {
    static const Sprite s = [] {
        Sprite q("marked");
        q.Polygon({{-1, -1}, {0, -1}, {0, 1}, {-1, 1}}, Color(1, 0, 0));
        q.Polygon({{0, -1}, {1, -1}, {1, 1}, {0, 1}}, Color(0, 0, 1));
        // Added last, so it covers the top quarter of both halves. Samples meant to find plain red
        // or blue are therefore taken below the centre line.
        q.Polygon({{-1, 0.5f}, {1, 0.5f}, {1, 1}, {-1, 1}}, Color(0, 1, 0));
        return q;
    }();
    return s;
}

// A dark square with a smaller white one on top, as the art stacks a shape on its outline.
const Sprite& Layered() {
    static const Sprite s = [] {
        Sprite q("layered");
        q.Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, Color::black());
        // White lying over black is what the fade test needs: fading shape by shape lets the black
        // show through, fading the finished picture doesn't.
        q.Polygon({{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}}, Color::white());
        return q;
    }();
    return s;
}

// Holds one runtime with a tagged main camera over black, so undrawn pixels read as zero, and two
// renderers for the same scene: one draws with pictures, the other with triangles as the
// reference. rt is declared first and so destroyed last, after both renderers.
class FrameRendererTest : public ::testing::Test {
  protected:
    FrameRendererTest() : renderer(kW, kH, 1) {
        rt.Subsystem<InputSystem>().SetScreenSize(kW, kH);
        auto cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
    }
    Ref<SpriteRenderer> Put(const char* name, Vector2 at, Color tint, int order,
                            const Sprite& sprite = Square()) {
        auto go = GameObject::Create(name);
        go->transformRef().SetPosition({at.x, at.y, 0});
        auto sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = &sprite;
        sr->color = tint;
        sr->sortingOrder = order;
        return sr;
    }
    // Steps the runtime once, then renders. DrawTriangles and Screenshot don't step, so a test
    // calls Draw first and the pictures it compares show the same moment. The renderer lives as
    // long as the test, so pictures made for one frame can serve the next.
    Picture Draw() {
        rt.Step();
        return renderer.Render(rt);
    }
    // The same frame filled as triangles, the way frames were drawn before pictures.
    Picture DrawTriangles() { return triangles.Render(rt); }
    // The same frame as a screenshot taken now would show it: every picture new.
    Picture Screenshot() { return backends::sdl::OffscreenRenderer(kW, kH, 1).Render(rt); }
    Runtime rt;
    backends::sdl::OffscreenRenderer renderer;
    backends::sdl::OffscreenRenderer triangles{kW, kH, 1, backends::sdl::SpritePath::Triangles};
    Ref<Camera> camera;
};

TEST_F(FrameRendererTest, ClearsToTheCameraBackground) {
    camera->backgroundColor = Color::Hex(0x336699);
    Picture img = Draw();
    ASSERT_EQ(img.width, kW);
    ExpectNear(At(img, 3, 3), {0x33, 0x66, 0x99}, "corner");
}

// Red is created first in both passes. Blue wins with orders 1 and 2, red with 5 and -3, so
// drawing in creation order would fail the second pass.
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

TEST_F(FrameRendererTest, FlipsTurnsAndUnevenScalesLandWhereTheTrianglesWould) {
    struct Case {
        const char* what;
        bool flipX, flipY;
        float degrees;
        Vector3 scale;
        // The parent's stretch acts after the child's own turn. With (2, 1, 1) around a child at
        // 40 degrees the result is skewed, which no single turn and scale of the sprite can
        // express.
        Vector3 parentScale;
    } cases[] = {
        {"upright", false, false, 0, {2, 2, 1}, {1, 1, 1}},
        {"flipX", true, false, 0, {2, 2, 1}, {1, 1, 1}},
        {"flipY", false, true, 0, {2, 2, 1}, {1, 1, 1}},
        {"quarter turn", false, false, 90, {2, 2, 1}, {1, 1, 1}},
        {"turned 30", false, false, 30, {2, 2, 1}, {1, 1, 1}},
        {"wide and flat", false, false, 0, {3, 1, 1}, {1, 1, 1}},
        {"turned inside a stretched parent", true, false, 40, {1.5f, 1.5f, 1}, {2, 1, 1}},
    };
    for (const Case& c : cases) {
        auto parent = GameObject::Create("Parent");
        parent->transformRef().SetLocalScale(c.parentScale);
        auto go = GameObject::Create("Marked", parent->transform());
        go->transformRef().SetLocalEulerAngles({0, 0, c.degrees});
        go->transformRef().SetLocalScale(c.scale);
        auto sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = &Marked();
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        // Still, the sprite gets a picture made as it is shown; turning a little every
        // frame, an upright one the renderer turns, mirrors and stretches.
        for (const char* how : {"still", "turning"}) {
            Picture pictures;
            // The first letter picks the mode: "still" draws one frame at the case's own angle,
            // "turning" draws three, each a degree further on. The case "turned 30" is thus
            // compared at 30 degrees and then at 33.
            for (int frame = 0; frame < (how[0] == 't' ? 3 : 1); ++frame) {
                float turn = how[0] == 't' ? static_cast<float>(frame + 1) : 0.f;
                go->transformRef().SetLocalEulerAngles({0, 0, c.degrees + turn});
                pictures = Draw();
            }
            // Only the anti-aliased edges may differ.
            EXPECT_LT(MeanDifference(pictures, DrawTriangles()), 2) << c.what << ", " << how;
        }
        Destroy(parent);
    }
}

// The small square is 18 pixels wide around column 26, the large one 72 around column 107, so they
// don't overlap. A single picture for both would have to be stretched or shrunk for one of them.
TEST_F(FrameRendererTest, ASpriteShownSmallAndLargeAtOnceIsSharpAtBoth) {
    auto small = Put("Small", {-6, 0}, Color::white(), 0, Marked());
    auto large = Put("Large", {3, 0}, Color::white(), 0, Marked());
    large->transform()->SetLocalScale({4, 4, 1});
    for (int frame = 0; frame < 3; ++frame) {
        Picture img = Draw();
        EXPECT_LT(MeanDifference(img, DrawTriangles()), 3) << "frame " << frame;
        // The large one's red half reaches 3.5 units left of its centre, the small one's
        // blue half half a unit right of its own.
        ExpectNear(At(img, kW / 2 + 27 - 31, kH / 2 + 9), {255, 0, 0}, "large, left");
        ExpectNear(At(img, kW / 2 - 54 + 4, kH / 2 + 2), {0, 0, 255}, "small, right");
    }
    const auto& cache = renderer.frame()->pictures();
    EXPECT_EQ(cache.stats().pictures, 2) << "a picture for each size, kept";
    // The count of pictures made covers all three frames, so 2 means the later frames reused what
    // the first one made.
    EXPECT_EQ(cache.stats().made, 2);
}

TEST_F(FrameRendererTest, AFadedSpriteLooksAsItsTrianglesDid) {
    camera->backgroundColor = Color(1, 0, 0);
    auto faded = Put("Faded", {0, 0}, Color(1, 1, 1, 0.5f), 0, Layered());
    // Each shape fades over the ones beneath: half white over half black over red.
    Picture still = Draw();
    // Black at 0.5 over red leaves 128 of 255; white at 0.5 over that gives 128 + 64, about 191,
    // in red and 128 in green and blue.
    ExpectNear(At(still, kW / 2, kH / 2), {191, 128, 128}, "the middle");
    EXPECT_LT(MeanDifference(still, DrawTriangles()), 1);
    // While the fade moves, the renderer fades the picture as a whole: half white over red.
    for (float a : {0.7f, 0.65f, 0.6f}) {
        faded->color.a = a;
        still = Draw();
    }
    ExpectNear(At(still, kW / 2, kH / 2), {255, 153, 153}, "fading");
    for (int frame = 0; frame < 2; ++frame) still = Draw();
    // With the alpha at rest on 0.6, each shape fades again: black leaves red at 102, then white
    // gives 153 + 0.4 * 102 = 194. Green and blue are 153 both here and in the moving fade, so red
    // is the channel that tells the two ways apart.
    ExpectNear(At(still, kW / 2, kH / 2), {194, 153, 153}, "at rest again");
    EXPECT_LT(MeanDifference(still, DrawTriangles()), 1);
}

TEST_F(FrameRendererTest, ParticlesAreDrawnWhereTheyAre) {
    auto go = GameObject::Create("Sparks");
    go->transformRef().SetPosition({-4, 2, 0});
    auto ps = go->AddComponent<ParticleSystem>();
    ps->burst = 5;
    // With no speed or gravity and a life far longer than one step, the five particles stay at the
    // emitter. Each is 0.6 units, about 5 pixels, wide, enough to cover the pixel sampled there.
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
    // Panels stay at the canvas centre, so one 100 wide covers columns 30 to 130. Their white lets
    // a button's tint be read straight from the pixel.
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

TEST_F(UIFrameTest, ShadesDarkenWhatIsBehindAsTrianglesDid) {
    // The three channels differ (204, 102, 255), so a mix-up between them would show. Black at
    // 0.55 leaves 0.45 of each: about 92, 46 and 115.
    camera->backgroundColor = Color(0.8f, 0.4f, 1);
    for (Color shade : {Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0.1f), Color(0.2f, 0.6f, 0, 0.5f)}) {
        auto go = Panel("Shade", {120, 60});
        go->GetComponent<Image>()->color = shade;
        Picture img = Draw();
        Picture filled = DrawTriangles();
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(img.rgba[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 4 + c],
                        filled.rgba[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 4 + c], 2)
                << "channel " << c << " under " << shade.r << "," << shade.a;
        Destroy(go);
    }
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
    // Half the width is 30 pixels, and 93% of that is 27.9, so 28 from the centre is white when
    // released and background when held.
    const int nearEdge = kW / 2 + 28;  // inside the 60 wide button, outside 93% of it
    ExpectNear(At(up, nearEdge, kH / 2), {255, 255, 255}, "released, near the edge");
    // Pushed before Draw so that its step handles the press. No release follows, so the button is
    // still held when the frame is rendered.
    rt.Subsystem<InputSystem>().PushMouse(RawPointerEvent::Kind::Down, {kW / 2.f, kH / 2.f});
    Picture held = Draw();
    ExpectNear(At(held, nearEdge, kH / 2), {0, 0, 0}, "held: the edge has moved in");
    ExpectNear(At(held, kW / 2, kH / 2), {200, 200, 200}, "held: the pressed tint");
}

TEST_F(UIFrameTest, ASpriteImageFillsFromTheLeftAndShrinksWhenHeld) {
    auto go = Panel("Bar", {100, 40});
    auto image = go->GetComponent<Image>();
    image->sprite = &Marked();
    // The bar spans columns 30 to 130, with red meeting blue at 80, and this fill cuts it at 105.
    // The samples at 50, 95 and 120 fall in the red, the kept blue and the part cut off.
    image->SetFillAmount(0.75f);
    go->AddComponent<Button>();
    Picture img = Draw();
    ExpectNear(At(img, kW / 2 - 30, kH / 2 + 10), {255, 0, 0}, "the red left half");
    ExpectNear(At(img, kW / 2 + 15, kH / 2 + 10), {0, 0, 255}, "the blue quarter kept");
    ExpectNear(At(img, kW / 2 + 40, kH / 2 + 10), {0, 0, 0}, "the quarter cut off");
    EXPECT_LT(MeanDifference(img, DrawTriangles()), 3);
    rt.Subsystem<InputSystem>().PushMouse(RawPointerEvent::Kind::Down, {kW / 2.f, kH / 2.f});
    Picture held = Draw();
    ExpectNear(At(held, kW / 2 - 48, kH / 2 + 10), {0, 0, 0}, "held: the left edge moved in");
    ExpectNear(At(held, kW / 2 - 30, kH / 2 + 10), {200, 0, 0}, "held: the pressed tint");
    EXPECT_LT(MeanDifference(held, DrawTriangles()), 3);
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
            // Green above half counts as lit. The rectangle covers columns 10 to 149 and rows 15
            // to 74; a lit pixel adds one to lit inside it and to outside elsewhere.
            bool on = At(img, x, y).g > 128;
            bool inRect =
                x >= kW / 2 - 70 && x < kW / 2 + 70 && y >= kH / 2 - 30 && y < kH / 2 + 30;
            (inRect ? lit : outside) += on;
        }
    EXPECT_GT(lit, 100) << "the letters";
    EXPECT_EQ(outside, 0);
}

// ---- the window's policy: pictures stretched while a zoom moves, exact once it rests ----

TEST_F(FrameRendererTest, AZoomingCameraKeepsMemoryBoundedAndEndsSharp) {
    // Twelve props 2 units wide and 1.3 apart overlap from x = -7 to 7.3. Zooming in pushes the
    // outer ones across the screen's edges and past them.
    for (int i = 0; i < 12; ++i)
        Put("Prop", {-7.f + 1.3f * static_cast<float>(i), (i % 3) - 1.f}, Color::white(), i,
            i % 2 ? Marked() : Layered());
    // One FrameRenderer is kept for the whole run, so its pictures carry over from frame to frame.
    // The target is declared first because window draws through its renderer and must be destroyed
    // before it.
    backends::sdl::OffscreenTarget target(kW, kH);
    backends::sdl::FrameRenderer window(target.renderer());
    size_t peak = 0;
    double worst = 0;
    for (int frame = 0; frame < 480; ++frame) {
        float t = static_cast<float>(frame % 120) / 60;  // a second each way, no rest
        // The half height goes from 5 at frame 0 to 2.5 at frame 60 and back, so a unit grows from
        // 9 to 18 pixels and shrinks again, four times in 480 frames.
        camera->orthographicSize = t < 1 ? 5 - 2.5f * t : 2.5f + 2.5f * (t - 1);
        rt.Step();
        window.Draw(rt, kW, kH);
        peak = std::max(peak, window.pictures().stats().bytes);
        if (frame % 40 == 39)  // stretched pictures, some across the edges, where exact ones go
            worst =
                std::max(worst, MeanDifference({kW, kH, target.ReadPixels(true)}, Screenshot()));
    }
    EXPECT_LT(worst, 8) << "while zooming";
    // The peak is taken after each Draw, so the budget has to hold all through the zoom and not
    // just at its end.
    EXPECT_LE(peak, window.pictures().budget());
    // The pictures of a whole round trip, not one per frame.
    EXPECT_LT(window.pictures().stats().made, 480 / 2);
    camera->orthographicSize = 3.3f;
    // Ten frames without a change of zoom let exact pictures replace the stretched ones, so the
    // limit drops from 8 to 0.5.
    for (int frame = 0; frame < 10; ++frame) {
        rt.Step();
        window.Draw(rt, kW, kH);
    }
    Picture rested{kW, kH, target.ReadPixels(true)};
    EXPECT_LT(MeanDifference(rested, Screenshot()), 0.5) << "as sharp as a screenshot";
}

TEST_F(FrameRendererTest, AStretchedPictureAcrossTheEdgesReachesThem) {
    // Wider and taller than the screen: its left edge red, its right edge blue.
    Put("Big", {0, 0}, Color::white(), 0, Marked())->transform()->SetLocalScale({12, 12, 1});
    // At the first zoom the sprite is 216 pixels square against a screen of 160 by 90. Its green
    // band starts 6 units up, above the 5 in view, so the screen should show red and blue alone.
    backends::sdl::OffscreenTarget target(kW, kH);
    backends::sdl::FrameRenderer window(target.renderer());
    for (int frame = 0; frame < 12; ++frame) {  // zooming: the picture is stretched
        camera->orthographicSize = 5 - 0.037f * static_cast<float>(frame);
        rt.Step();
        window.Draw(rt, kW, kH);
        // The first frame has no earlier picture to stretch, so the checks begin with the second.
        if (frame == 0) continue;
        Picture img{kW, kH, target.ReadPixels(true)};
        for (int y : {0, kH / 2, kH - 1}) {
            ExpectNear(At(img, 0, y), {255, 0, 0}, "the left column");
            ExpectNear(At(img, kW - 1, y), {0, 0, 255}, "the right column");
        }
        // These columns keep clear of the middle, where red meets blue. Either colour above 200
        // shows that the sprite reaches the row; a gap would leave the black background.
        for (int x : {0, kW / 4, kW - 1}) {
            EXPECT_GT(std::max(At(img, x, 0).r, At(img, x, 0).b), 200) << "top row at " << x;
            EXPECT_GT(std::max(At(img, x, kH - 1).r, At(img, x, kH - 1).b), 200)
                << "bottom at " << x;
        }
    }
    Picture img{kW, kH, target.ReadPixels(true)};
    EXPECT_LT(MeanDifference(img, Screenshot()), 3);
}

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

// Pictures of a scene that is gone are freed when the next scene is first drawn, so the
// window never holds two scenes' pictures at once.
TEST(FrameRendererScenes, ASceneChangeFreesTheLastScenesPictures) {
    Runtime rt;
    rt.Subsystem<InputSystem>().SetScreenSize(kW, kH);
    auto scene = [](const Sprite& sprite, int count) {
        // The builder runs later, when its scene loads. It holds the sprite by reference, which
        // works because Marked and Square return statics.
        return [&sprite, count](Scene&) {
            auto cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<Camera>();
            for (int i = 0; i < count; ++i) {
                auto go = GameObject::Create("Prop" + std::to_string(i));
                go->transformRef().SetPosition({-6.f + 2.5f * static_cast<float>(i), 0, 0});
                // Widths of 0.5 to 1.5 in steps of 0.25 show one sprite at five sizes, hence the
                // five pictures expected below. Their places, x = -6 to 4, are all in view.
                go->transformRef().SetLocalScale({0.5f + 0.25f * static_cast<float>(i), 1, 1});
                go->AddComponent<SpriteRenderer>()->sprite = &sprite;
            }
        };
    };
    rt.RegisterScene("Busy", scene(Marked(), 5));
    rt.RegisterScene("Quiet", scene(Square(), 1));
    backends::sdl::OffscreenTarget target(kW, kH);
    backends::sdl::FrameRenderer window(target.renderer());
    ASSERT_TRUE(rt.LoadSceneImmediate("Busy"));
    for (int i = 0; i < 3; ++i) {
        rt.Step();
        window.Draw(rt, kW, kH);
    }
    EXPECT_EQ(window.pictures().stats().pictures, 5);
    ASSERT_TRUE(rt.LoadSceneImmediate("Quiet"));
    rt.Step();
    window.Draw(rt, kW, kH);
    // If the busy scene's five pictures were kept, the count here would be 6.
    EXPECT_EQ(window.pictures().stats().pictures, 1) << "only the quiet scene's square";
}

}  // namespace
}  // namespace apptest
