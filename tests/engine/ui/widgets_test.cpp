/*
 * Checks the value rules of image fill, slider and toggle: clamping, rounding, and telling
 * listeners about real changes only. The first tests set values directly on objects without a
 * canvas. The later ones build a canvas and press through a Finger, then look at the resulting
 * geometry or draw list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/ui/ui_world.h"

using namespace engine;
using namespace uitest;

namespace {

TEST(UiImage, FillAmountIsClampedToZeroToOne) {
    Runtime rt;
    auto image = GameObject::Create("Bar")->AddComponent<Image>();
    const std::pair<float, float> cases[] = {
        {-0.5f, 0}, {0, 0}, {0.25f, 0.25f},
        {1, 1},     {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [set, reads] : cases) {
        // NaN fails every ordered comparison, so a plain clamp could let it through; it has to
        // read as 0.
        image->SetFillAmount(set);
        EXPECT_EQ(image->fillAmount(), reads) << set;
    }
}

struct SliderCase {
    float min, max;
    bool wholeNumbers;
    float set;
    float value;
    float normalised;
};

TEST(UiSlider, ValuesAreClampedAndEachChangeIsToldOnce) {
    const SliderCase cases[] = {
        {0, 10, false, 5, 5, 0.5f}, {0, 10, false, 12, 10, 1},
        {0, 10, false, -1, 0, 0},   {0, 10, true, 2.6f, 3, 0.3f},
        {2, 4, false, 3, 3, 0.5f},  {0, 10, false, std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const SliderCase& c : cases) {
        Runtime rt;
        auto slider = GameObject::Create("Volume")->AddComponent<Slider>();
        slider->wholeNumbers = c.wholeNumbers;
        // The maximum goes first: a new slider runs from 0 to 1, so for the 2..4 case a minimum of
        // 2 would briefly lie above the maximum.
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        std::vector<float> told;
        // Added after the range is set, so a value moved by the new limits is not counted.
        slider->onValueChanged.AddListener([&](float v) { told.push_back(v); });
        slider->SetValue(c.set);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalised) << c.set;
        std::vector<float> expected;
        // The slider already stands at its minimum here. Setting -1 on 0..10 gives 0 again, which
        // is no change and tells nothing.
        if (c.value != c.min) expected.push_back(c.value);
        EXPECT_EQ(told, expected) << c.set;
        slider->SetValueWithoutNotify(c.min + (c.max - c.min) / 4);
        EXPECT_EQ(told.size(), expected.size()) << c.set;
    }
}

TEST(UiSlider, APressAlongTheTrackSetsTheValueAndTheFillFollows) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto track = SpawnPanel("Track", canvas, {400, 40});  // x 440..840
    auto slider = track->AddComponent<Slider>();
    // The left anchor stays at 0 and the slider moves the right one to its normalised value. With
    // no size of its own, the fill is 0.5 * 400 = 200 wide at one half.
    auto fill = SpawnElement("Fill", track, {{0, 0}, {0, 1}, {.5f, .5f}, {0, 0}, {}});
    slider->fillRect = fill->GetComponent<RectTransform>();
    Finger f(rt);
    f.Down({740, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.75f);
    f.Move({540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    f.Move({300, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0) << "beyond the left end";
    f.Up();
    auto bounds = UIGeometryOf(*fill)->ScreenBounds();
    EXPECT_FLOAT_EQ(bounds.width, 0);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(UIGeometryOf(*fill)->ScreenBounds().width, 200);
}

TEST(UiToggle, AClickFlipsItAndItsCheckMarkShowsOnlyWhileOn) {
    Runtime rt;
    auto canvas = SpawnCanvas();
    auto box = SpawnPanel("Sound", canvas, {100, 100});
    auto toggle = box->AddComponent<Toggle>();
    auto check = SpawnPanel("Check", box, {60, 60});
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    auto checkDrawn = [&] {
        for (const UIDrawItem& item : CollectUIDrawList(rt))
            if (item.object == check.get()) return true;
        return false;
    };
    ASSERT_TRUE(toggle->isOn());
    EXPECT_TRUE(checkDrawn());

    Finger f(rt);
    f.Tap({640, 360});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(checkDrawn());
    toggle->interactable = false;
    f.Tap({640, 360});
    EXPECT_FALSE(toggle->isOn());
    // Neither call may reach the listener: the first is silent by design and the second changes
    // nothing, so the first tap's false stays the sole entry.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(checkDrawn());
    EXPECT_EQ(told, (std::vector<bool>{false}));
}

}  // namespace
