#include "app/yard/yard_hud.h"

#include <algorithm>
#include <string>

#include "app/yard/drive_hint.h"
#include "app/yard/yard_art.h"
#include "app/yard/yard_scene.h"
#include "art/art.h"
#include "art/front/front.h"
#include "art/palette.h"
#include "engine/audio.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "engine/ui_rect_transform.h"
#include "game/levels/site/work_site.h"
#include "game/machines/drive_controls.h"

namespace app::yard {

using namespace engine;
namespace palette = ::art::palette;

namespace {

// Canvas size of a sprite shown `h` units tall, keeping its proportions.
Vector2 SizeFor(const Sprite& sprite, float h) {
    Rect b = sprite.bounds();
    return {b.height > 0 ? h * b.width / b.height : h, h};
}

// The largest size with the sprite's proportions that fits in `box`.
Vector2 FitIn(const Sprite& sprite, Vector2 box) {
    Vector2 tall = SizeFor(sprite, box.y);
    if (tall.x <= box.x) return tall;
    return {box.x, tall.x > 0 ? box.y * box.x / tall.x : box.y};
}

void PressedLook(ObjectBuilder& control) {
    control.Get<Button>()->colors.pressedColor = Color(0.82f, 0.82f, 0.82f, 1);
}

// ---- the drive arrows ---------------------------------------------------------------------

// An arrow that cannot drive the vehicle any further (backward at the start, forward at its
// track end) shows its disabled look; it still takes presses, as the controller does.
class EndStopLook : public Component {
  public:
    Ref<YardGround> ground;
    bool forward = true;
    void LateUpdate() override {
        auto button = GetComponent<Button>();
        if (!ground || !button) return;
        button->interactable = forward ? !ground->atEnd() : !ground->atStart();
    }
};

// Hold to drive: press drives, letting go (wherever the finger lifts) stops.
void DriveArrow(ObjectBuilder canvas, DriveDirection direction, Ref<YardGround> ground,
                Ref<VehicleController> controller) {
    const bool forward = direction == DriveDirection::Forward;
    auto arrow = worksite::DriveArrow(canvas, direction, controller);
    if (forward) arrow.Add<DriveHint>()->ground = ground;
    arrow.With<EndStopLook>([&](EndStopLook& look) {
        look.ground = ground;
        look.forward = forward;
    });
}

// ---- the picker ---------------------------------------------------------------------------

// The driven vehicle's picture on the garage button, kept to its proportions.
class DrivenPicture : public Component {
  public:
    Ref<YardGround> ground;
    Vector2 box{100, 60};
    void LateUpdate() override {
        auto image = GetComponent<Image>();
        if (!ground || !image) return;
        const Sprite& picture = drawings::FleetPicture(kFleet[ground->current() % kFleet.size()]);
        if (image->sprite == &picture) return;
        image->sprite = &picture;
        RectTransform::Of(*gameObject())->sizeDelta = FitIn(picture, box);
    }
};

// A card shows whether its vehicle is the one driven now.
class CardLook : public Component {
  public:
    Ref<YardGround> ground;
    int index = 0;
    void LateUpdate() override {
        auto image = GetComponent<Image>();
        if (!ground || !image) return;
        image->sprite = ground->current() == index ? &drawings::CardChosen() : &drawings::Card();
    }
};

void GarageButton(ObjectBuilder canvas, Ref<YardGround> ground) {
    auto button = canvas.Child("OpenPicker")
                      .Anchor({0, 1}, {95, -90}, {140, 140})
                      .Image(drawings::GarageButton())
                      .Button(ground, &YardGround::OpenPicker);
    PressedLook(button);
    auto picture = button.Child("DrivenPicture")
                       .Anchor({0.5f, 0.5f}, {0, -12}, {100, 60})
                       .Image(drawings::FleetPicture(kFleet[0]))
                       .NoRaycast();
    picture.Add<DrivenPicture>()->ground = ground;
}

// A card of the picker: the vehicle standing on a strip of grass.
void PickCard(ObjectBuilder board, Ref<YardGround> ground, int index, Vector2 at) {
    const Vector2 card = SizeFor(drawings::Card(), 118);
    auto button = board.Child("Pick" + std::to_string(index))
                      .Anchor({0.5f, 0.5f}, at, card)
                      .Image(drawings::Card())
                      .Button([ground, index] { ground->Pick(index); });
    PressedLook(button);
    button.With<CardLook>([&](CardLook& look) {
        look.ground = ground;
        look.index = index;
    });
    const Sprite& picture = drawings::FleetPicture(kFleet[static_cast<size_t>(index)]);
    Vector2 size = FitIn(picture, {card.x - 22, card.y - 36});
    const float wheelsOn = -card.y * 0.22f - 8;  // a little into the card's grass
    button.Child("Picture")
        .Anchor({0.5f, 0.5f}, {0, wheelsOn + size.y / 2}, size)
        .Image(picture)
        .NoRaycast();
}

// The panel of every vehicle: six to a row on a board over a dimmed yard. Presses on the
// dim part go nowhere; the close button or a pick closes it.
void Picker(ObjectBuilder canvas, Ref<YardGround> ground) {
    auto picker = canvas.Child("Picker").Stretch();
    picker.Child("Dimmer").Stretch().Panel(Color::Hex(0x2a2238, 0.45f));
    auto board = picker.Child("Board")
                     .Anchor({0.5f, 0.5f}, {0, -20}, SizeFor(drawings::PickerBoard(), 480))
                     .Image(drawings::PickerBoard());
    constexpr int kColumns = 6;
    constexpr float kStepX = 184, kStepY = 134;
    const int count = static_cast<int>(kFleet.size());
    for (int i = 0; i < count; ++i) {
        int row = i / kColumns, column = i % kColumns;
        int inRow = std::min(kColumns, count - row * kColumns);
        float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kStepX;
        float y = (1 - static_cast<float>(row)) * kStepY - 6;
        PickCard(board, ground, i, {x, y});
    }
    auto close = board.Child("ClosePicker")
                     .Anchor({1, 1}, {-8, -8}, {96, 96})
                     .Image(::art::ButtonClose())
                     .Button(ground, &YardGround::ClosePicker);
    PressedLook(close);
    ground->Picker = picker;
    picker.Active(false);
}

// ---- the two tracks -----------------------------------------------------------------------

// The button of the track being driven is bright and full size; the other one waits, faded.
class TrackLook : public Component {
  public:
    Ref<YardGround> ground;
    bool takeOut = false;
    void LateUpdate() override {
        auto image = GetComponent<Image>();
        if (!ground || !image) return;
        bool chosen = ground->takeOut() == takeOut;
        image->color = chosen ? Color::white() : Color(0.85f, 0.85f, 0.85f, 0.55f);
        float s = chosen ? 1.f : 0.82f;
        transform()->SetLocalScale({s, s, 1});
    }
};

void TrackButton(ObjectBuilder canvas, Ref<YardGround> ground, bool takeOut, float y) {
    auto button = canvas.Child(takeOut ? "TakeOutMode" : "NormalMode")
                      .Anchor({0, 1}, {95, y}, {104, 104})
                      .Image(takeOut ? drawings::TakeOutModeButton() : drawings::NormalModeButton())
                      .Button(ground, takeOut ? &YardGround::TakeOutMode : &YardGround::NormalMode);
    PressedLook(button);
    button.With<TrackLook>([&](TrackLook& look) {
        look.ground = ground;
        look.takeOut = takeOut;
    });
}

// ---- progress, stars and sound ------------------------------------------------------------

// Frame with its fill; the fill shows how far the vehicle has come along its track.
class ProgressFollower : public Component {
  public:
    Ref<YardGround> ground;
    Ref<Image> fill;
    void LateUpdate() override {
        if (ground && fill) fill->SetFillAmount(ground->progress());
    }
};

void ProgressBar(ObjectBuilder canvas, Ref<YardGround> ground) {
    auto frame = canvas.Child("Progress")
                     .Anchor({0.5f, 1}, {0, -62}, SizeFor(::art::ProgressBarFrame(), 46))
                     .Image(::art::ProgressBarFrame())
                     .NoRaycast();
    Rect inner = ::art::ProgressFillRect();
    auto fill = frame.Child("ProgressFill")
                    .Anchors({inner.x, inner.y}, {inner.x + inner.width, inner.y + inner.height})
                    .Image(::art::ProgressBarFill())
                    .NoRaycast()
                    .Get<Image>();
    fill->SetFillAmount(0);
    frame.With<ProgressFollower>([&](ProgressFollower& follower) {
        follower.ground = ground;
        follower.fill = fill;
    });
}

// Pale slots, each filled by a gold star when a take-out is finished.
void Stars(ObjectBuilder canvas, Ref<YardGround> ground) {
    for (int i = 0; i < kStarCount; ++i) {
        Vector2 at{-400 + 54.f * static_cast<float>(i), -64};
        canvas.Child("StarSlot" + std::to_string(i))
            .Anchor({1, 1}, at, {50, 50})
            .Image(drawings::StarSlot())
            .NoRaycast();
        auto star = canvas.Child("Stars" + std::to_string(i))
                        .Anchor({1, 1}, at, {50, 50})
                        .Image(drawings::Star())
                        .NoRaycast();
        ground->Stars.push_back(star);
        star.Active(false);
    }
}

void SoundButton(ObjectBuilder canvas) {
    auto button = canvas.Child("SoundButton")
                      .Anchor({1, 1}, {-80, -78}, {110, 110})
                      .Image(::art::ButtonSoundOn())
                      .Sound("ButtonClick");
    auto image = button.Get<Image>();
    auto click = button.Get<AudioSource>();
    button.Button([image, click] {
        bool on = AudioListener::volume() <= 0;
        AudioListener::SetVolume(on ? 1.f : 0.f);
        image->sprite = on ? &::art::ButtonSoundOn() : &::art::ButtonSoundOff();
        click->Play();
    });
}

}  // namespace

void SpawnYardHud(Scene& scene, Ref<YardGround> ground, Ref<VehicleController> controller) {
    auto canvas = worksite::SpawnControls(scene);
    DriveArrow(canvas, DriveDirection::Reverse, ground, controller);
    DriveArrow(canvas, DriveDirection::Forward, ground, controller);
    GarageButton(canvas, ground);
    // Under the garage, clear of the sun and far from the thumbs on the drive arrows.
    TrackButton(canvas, ground, false, -228);
    TrackButton(canvas, ground, true, -338);
    ProgressBar(canvas, ground);
    Stars(canvas, ground);
    SoundButton(canvas);
    Picker(canvas, ground);  // last: over everything else
}

}  // namespace app::yard
