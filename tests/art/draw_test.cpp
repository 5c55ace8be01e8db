// Drawing into an offscreen surface with SDL's software renderer. Nothing here starts SDL's
// video (or any) subsystem: the software renderer needs none, so this runs on machines
// without a display.
#include "backends/sdl/draw.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace backends::sdl {
namespace {

using engine::Color;

constexpr int kSize = 100;
const Color kRed = Color::Hex(0xff0000);

// Gives each test its own cleared-on-demand surface and a plain red square. GoogleTest builds a
// new fixture object per test, so nothing drawn in one test shows in the next.
class OffscreenDraw : public ::testing::Test {
  protected:
    OffscreenTarget target{kSize, kSize};
    engine::Sprite square;

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws on a
        // target that could not be made.
        ASSERT_TRUE(target.valid());
        square.RoundedRect({0, 0}, {2, 2}, 0, kRed);
    }
    // The sprite's bounds stretched over the whole target.
    Affine2D Whole(const engine::Sprite& s) const {
        return Affine2D::BoundsToPixelRect(s.bounds(), 0, 0, kSize, kSize);
    }
};

// Allows for rounding while blending: half of 255 is 127.5, which may come out as 127 or 128.
bool Near(Rgba p, Rgba q, int tolerance = 2) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
}

TEST_F(OffscreenDraw, RoundedRectFillsItsMiddleAndLeavesCornersClear) {
    engine::Sprite rounded;
    // Two units cover 100 pixels, so the 0.7 radius is 35 pixels. The straight top edge runs from
    // x 35 to 65 and includes 50, while (2, 2) is about 47 pixels from the arc's centre at (35,
    // 35) and stays clear.
    rounded.RoundedRect({0, 0}, {2, 2}, 0.7f, kRed);
    target.Clear(Color::clear());
    DrawMesh(target.renderer(), rounded.Tessellate(), Whole(rounded));
    EXPECT_EQ(target.PixelAt(50, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(target.PixelAt(50, 2), (Rgba{255, 0, 0, 255}));  // straight edge reaches the side
    EXPECT_EQ(target.PixelAt(2, 2), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(target.PixelAt(97, 97), (Rgba{0, 0, 0, 0}));
}

TEST_F(OffscreenDraw, TintMultipliesColourAndAlpha) {
    struct Case {
        Color tint;
        Rgba expected;  // over opaque white
    } cases[] = {
        {Color(1, 1, 1, 0.5f), {255, 128, 128, 255}},
        {Color(0.5f, 1, 1, 1), {128, 0, 0, 255}},
        {Color(1, 1, 1, 0), {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // Each case is blended over fresh white, or the previous tint would show through.
        target.Clear(Color::white());
        DrawMesh(target.renderer(), square.Tessellate(), Whole(square), c.tint);
        EXPECT_TRUE(Near(target.PixelAt(50, 50), c.expected))
            << "tint " << c.tint.r << " " << c.tint.a << " got " << int(target.PixelAt(50, 50).g);
    }
}

TEST_F(OffscreenDraw, HorizontalFillHalfLeavesTheRightHalfEmpty) {
    target.Clear(Color::clear());
    DrawMeshFilled(target.renderer(), square.Tessellate(), Whole(square), Color::white(), 0.5f);
    // The fill ends at x 50, so 47 and 53 sit just either side of the edge.
    for (int y : {5, 50, 95}) {
        EXPECT_EQ(target.PixelAt(10, y).r, 255);
        EXPECT_EQ(target.PixelAt(47, y).r, 255);
        EXPECT_EQ(target.PixelAt(53, y).a, 0);
        EXPECT_EQ(target.PixelAt(90, y).a, 0);
    }
    target.Clear(Color::clear());
    DrawMeshFilled(target.renderer(), square.Tessellate(), Whole(square), Color::white(), 0);
    EXPECT_EQ(target.PixelAt(10, 50).a, 0);
}

TEST_F(OffscreenDraw, FillFollowsARotatedImage) {
    // World view: the square turned a quarter anticlockwise, so its left half is now at the
    // bottom of the picture.
    Affine2D view = Affine2D::WorldToPixels({0, 0}, 1, kSize, kSize);
    target.Clear(Color::clear());
    // The right-hand matrix applies first: the turn, then the view at 50 pixels per unit. Sprite
    // point (-0.6, 0) in the filled half turns to (0, -0.6) and lands on pixel (50, 80).
    DrawMeshFilled(target.renderer(), square.Tessellate(), view * Affine2D::TRS({0, 0}, 90),
                   Color::white(), 0.5f);
    EXPECT_EQ(target.PixelAt(50, 80).r, 255);
    EXPECT_EQ(target.PixelAt(50, 20).a, 0);
}

TEST(Affine2DTest, WorldToPixelsPutsTheCameraCentreMidScreenWithYUp) {
    // The size 5 is half the view's height, so 720 / 10 gives 72 pixels per unit. The point 5
    // units above the centre is 360 pixels higher, at y 0.
    Affine2D view = Affine2D::WorldToPixels({3, 1}, 5, 1280, 720);
    engine::Vector2 centre = view.Apply({3, 1}), top = view.Apply({3, 6});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
    EXPECT_NEAR(top.y, 0, 1e-3f);
    // The origin is moved to (1, 0) first and then turned to (0, 1); the opposite order would end
    // at (1, 0).
    engine::Vector2 turned = (Affine2D::TRS({0, 0}, 90) * Affine2D::TRS({1, 0}, 0)).Apply({0, 0});
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
}

TEST(OffscreenTargetTest, ReadPixelsReturnsRowsTopToBottom) {
    OffscreenTarget target(4, 3);
    ASSERT_TRUE(target.valid());
    target.Clear(Color::clear());
    engine::Sprite top;
    top.RoundedRect({0, 0}, {4, 1}, 0, Color::Hex(0x00ff00));
    DrawMesh(target.renderer(), top.Tessellate(),
             Affine2D::BoundsToPixelRect(top.bounds(), 0, 0, 4, 1));
    std::vector<std::uint8_t> pixels = target.ReadPixels();
    ASSERT_EQ(pixels.size(), 4u * 3u * 4u);
    EXPECT_EQ(pixels[1], 255);            // first row green
    // Four pixels of four bytes make a 16-byte row, so index 35 is the alpha of the third row's
    // first pixel.
    EXPECT_EQ(pixels[4 * 4 * 2 + 3], 0);  // last row untouched
}

}  // namespace
}  // namespace backends::sdl
