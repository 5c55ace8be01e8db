/*
 * Draws the scenery, barrier gate and button of level 3 as sprites, each built from plain shapes
 * in its own local coordinates. AddLevel3Art is the way in: it runs the builders in turn and
 * appends their results to the caller's list. The builders keep nothing between calls and share
 * just the outline width, the colours and StripedArm, which paints both pieces of the barrier.
 * Order inside a builder matters, as later shapes lie over earlier ones.
 */
#include "art/levels/level3/level3_art.h"

#include <cmath>

#include "art/builders.h"

namespace art::detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;

const Color kPink = Color::Hex(0xff8fc1);
const Color kWood = Color::Hex(0xc98a52);

// A spinning cutter reel over three blades of grass.
Sprite CutterButtonSprite() {
    Sprite s = RoundButton(level3::CutterButton, p::Green);
    for (float x : {-0.35f, 0.0f, 0.35f})
        Icon(s, {{x - 0.12f, -0.62f}, {x + 0.12f, -0.62f}, {x + 0.04f, -0.1f}}, 0.03f,
             p::GrassLight);
    s.Circle({0, 0.25f}, 0.42f, p::White).Outline(kButtonIconLine);
    // Append turns each blade about the reel's centre, in degrees, to 20, 140 and 260. A blade
    // runs from 0.02 to 0.38 out, inside the reel's 0.42 radius, and the red hub drawn last hides
    // the inner ends.
    for (int i = 0; i < 3; ++i) {
        const float a = 120.f * static_cast<float>(i);
        Sprite blade;
        blade.RoundedRect({0.2f, 0}, {0.36f, 0.12f}, 0.05f, p::GreyDark);
        s.Append(blade, {0, 0.25f}, a + 20);
    }
    s.Circle({0, 0.25f}, 0.09f, p::Red).Outline(kButtonIconLine * 0.6f);
    return s;
}

Sprite FenceSprite() {
    Sprite s(level3::Fence);
    for (float y : {0.35f, 0.85f})
        s.RoundedRect({0, y}, {4.0f, 0.14f}, 0.05f, p::Cream).Outline(kLine);
    // Eight pickets from -1.75 to 1.75, 0.5 apart; copies set 4 units apart keep that spacing
    // across the join.
    for (int i = 0; i < 8; ++i) {
        const float x = -1.75f + 0.5f * static_cast<float>(i);
        s.RoundedPolygon(
             {{x - 0.15f, 0}, {x + 0.15f, 0}, {x + 0.15f, 1.05f}, {x, 1.25f}, {x - 0.15f, 1.05f}},
             0.05f, p::White)
            .Outline(kLine);
    }
    return s;
}

Sprite FlowersSprite() {
    Sprite s(level3::Flowers);
    const Color colours[] = {p::Red, p::Yellow, kPink, p::Purple, p::Orange};
    // The index also picks the colour, so the count must not outgrow the five entries of colours.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.8f + 0.4f * static_cast<float>(i), h = 0.45f + Hash(i, 31) * 0.3f;
        s.Stroke({{x, 0}, {x, h}}, 0.06f, p::GreenDark);
        s.Ellipse({x + 0.1f, h * 0.5f}, {0.1f, 0.05f}, p::Green);  // a leaf
        for (int k = 0; k < 5; ++k) {
            const float a = 72.f * static_cast<float>(k) * engine::Mathf::Deg2Rad;
            s.Circle({x + 0.11f * std::cos(a), h + 0.11f * std::sin(a)}, 0.08f, colours[i])
                .Outline(kLine * 0.5f);
        }
        s.Circle({x, h}, 0.06f, p::YellowLight);
    }
    return s;
}

Sprite BenchSprite() {
    Sprite s(level3::Bench);
    for (float x : {-0.8f, 0.8f})
        s.RoundedRect({x, 0.3f}, {0.14f, 0.6f}, 0.04f, p::GreyDark).Outline(kLine);
    s.RoundedRect({0, 0.62f}, {2.0f, 0.18f}, 0.06f, kWood).Outline(kLine);
    for (float y : {0.95f, 1.25f})
        s.RoundedRect({0, y}, {2.0f, 0.16f}, 0.06f, kWood).Outline(kLine);
    return s;
}

// Red and white bands along an arm from its pin (x 0) to x -length.
void StripedArm(Sprite& s, float length, float height) {
    s.RoundedRect({-length / 2, 0}, {length, height}, height / 2, p::White).Outline(kLine);
    for (int i = 0; i < 4; ++i) {
        // For a 1.6 arm the bands start at -0.16, -0.512, -0.864 and -1.216. Their width and slant
        // do not scale, so the last one reaches -1.476; an arm shorter than about 1.1 would show
        // red past its end.
        const float x0 = -length * (0.1f + 0.22f * static_cast<float>(i));
        s.Polygon({{x0, -height / 2 + 0.02f},
                   {x0 - 0.16f, -height / 2 + 0.02f},
                   {x0 - 0.26f, height / 2 - 0.02f},
                   {x0 - 0.1f, height / 2 - 0.02f}},
                  p::Red);
    }
}

Sprite GatePostSprite() {
    Sprite s(level3::GatePost);
    s.RoundedRect({0, 0.1f}, {0.7f, 0.2f}, 0.08f, p::GreyDark).Outline(kLine);
    s.RoundedRect({0, 1.05f}, {0.34f, 1.9f}, 0.1f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.RoundedRect({0, 0.7f}, {0.34f, 0.18f}, 0.04f, p::Outline);
    // The pin follows GatePin, but the post's own sizes are fixed numbers and must be changed
    // along with it.
    s.Circle({0, level3::GatePin}, 0.2f, p::Grey).Outline(kLine);
    return s;
}

Sprite GateArmSprite() {
    Sprite s(level3::GateArm);
    StripedArm(s, level3::GateArmLength, 0.26f);
    s.Circle({0, 0}, 0.12f, p::GreyDark);
    return s;
}

// Slimmer than the inner arm, 0.22 against 0.26, with its pin also at the origin so that turning
// the sprite swings it about that end.
Sprite GateArmEndSprite() {
    Sprite s(level3::GateArmEnd);
    StripedArm(s, level3::GateArmLength, 0.22f);
    s.Circle({-level3::GateArmLength + 0.12f, 0}, 0.09f, p::Red).Outline(kLine * 0.7f);  // a lamp
    s.Circle({0, 0}, 0.1f, p::GreyDark);
    return s;
}

}  // namespace

void AddLevel3Art(std::vector<Sprite>& out) {
    out.push_back(CutterButtonSprite());
    out.push_back(FenceSprite());
    out.push_back(FlowersSprite());
    out.push_back(BenchSprite());
    out.push_back(GatePostSprite());
    out.push_back(GateArmSprite());
    out.push_back(GateArmEndSprite());
}

}  // namespace art::detail
