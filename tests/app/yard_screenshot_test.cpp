#include <gtest/gtest.h>

#include "engine/render_list.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "tests/app/yard_fixture.h"

namespace apptest {
namespace {

// Where the middle of an object's sprite is drawn.
engine::Vector2 SpriteCentre(const engine::GameObject& go) {
    auto sr = go.GetComponent<engine::SpriteRenderer>();
    engine::Rect b = sr->sprite->bounds();
    return engine::DrawnTransform(go.transformRef()).Apply(b.center());
}

class YardScreenshotTest : public YardTest {
  protected:
    void SetUp() override {
        if (!backends::HeadlessBackend::CanDraw()) GTEST_SKIP() << "built without drawing";
        YardTest::SetUp();
        rt().Step(120);
        auto frame = backend().Capture(rt());
        ASSERT_TRUE(frame);
        shot = std::move(*frame);
    }
    backends::CapturedFrame::Pixel At(Pixel p) const { return shot.At(p.x, p.y); }
    backends::CapturedFrame::Pixel AtWorld(engine::Vector2 w) const { return At(PixelOfWorld(w)); }
    backends::CapturedFrame::Pixel AtUI(const char* name) {
        auto centre = engine::ScreenCenterOfUI(*Find(name));
        EXPECT_TRUE(centre);
        return At(PixelOfScreen(centre.value_or(engine::Vector2{})));
    }
    backends::CapturedFrame shot;
};

TEST_F(YardScreenshotTest, TheFrameIsTheScreensSizeAndShowsTruckGroundAndButtons) {
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    auto body = AtWorld(SpriteCentre(*Find("Body")));
    EXPECT_TRUE(Reddish(body)) << "the tipping body at its middle: " << Describe(body);
    auto cabinDoor = AtWorld(SpriteCentre(*Find("Cabin")) + engine::Vector2{0, -0.5f});
    EXPECT_TRUE(Yellowish(cabinDoor)) << "the cabin door: " << Describe(cabinDoor);
    auto right = AtUI("Right");
    EXPECT_TRUE(Greenish(right)) << "the forward arrow: " << Describe(right);
    auto ground = At({640, 700});
    EXPECT_TRUE(Brownish(ground)) << "the earth under the track: " << Describe(ground);
    auto sky = At({640, 240});
    EXPECT_TRUE(SkyBlue(sky)) << "the sky: " << Describe(sky);
}

TEST_F(YardScreenshotTest, TheDisabledBackButtonIsFadedAgainstTheLiveForwardOne) {
    auto left = AtUI("Left"), right = AtUI("Right");
    auto saturation = [](backends::CapturedFrame::Pixel p) {
        return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
    };
    EXPECT_LT(saturation(left) + 30, saturation(right))
        << "left " << Describe(left) << " right " << Describe(right);
}

}  // namespace
}  // namespace apptest
