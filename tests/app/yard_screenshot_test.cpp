#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render_list.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "engine/ui_rect_transform.h"
#include "tests/app/yard_fixture.h"

namespace apptest {
namespace {

// Where the middle of an object's sprite is drawn.
engine::Vector2 SpriteCentre(const engine::GameObject& go) {
    auto sr = go.GetComponent<engine::SpriteRenderer>();
    engine::Rect b = sr->sprite->bounds();
    return engine::DrawnTransform(go.transformRef()).Apply(b.center());
}

int Saturation(backends::CapturedFrame::Pixel p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
}

class YardScreenshotTest : public YardTest {
  protected:
    void SetUp() override {
        if (!backends::HeadlessBackend::CanDraw()) GTEST_SKIP() << "built without drawing";
        YardTest::SetUp();
        rt().Step(120);
        Capture();
    }
    void Capture() {
        auto frame = backend().Capture(rt());
        ASSERT_TRUE(frame);
        shot = std::move(*frame);
    }
    backends::CapturedFrame::Pixel At(Pixel p) const { return shot.At(p.x, p.y); }
    backends::CapturedFrame::Pixel AtWorld(engine::Vector2 w) const { return At(PixelOfWorld(w)); }
    backends::CapturedFrame::Pixel AtUI(const std::string& name) {
        auto centre = engine::ScreenCenterOfUI(*Find(name));
        EXPECT_TRUE(centre);
        return At(PixelOfScreen(centre.value_or(engine::Vector2{})));
    }
    backends::CapturedFrame shot;
};

TEST_F(YardScreenshotTest, TheFrameIsTheScreensSizeAndShowsTheCraneGroundAndButtons) {
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    // The drill crane waits at the start: its orange cabin, its yellow boom.
    auto cabin = AtWorld(SpriteCentre(*Find("Vehicles0/MovingParts0")) + engine::Vector2{0, -0.6f});
    EXPECT_TRUE(Orangeish(cabin)) << "the cabin below its window: " << Describe(cabin);
    auto boom = AtWorld(SpriteCentre(*Find("Vehicles0/Item1")));
    EXPECT_TRUE(Yellowish(boom)) << "the boom: " << Describe(boom);
    auto right = AtUI("Right");
    EXPECT_TRUE(Greenish(right)) << "the forward arrow: " << Describe(right);
    auto ground = At({640, 700});
    EXPECT_TRUE(Brownish(ground)) << "the earth under the track: " << Describe(ground);
    auto sky = At({640, 240});
    EXPECT_TRUE(SkyBlue(sky)) << "the sky: " << Describe(sky);
}

TEST_F(YardScreenshotTest, TheArrowBackAtTheStartIsFadedAgainstTheLiveForwardOne) {
    auto left = AtUI("Left"), right = AtUI("Right");
    EXPECT_LT(Saturation(left) + 30, Saturation(right))
        << "left " << Describe(left) << " right " << Describe(right);
}

// The track being driven shows its button in full colour; the other one waits, faded.
TEST_F(YardScreenshotTest, TheTrackButtonNotChosenIsFaded) {
    auto face = [&](const char* name) {  // below the icon, on the button's face
        auto centre = engine::ScreenCenterOfUI(*Find(name)).value_or(engine::Vector2{});
        return At(PixelOfScreen(centre + engine::Vector2{0, -30}));
    };
    auto normalWaiting = face("NormalMode"), takeOutChosen = face("TakeOutMode");
    ASSERT_TRUE(Tap("NormalMode"));
    rt().Step(2);
    ASSERT_NO_FATAL_FAILURE(Capture());
    auto normalChosen = face("NormalMode"), takeOutWaiting = face("TakeOutMode");
    // Faded: the yard shows through the waiting button, so its face loses its own bright
    // colour, whatever lies behind it.
    auto brightness = [](backends::CapturedFrame::Pixel p) { return std::max({p.r, p.g, p.b}); };
    EXPECT_GT(brightness(normalChosen), brightness(normalWaiting) + 20)
        << Describe(normalWaiting) << " then " << Describe(normalChosen);
    EXPECT_GT(brightness(takeOutChosen), brightness(takeOutWaiting) + 20)
        << Describe(takeOutChosen) << " then " << Describe(takeOutWaiting);
}

// The picker dims the yard and shows every vehicle on its card, the driven one on gold.
TEST_F(YardScreenshotTest, ThePickerShowsEveryVehicleOverTheDimmedYard) {
    auto skyBefore = At({640, 240});
    ASSERT_TRUE(Tap("OpenPicker"));
    rt().Step(2);
    ASSERT_NO_FATAL_FAILURE(Capture());
    auto skyAfter = At({20, 360});
    EXPECT_LT(skyAfter.b + 40, skyBefore.b) << Describe(skyAfter);
    // Each card's picture area holds a drawing with the house's dark outlines.
    for (size_t i = 0; i < app::yard::kFleet.size(); ++i) {
        SCOPED_TRACE(std::string(app::yard::kFleet[i]));
        auto picture = Find("Pick" + std::to_string(i) + "/Picture");
        ASSERT_TRUE(picture);
        Pixel c = PixelOfScreen(engine::ScreenCenterOfUI(*picture).value_or(engine::Vector2{}));
        engine::Vector2 size = engine::RectTransform::Of(*picture)->sizeDelta;
        int outline = 0;
        for (int y = c.y - static_cast<int>(size.y / 2) + 2; y < c.y + size.y / 2 - 2; ++y)
            for (int x = c.x - static_cast<int>(size.x / 2) + 2; x < c.x + size.x / 2 - 2; ++x) {
                auto p = shot.At(x, y);
                if (p.r < 90 && p.g < 90 && p.b < 110) ++outline;
            }
        EXPECT_GT(outline, 150) << "outline pixels in the picture";
    }
    auto rim = At(
        PixelOfScreen(engine::ScreenCenterOfUI(*Find("Pick0")).value() + engine::Vector2{0, 46}));
    EXPECT_TRUE(Yellowish(rim)) << "the chosen card's rim: " << Describe(rim);
}

}  // namespace
}  // namespace apptest
