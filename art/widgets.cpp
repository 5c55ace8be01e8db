// On-screen controls. Round buttons have radius 1 around the origin; every icon is white
// with the dark outline so it reads on any button colour, and none needs words.

#include <cmath>

#include "art/art.h"
#include "art/builders.h"

namespace art {
namespace detail {

// A chunky button: a darker rim at the bottom, a lit face, and a shine on top.
Sprite RoundButton(const char* name, Color color) {
    Sprite s(name);
    // The rim is a full unit disc and the face a 0.9 disc raised by 0.07, so 0.17 of the rim shows
    // at the bottom (-1 to -0.83) but just 0.03 at the top.
    s.Circle({0, 0}, 1.0f, Shade(color, -0.3f)).Outline(palette::UiOutlineWidth);
    s.Circle({0, 0.07f}, 0.9f, color).Gradient(Shade(color, 0.25f), color);
    s.Ellipse({-0.05f, 0.55f}, {0.55f, 0.2f}, palette::Shine);
    return s;
}

// Paints one rounded polygon over whatever the sprite already holds, so the order of calls decides
// which part covers which.
Sprite& Icon(Sprite& s, const std::vector<Vector2>& pts, float radius, Color color) {
    return s.RoundedPolygon(pts, radius, color).Outline(kButtonIconLine);
}

namespace {

namespace p = palette;
constexpr float kLine = p::UiOutlineWidth;
constexpr float kIconLine = kButtonIconLine;

// Corners lie `size` away from `c`, 120 degrees apart and counter-clockwise, the first one at
// `degrees`. For the play icon (0 degrees, size 0.55 around 0.1, 0.02) the tip is at x 0.65 and
// the other two at x -0.175.
std::vector<Vector2> Triangle(Vector2 c, float size, float degrees) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 3; ++i) {
        float a = (degrees + 120.f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        pts.push_back(c + Vector2{std::cos(a), std::sin(a)} * size);
    }
    return pts;
}

// Arrow pointing along +x (`dir` 1) or -x (`dir` -1): a shaft and a wide head.
std::vector<Vector2> ArrowShape(float dir, float length, float shaft, float head, float headLen) {
    // The arrow is centred on the origin; `shaft` and `head` are half-heights, while `length` and
    // `headLen` are full lengths. The back icon (1.15 long, head 0.5) has its tip at 0.575, neck
    // at 0.075 and tail at -0.575 before mirroring.
    float tip = length / 2, neck = tip - headLen, tail = -length / 2;
    std::vector<Vector2> pts{{tail, -shaft}, {neck, -shaft}, {neck, -head}, {tip, 0},
                             {neck, head},   {neck, shaft},  {tail, shaft}};
    if (dir < 0) {
        for (Vector2& q : pts) q.x = -q.x;
        // Mirroring x turns the counter-clockwise outline clockwise; reversing the points restores
        // the order, so both directions give the same winding.
        std::reverse(pts.begin(), pts.end());
    }
    return pts;
}

// Everything stays left of x 0.02, which leaves the right side of the button for the sound waves
// or the red cross.
std::vector<Vector2> Speaker() {
    return {{-0.55f, -0.2f}, {-0.3f, -0.2f}, {0.02f, -0.48f},
            {0.02f, 0.48f},  {-0.3f, 0.2f},  {-0.55f, 0.2f}};
}

Sprite PlaySprite() {
    Sprite s = RoundButton("ButtonPlay", p::Green);
    Icon(s, Triangle({0.1f, 0.02f}, 0.55f, 0), 0.1f);
    return s;
}

Sprite HomeSprite() {
    Sprite s = RoundButton("ButtonHome", p::Blue);
    // The chimney goes in before the house so that the roof overlaps its base: at x 0.22 the roof
    // edge is at about 0.39, above the chimney's bottom at 0.3.
    Icon(s, {{0.22f, 0.3f}, {0.38f, 0.3f}, {0.38f, 0.55f}, {0.22f, 0.55f}}, 0.03f);  // chimney
    Icon(s,
         {{-0.45f, -0.5f},
          {0.45f, -0.5f},
          {0.45f, 0.05f},
          {0.62f, 0.05f},
          {0, 0.58f},
          {-0.62f, 0.05f},
          {-0.45f, 0.05f}},
         0.08f);
    // Filled with the button's own blue, the door looks like an opening. It spans y -0.5 to 0, so
    // it stands on the bottom edge of the house.
    s.RoundedRect({0, -0.25f}, {0.3f, 0.5f}, 0.1f, p::Blue).Outline(0.05f);  // door
    return s;
}

Sprite BackSprite() {
    Sprite s = RoundButton("ButtonBack", p::Orange);
    Icon(s, ArrowShape(-1, 1.15f, 0.18f, 0.45f, 0.5f), 0.07f);
    return s;
}

Sprite SkipSprite() {
    Sprite s = RoundButton("ButtonSkip", p::Purple);
    Icon(s, Triangle({-0.28f, 0.02f}, 0.38f, 0), 0.06f);
    // The second triangle covers the tip of the first: that tip reaches x 0.1, while this one
    // starts at -0.03. Its own tip, at 0.54, runs under the bar, which starts at 0.51.
    Icon(s, Triangle({0.16f, 0.02f}, 0.38f, 0), 0.06f);
    s.RoundedRect({0.58f, 0.02f}, {0.14f, 0.68f}, 0.06f, p::White).Outline(kIconLine);
    return s;
}

Sprite SoundOnSprite() {
    Sprite s = RoundButton("ButtonSoundOn", p::Blue);
    Icon(s, Speaker(), 0.06f);
    // Both waves share one centre near the speaker's mouth and span the same 90 degrees, so they
    // stay concentric; just the radius differs.
    s.Arc({0.05f, 0}, 0.3f, -45, 45, 0.1f, p::White).Outline(kIconLine);
    s.Arc({0.05f, 0}, 0.55f, -45, 45, 0.1f, p::White).Outline(kIconLine);
    return s;
}

Sprite SoundOffSprite() {
    Sprite s = RoundButton("ButtonSoundOff", p::Blue);
    Icon(s, Speaker(), 0.06f);
    s.Stroke({{0.22f, -0.22f}, {0.62f, 0.22f}}, 0.12f, p::Red).Outline(kIconLine);
    s.Stroke({{0.22f, 0.22f}, {0.62f, -0.22f}}, 0.12f, p::Red).Outline(kIconLine);
    return s;
}

Sprite UpDownButton(const char* name, float dir) {
    Sprite s = RoundButton(name, p::Orange);
    std::vector<Vector2> arrow = ArrowShape(1, 1.1f, 0.17f, 0.45f, 0.5f);
    // This is a pure quarter turn, left for `dir` 1 and right for -1, so the winding is kept and
    // no reversal is needed. The tip (0.55, 0) goes to (0, 0.55) or (0, -0.55).
    for (Vector2& q : arrow) q = {-q.y * dir, q.x * dir};  // turn to point up or down
    Icon(s, arrow, 0.07f);
    return s;
}

Sprite DrillButtonSprite() {
    Sprite s = RoundButton("ButtonDrill", p::Red);
    s.RoundedRect({0, 0.42f}, {0.56f, 0.3f}, 0.08f, p::GreyDark).Outline(kIconLine);  // chuck
    // The top of the bit, y 0.27, is exactly the lower edge of the chuck (0.42 - 0.15); moving one
    // means moving the other.
    Icon(s, {{-0.2f, 0.27f}, {0.2f, 0.27f}, {0, -0.62f}}, 0.04f);
    // The bit narrows to a point at y -0.62 over a height of 0.89, so each flute's half-width is
    // scaled by its height above that point: about 0.15 at y 0.12 and 0.07 at y -0.28. If the
    // bit's corners change, 0.62 and 0.89 must follow.
    for (float y : {0.12f, -0.08f, -0.28f})  // flutes of the bit
        s.Stroke(
            {{-0.18f * (y + 0.62f) / 0.89f, y + 0.06f}, {0.18f * (y + 0.62f) / 0.89f, y - 0.06f}},
            0.06f, p::GreyDark);
    for (Vector2 c : {Vector2{-0.45f, -0.55f}, Vector2{0.42f, -0.5f}, Vector2{-0.3f, -0.7f}})
        s.Circle(c, 0.08f, p::YellowLight).Outline(0.04f);  // flying chips
    return s;
}

Sprite DriveArrow(const char* name, float dir) {
    Sprite s(name);
    std::vector<Vector2> shape = ArrowShape(dir, 2.0f, 0.38f, 0.85f, 0.95f);
    std::vector<Vector2> rim = shape;
    // The rim is the same arrow moved down and drawn first, so it shows just below the lit shape.
    for (Vector2& q : rim) q.y -= 0.12f;
    s.RoundedPolygon(rim, 0.16f, p::GreenDark).Outline(kLine);
    s.RoundedPolygon(shape, 0.16f, p::Green)
        .Gradient(Shade(p::Green, 0.3f), p::Green)
        .Outline(kLine);
    // Multiplying by `-dir` keeps the shine on the shaft, behind the head: for `dir` 1 it spans x
    // -0.7 to 0, and the neck is at 0.05.
    s.RoundedRect({-0.35f * dir, 0.18f}, {0.7f, 0.12f}, 0.06f, p::Shine);
    return s;
}

Sprite UpDownPadSprite() {
    Sprite s("UpDownPad");
    // Corner radii of half the width, here 0.68 of 1.36 and 0.6 of 1.2 below, make the ends of the
    // pad full half circles.
    s.RoundedRect({0, -0.06f}, {1.36f, 3.1f}, 0.68f, p::GreyDark).Outline(kLine);
    s.RoundedRect({0, 0}, {1.2f, 2.9f}, 0.6f, p::Grey).Gradient(p::GreyLight, p::Grey);
    for (float dir : {1.f, -1.f}) {
        Vector2 c{0, 0.72f * dir};
        s.Circle(c + Vector2{0, -0.06f}, 0.52f, p::OrangeDark).Outline(kLine * 0.8f);
        s.Circle(c, 0.48f, p::Orange).Gradient(Shade(p::Orange, 0.25f), p::Orange);
        // A triangle reaches twice as far to its tip as to its base, so its box would sit 0.075
        // off the button's centre; the 0.04 shift towards the pad's middle cuts that to 0.035.
        Icon(s, Triangle(c + Vector2{0, -0.04f * dir}, 0.3f, 90.f * dir), 0.05f);
    }
    s.Circle({0, 0}, 0.1f, p::GreyDark);
    return s;
}

// Pointing hand, index finger up, leaning a little left like a hand reaching for a button.
constexpr float kHandLean = 15.f;
// Top of the finger before the hand is turned. The y must match the finger rectangle in
// HandHintSprite (0.4 + 1.24 / 2 = 1.02), since HandHintTip() relies on it; only x is shared
// through this constant.
constexpr Vector2 kFingerTop{-0.22f, 1.02f};

Sprite HandHintSprite() {
    Sprite hand;
    Blob{{{{0.1f, -0.35f}, 0.48f}, {{0.28f, -0.1f}, 0.38f}, {{-0.12f, -0.2f}, 0.36f}}}.Draw(
        hand, p::Skin, kLine);
    // Finger: outline pass under the palm's fill would show a seam, so its outline is drawn
    // first and the palm is drawn again over the joint.
    hand.RoundedRect({kFingerTop.x, 0.4f}, {0.36f, 1.24f}, 0.18f, p::Skin).Outline(kLine);
    // These repeat the palm's circles without an outline, to hide the finger's lower end. The
    // third is smaller and 0.05 lower, which keeps it inside the original 0.36 circle.
    hand.Circle({0.1f, -0.35f}, 0.48f, p::Skin);
    hand.Circle({0.28f, -0.1f}, 0.38f, p::Skin);
    hand.Circle({-0.12f, -0.25f}, 0.3f, p::Skin);
    for (float x : {0.08f, 0.34f})  // folded fingers
        hand.Arc({x, 0.05f}, 0.13f, 200, 360, 0.04f, Shade(p::Skin, -0.35f));
    hand.RoundedRect({-0.45f, -0.35f}, {0.3f, 0.62f}, 0.15f, p::Skin)
        .Outline(kLine)
        .Rotate(-35.f);                                                            // thumb
    hand.RoundedRect({-0.2f, 0.85f}, {0.2f, 0.18f}, 0.07f, Color::Hex(0xffeede));  // nail
    hand.RoundedRect({0.12f, -0.92f}, {1.0f, 0.36f}, 0.12f, p::Blue)
        .Gradient(p::BlueLight, p::Blue)
        .Outline(kLine);  // sleeve cuff
    Sprite s("HandHint");
    // The hand is built upright and turned here as a whole about the origin. HandHintTip() repeats
    // this turn with no offset, so an offset added here must be added there too.
    s.Append(hand, {}, kHandLean);
    return s;
}

constexpr Vector2 kBarSize{8.0f, 1.2f};
// Shared by the frame's dark track and the fill, so a full bar covers the track exactly. It leaves
// a border of 0.25 at the ends and 0.23 above and below.
constexpr Vector2 kTrackSize{7.5f, 0.74f};

Sprite ProgressFrameSprite() {
    Sprite s("ProgressBarFrame");
    s.RoundedRect({0, 0}, kBarSize, kBarSize.y / 2, p::White)
        .Gradient(p::White, p::GreyLight)
        .Outline(kLine);
    s.RoundedRect({0, 0}, kTrackSize, kTrackSize.y / 2, Color::Hex(0x4a4060));
    return s;
}

Sprite ProgressFillSprite() {
    Sprite s("ProgressBarFill");
    s.RoundedRect({0, 0}, kTrackSize, kTrackSize.y / 2, p::Green)
        .Gradient(Shade(p::Green, 0.3f), p::GreenDark);
    s.RoundedRect({0, 0.17f}, {kTrackSize.x - 0.5f, 0.16f}, 0.08f, p::Shine);
    return s;
}

Sprite PanelSprite() {
    Sprite s("PanelFrame");
    s.RoundedRect({0, -0.12f}, {12.0f, 8.0f}, 0.8f, p::OrangeDark).Outline(kLine * 1.3f);
    s.RoundedRect({0, 0}, {12.0f, 8.0f}, 0.8f, p::Orange)
        .Gradient(p::Yellow, p::Orange)
        .Outline(kLine * 1.3f);
    s.RoundedRect({0, -0.05f}, {11.0f, 7.0f}, 0.5f, p::Cream).Outline(kLine);
    // The studs sit in the orange border, between the cream area's edge at x 5.5 and the panel's
    // at 6, and far enough in to clear the rounded corners.
    for (Vector2 c :
         {Vector2{-5.6f, 3.6f}, Vector2{5.6f, 3.6f}, Vector2{-5.6f, -3.6f}, Vector2{5.6f, -3.6f}})
        s.Circle(c, 0.14f, p::YellowLight).Outline(0.05f);
    return s;
}

Sprite LockSprite() {
    Sprite s("Lock");
    std::vector<Vector2> shackle{{-0.42f, -0.1f}, {-0.42f, 0.3f}};
    // The arc runs from 180 down to 0 degrees, over the top from the left leg to the right one, so
    // the points form one continuous stroke.
    for (Vector2 q : ArcPoints({0, 0.3f}, 0.42f, 180, 0, 16)) shackle.push_back(q);
    shackle.push_back({0.42f, -0.1f});
    s.Stroke(shackle, 0.2f, p::GreyLight).Outline(kLine);
    // The body's top is at y 0.05 and the shackle's legs end at -0.1, so drawing the body second
    // hides their ends.
    s.RoundedRect({0, -0.5f}, {1.4f, 1.1f}, 0.22f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.Circle({0, -0.4f}, 0.15f, p::Outline);
    s.RoundedPolygon({{-0.08f, -0.45f}, {0.08f, -0.45f}, {0.1f, -0.8f}, {-0.1f, -0.8f}}, 0.03f,
                     p::Outline);
    s.RoundedRect({-0.45f, -0.2f}, {0.16f, 0.4f}, 0.08f, p::Shine);
    return s;
}

}  // namespace

// Appends to `out` and leaves what it already holds. The builders above are local to this file, so
// a new widget has to be added here to be produced.
void AddWidgets(std::vector<Sprite>& out) {
    out.push_back(PlaySprite());
    out.push_back(HomeSprite());
    out.push_back(BackSprite());
    out.push_back(SkipSprite());
    out.push_back(SoundOnSprite());
    out.push_back(SoundOffSprite());
    out.push_back(UpDownButton("ButtonUp", 1));
    out.push_back(UpDownButton("ButtonDown", -1));
    out.push_back(DrillButtonSprite());
    out.push_back(DriveArrow("ArrowLeft", -1));
    out.push_back(DriveArrow("ArrowRight", 1));
    out.push_back(UpDownPadSprite());
    out.push_back(HandHintSprite());
    out.push_back(ProgressFrameSprite());
    out.push_back(ProgressFillSprite());
    out.push_back(PanelSprite());
    out.push_back(LockSprite());
}

}  // namespace detail

// Turns the fingertip by the same lean as the sprite, giving about (-0.48, 0.93) in the sprite's
// own units, with the origin where the sprite has it.
engine::Vector2 HandHintTip() {
    float a = detail::kHandLean * engine::Mathf::Deg2Rad;
    engine::Vector2 t = detail::kFingerTop;
    return {t.x * std::cos(a) - t.y * std::sin(a), t.x * std::sin(a) + t.y * std::cos(a)};
}

}  // namespace art
