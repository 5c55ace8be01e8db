// The yard drawn from sprite pictures against the way screenshots were drawn before (every
// triangle filled at twice the size and averaged down): the same colours, edges as smooth,
// nothing blurred.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "backends/sdl/offscreen_renderer.h"
#include "tests/app/picture_compare.h"
#include "tests/app/yard_fixture.h"

namespace apptest {
namespace {

using backends::sdl::Image;
using backends::sdl::OffscreenRenderer;
using backends::sdl::SpritePath;

// The share of pixels that differ clearly (by more than 48 in some channel): where an edge
// falls on another pixel, or is stepped where the other is smooth.
double ClearlyDifferent(const Image& a, const Image& b) {
    long long n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        n += d > 48;
    }
    return static_cast<double>(n) / static_cast<double>(a.rgba.size() / 4);
}

// How much neighbouring pixels differ on average: a blurred picture has less of it.
double Detail(const Image& img) {
    long long sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 1; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                size_t i = (static_cast<size_t>(y) * img.width + x) * 4 + c;
                sum += std::abs(img.rgba[i] - img.rgba[i - 4]);
            }
    return static_cast<double>(sum) / (static_cast<double>(img.width) * img.height);
}

class YardPicturesTest : public YardTest {
  protected:
    void SetUp() override {
        if (!backends::HeadlessBackend::CanDraw()) GTEST_SKIP() << "built without drawing";
        YardTest::SetUp();
        rt().Step(120);
    }
    Image Draw(int supersample, SpritePath path) {
        OffscreenRenderer renderer(engine::Screen::width(), engine::Screen::height(), supersample,
                                   path);
        return renderer.Render(rt());
    }
};

TEST_F(YardPicturesTest, LooksAsTheSupersampledScreenshotsDid) {
    Image before = Draw(2, SpritePath::Triangles);
    Image now = Draw(1, SpritePath::Textures);
    ASSERT_EQ(now.rgba.size(), before.rgba.size());
    EXPECT_LT(MeanDifference(now, before), 2.5) << "colours as before";
    EXPECT_GT(Detail(now), 0.95 * Detail(before)) << "no softer than before";
    for (size_t i = 3; i < now.rgba.size(); i += 4) ASSERT_EQ(now.rgba[i], 255) << "opaque";
}

TEST_F(YardPicturesTest, EdgesAreSmoothedAsSupersamplingDid) {
    // The world alone: the buttons' faded look and the title's text are drawn differently
    // on purpose (see the frame renderer's tests).
    Find("Canvas")->SetActive(false);
    Image before = Draw(2, SpritePath::Triangles);
    Image stepped = Draw(1, SpritePath::Triangles);
    Image now = Draw(1, SpritePath::Textures);
    // Stepped edges differ clearly from smooth ones all along them; smooth ones do not.
    EXPECT_LT(ClearlyDifferent(now, before), 0.5 * ClearlyDifferent(stepped, before));
}

}  // namespace
}  // namespace apptest
