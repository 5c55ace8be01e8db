/*
 * Draws text into an offscreen target, reads the pixels back and checks where the ink fell, so the
 * assertions hold for position and extent and not for exact glyph shapes. The fixture skips its
 * tests when no font is found and clears the target before each one; InkOn then reduces the
 * picture to a count and a horizontal range. The missing-font test stands outside the fixture, so
 * it also runs where no font is installed.
 */
#include "backends/sdl/text.h"

#include <gtest/gtest.h>

#include "backends/sdl/draw.h"
#include "engine/log.h"

namespace backends::sdl {
namespace {

struct Ink {
    // On a blank picture minX stays at 1 << 30 and maxX at -1, so check count before using the
    // range.
    int count = 0, minX = 1 << 30, maxX = -1;
};

Ink InkOn(const OffscreenTarget& t) {
    Ink ink;
    // Four bytes a pixel, rows without padding; a pixel is ink when its fourth byte is not zero.
    // At width 300, pixel (2, 1) has that byte at (300 + 2) * 4 + 3 = 1211.
    std::vector<std::uint8_t> px = t.ReadPixels();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (px[(static_cast<size_t>(y) * t.width() + x) * 4 + 3] > 0) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
    return ink;
}

class TextDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        if (FindFontPath().empty()) GTEST_SKIP() << "font not installed";
        ASSERT_TRUE(target.valid());
        target.Clear(engine::Color::clear());
    }
    OffscreenTarget target{300, 80};
};

TEST_F(TextDraw, CentredTextInksAroundTheAnchor) {
    TextRenderer text(target.renderer());
    ASSERT_TRUE(text.available());
    EXPECT_TRUE(text.Draw("Bricklane", {150, 40},
                          {32, engine::Color::Hex(0x3a3348), HAlign::Center, VAlign::Middle}));
    Ink ink = InkOn(target);
    EXPECT_GT(ink.count, 200);
    // The middle of the ink may lie from 144 to 156, which leaves room for the uneven margins of
    // real glyphs.
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 150, 6);
    EXPECT_GT(text.Measure("Bricklane", 32).x, text.Measure("Brick", 32).x);
}

TEST_F(TextDraw, RightAlignedTextEndsAtTheAnchorAndReusesItsTexture) {
    TextRenderer text(target.renderer());
    TextStyle style{24, engine::Color::white(), HAlign::Right, VAlign::Top};
    text.Draw("12", {200, 10}, style);
    text.Draw("12", {200, 10}, style);
    EXPECT_EQ(text.cachedCount(), 1u);
    Ink ink = InkOn(target);
    EXPECT_LE(ink.maxX, 200);
    EXPECT_GT(ink.maxX, 185);
}

TEST(TextMissingFont, WarnsAndDrawsNothing) {
    engine::LogCapture log;
    OffscreenTarget target(50, 50);
    TextRenderer text(target.renderer(), "/nonexistent/font.ttf");
    EXPECT_FALSE(text.available());
    EXPECT_FALSE(text.Draw("hi", {0, 0}, {}));
    EXPECT_EQ(text.Measure("hi", 20).x, 0);
    EXPECT_EQ(log.Count("font"), 1);
}

}  // namespace
}  // namespace backends::sdl
