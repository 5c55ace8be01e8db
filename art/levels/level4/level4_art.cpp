/*
 * Draws the art of level 4 in its two settings, the building site and the garden, plus the two
 * round buttons. Each builder starts a sprite under a name from the header, adds shapes from back
 * to front and returns it; AddLevel4Art appends the results to the caller's list. Scenery is drawn
 * upwards from y 0, which is the ground line. The builders sit in an unnamed namespace, so names
 * such as FenceSprite and FlowersSprite can recur in the other levels' source files without
 * clashing at link time.
 */
#include "art/levels/level4/level4_art.h"

#include <cmath>

#include "art/builders.h"

namespace art::detail {
namespace {

namespace p = palette;
constexpr float kLine = p::OutlineWidth;

const Color kConcrete = Color::Hex(0xc7ccd3);
const Color kConcreteDark = Color::Hex(0x9aa1ab);
const Color kBrick = Color::Hex(0xe0774f);
const Color kBrickDark = Color::Hex(0xb95a39);
const Color kWood = Color::Hex(0xd9a066);
const Color kWoodDark = Color::Hex(0xa8733f);
const Color kStraw = Color::Hex(0xc9b76a);
const Color kStrawDark = Color::Hex(0x9d8c45);

// A tipper body tipped back with stones pouring from its lip.
Sprite ThrowButtonSprite() {
    Sprite s = RoundButton(level4::ThrowButton, p::Orange);
    // The body is drawn level first, because its ribs and corners are easier to place that way,
    // and is turned as one piece below.
    Sprite icon;
    Icon(icon, {{-0.55f, -0.05f}, {0.45f, -0.05f}, {0.55f, 0.42f}, {-0.6f, 0.42f}}, 0.08f,
         p::Yellow);
    icon.Stroke({{-0.35f, 0.02f}, {-0.35f, 0.36f}}, 0.06f, p::YellowDark);
    icon.Stroke({{0.0f, 0.02f}, {0.0f, 0.36f}}, 0.06f, p::YellowDark);
    icon.Stroke({{0.3f, 0.02f}, {0.3f, 0.36f}}, 0.06f, p::YellowDark);
    Sprite tipped;
    // The 24 degree turn brings the body's lower left corner to about (-0.48, -0.27), right beside
    // the first stone at (-0.6, -0.28). The stones are added to tipped after the turn, so their
    // coordinates are not rotated; a change of angle means moving them too.
    tipped.Append(icon, {0, 0}, 24);
    for (Vector2 c : {Vector2{-0.6f, -0.28f}, Vector2{-0.45f, -0.5f}, Vector2{-0.66f, -0.66f},
                      Vector2{-0.3f, -0.7f}})
        tipped.Circle(c, 0.11f, p::GreyLight).Outline(kButtonIconLine);
    // Shifts body and stones together, which keeps the stones at the lip.
    s.Append(tipped, {0.1f, 0.1f});
    return s;
}

// The leveler's blade beside a heap that has become flat ground.
Sprite FlattenButtonSprite() {
    Sprite s = RoundButton(level4::FlattenButton, p::Green);
    // The ground strip's top, -0.32, is the base line here: the heap starts on it, and the blade
    // dips to -0.36 so that no gap shows between blade and ground.
    Icon(s, {{-0.7f, -0.5f}, {0.7f, -0.5f}, {0.7f, -0.32f}, {-0.7f, -0.32f}}, 0.06f, p::EarthLight);
    Icon(s, {{-0.1f, -0.32f}, {0.62f, -0.32f}, {0.42f, 0.02f}, {0.12f, 0.05f}}, 0.12f, p::Grey);
    Icon(s, {{-0.5f, -0.36f}, {-0.28f, -0.36f}, {-0.2f, 0.5f}, {-0.46f, 0.5f}}, 0.08f, p::Yellow);
    s.Stroke({{-0.75f, 0.12f}, {-0.35f, 0.12f}}, 0.12f, p::YellowDark);
    s.Circle({-0.75f, 0.12f}, 0.1f, p::GreyDark);
    return s;
}

// A building going up: a concrete frame with two floors done, brick walls part way, a
// window or two, scaffolding on one side and a flag on top.
Sprite SiteBuildingSprite() {
    Sprite s(level4::SiteBuilding);
    // Three floors of 1.7 make the frame 5.1 tall. It is centred on x -0.6 and so spans -3.6 to
    // 2.4, which leaves the right side free for scaffolding out to 3.95 while the whole picture
    // stays roughly centred on its pivot.
    const float w = 6.0f, floorH = 1.7f;
    s.RoundedRect({-0.6f, floorH * 1.5f}, {w, floorH * 3}, 0.1f, kConcrete)
        .Gradient(Shade(kConcrete, 0.15f), kConcreteDark)
        .Outline(kLine);
    // The two lower floors get brick panels, inset so that the concrete shows round them as a
    // frame. The mortar lines stop short of the panel's ends, and the windows come after them to
    // cover the lines that cross the glass.
    for (int f = 0; f < 2; ++f) {
        const float y = floorH * static_cast<float>(f);
        s.RoundedRect({-0.6f, y + floorH * 0.5f}, {w - 0.3f, floorH - 0.25f}, 0.08f, kBrick)
            .Gradient(Shade(kBrick, 0.12f), kBrickDark)
            .Outline(kLine * 0.8f);
        for (int row = 0; row < 4; ++row)
            s.Stroke({{-3.3f, y + 0.35f + 0.35f * static_cast<float>(row)},
                      {2.1f, y + 0.35f + 0.35f * static_cast<float>(row)}},
                     0.03f, kBrickDark);
        for (float x : {-2.4f, -0.6f, 1.2f})
            s.RoundedRect({x, y + floorH * 0.55f}, {0.9f, 0.8f}, 0.08f, p::Glass).Outline(kLine);
    }
    // The open top floor: columns only.
    for (float x : {-3.45f, -1.55f, 0.35f, 2.25f})
        s.RoundedRect({x, floorH * 2.5f}, {0.3f, floorH}, 0.05f, kConcreteDark).Outline(kLine);
    // Drawn after the columns, so the slab covers their upper ends at 5.1.
    s.RoundedRect({-0.6f, floorH * 3}, {w + 0.2f, 0.22f}, 0.06f, kConcreteDark).Outline(kLine);
    // Scaffolding on the right.
    for (float x : {2.7f, 3.8f})
        s.Stroke({{x, 0}, {x, floorH * 3 + 0.3f}}, 0.09f, p::Yellow).Outline(kLine * 0.6f);
    // Boards lie at 1.6, 3.3 and 5.0, each 0.1 under a floor line. Each brace climbs 1.5 from just
    // above the level below to the board: the first runs from 0.1 to 1.6, the second from 1.8 to
    // 3.3.
    for (int f = 1; f <= 3; ++f) {
        const float y = floorH * static_cast<float>(f) - 0.1f;
        s.RoundedRect({3.25f, y}, {1.4f, 0.14f}, 0.04f, kWood).Outline(kLine * 0.7f);
        s.Stroke({{2.7f, y - floorH + 0.2f}, {3.8f, y}}, 0.05f, p::YellowDark);
    }
    s.Stroke({{-0.6f, floorH * 3}, {-0.6f, floorH * 3 + 0.9f}}, 0.06f, p::GreyDark);
    s.Polygon(
         {{-0.57f, floorH * 3 + 0.9f}, {0.15f, floorH * 3 + 0.72f}, {-0.57f, floorH * 3 + 0.52f}},
         p::Red)
        .Outline(kLine * 0.7f);
    return s;
}

// The house the garden belongs to: cream walls, a red roof with a chimney, a blue door with
// a lamp, round-topped windows with flower boxes.
Sprite HouseSprite() {
    Sprite s(level4::House);
    s.RoundedRect({0, 1.6f}, {5.6f, 3.2f}, 0.12f, p::Cream)
        .Gradient(p::White, Shade(p::Cream, -0.08f))
        .Outline(kLine);
    // Has to come before the roof: the chimney runs from 4.0 to 5.2, and the roof's slope passes
    // in front of it at about 4.9 on its centre line, so that it seems to rise from behind.
    s.RoundedRect({1.7f, 4.6f}, {0.6f, 1.2f}, 0.08f, kBrick).Outline(kLine);  // chimney
    s.RoundedPolygon({{-3.4f, 3.05f}, {3.4f, 3.05f}, {1.2f, 5.5f}, {-1.2f, 5.5f}}, 0.18f, p::Red)
        .Gradient(Shade(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    for (float x : {-1.8f, 1.5f}) {
        s.RoundedRect({x, 1.9f}, {1.1f, 1.1f}, 0.3f, p::Glass).Outline(kLine);
        s.Stroke({{x, 1.4f}, {x, 2.4f}}, 0.05f, p::Outline);
        // The box spans 1.15 to 1.41 and overlaps the glass, and the flowers centred at 1.5 then
        // hide its upper edge.
        s.RoundedRect({x, 1.28f}, {1.3f, 0.26f}, 0.06f, kWoodDark).Outline(kLine * 0.8f);
        // The exact test for 0 is sound here, because dx comes straight from the literals in the
        // list and not from arithmetic; it makes the middle flower yellow.
        for (float dx : {-0.4f, 0.0f, 0.4f})
            s.Circle({x + dx, 1.5f}, 0.13f, dx == 0 ? p::Yellow : p::Red).Outline(kLine * 0.6f);
    }
    s.RoundedRect({0, 0.9f}, {1.0f, 1.8f}, 0.4f, p::Blue).Outline(kLine);
    s.Circle({0.3f, 0.9f}, 0.07f, p::Yellow);
    s.Circle({0, 2.25f}, 0.14f, p::YellowLight).Outline(kLine * 0.6f);
    s.RoundedRect({0, 0.05f}, {1.5f, 0.12f}, 0.04f, kConcreteDark).Outline(kLine * 0.7f);
    return s;
}

Sprite TuftSprite() {
    Sprite s(level4::Tuft);
    // Blades stand 0.15 apart and are 0.14 wide, so they nearly touch at the ground. Seed 41 sets
    // the height and seed 42 the lean, which keeps the two from moving together; taking 0.5 off
    // the lean lets a tip go to either side.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.3f + 0.15f * static_cast<float>(i);
        const float h = 0.35f + 0.25f * Hash(i, 41);
        s.Polygon({{x - 0.07f, 0}, {x + 0.07f, 0}, {x + (Hash(i, 42) - 0.5f) * 0.25f, h}},
                  i % 2 ? kStraw : kStrawDark)
            .Outline(kLine * 0.6f);
    }
    return s;
}

Sprite FlowersSprite() {
    Sprite s(level4::Flowers);
    const Color heads[] = {p::Red, p::Yellow, p::Purple};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.3f + 0.3f * static_cast<float>(i);
        const float h = 0.45f + 0.15f * Hash(i, 43);
        s.Stroke({{x, 0}, {x, h}}, 0.05f, p::GreenDark);
        s.Ellipse({x + 0.1f, h * 0.45f}, {0.1f, 0.05f}, p::Green).Outline(kLine * 0.5f);
        for (int petal = 0; petal < 5; ++petal) {
            // 1.2566 is a fifth of a full turn in radians, so the five petals close the ring.
            const float a = 1.2566f * static_cast<float>(petal);
            s.Circle({x + 0.1f * std::cos(a), h + 0.1f * std::sin(a)}, 0.08f, heads[i])
                .Outline(kLine * 0.5f);
        }
        s.Circle({x, h}, 0.06f, p::YellowLight);
    }
    return s;
}

Sprite PlankSprite() {
    Sprite s(level4::Plank);
    // RoundedRect takes a centre and a full size, so a 0.16 thick board centred at 0.08 rests
    // exactly on the ground.
    s.RoundedRect({0, 0.08f}, {1.6f, 0.16f}, 0.05f, kWood)
        .Gradient(Shade(kWood, 0.15f), kWoodDark)
        .Outline(kLine);
    s.Stroke({{-0.6f, 0.09f}, {0.2f, 0.09f}}, 0.025f, kWoodDark);
    s.Circle({-0.7f, 0.08f}, 0.03f, p::GreyDark);
    s.Circle({0.7f, 0.08f}, 0.03f, p::GreyDark);
    return s;
}

Sprite SteppingStoneSprite() {
    Sprite s(level4::SteppingStone);
    // Ellipse takes half sizes: the stone reaches from -0.03 to 0.21, its lower rim a little below
    // the ground line.
    s.Ellipse({0, 0.09f}, {0.55f, 0.12f}, p::GreyLight).Outline(kLine);
    s.Ellipse({-0.12f, 0.12f}, {0.25f, 0.04f}, p::White);
    return s;
}

// A red and white striped site barrier on two feet.
Sprite BarrierSprite() {
    Sprite s(level4::Barrier);
    // Legs and feet come first, so the board, which covers 0.58 to 0.92, hides the leg tops at
    // 0.9.
    for (float x : {-0.95f, 0.95f}) {
        s.RoundedRect({x, 0.45f}, {0.12f, 0.9f}, 0.04f, p::GreyDark).Outline(kLine);
        s.RoundedRect({x, 0.05f}, {0.5f, 0.1f}, 0.04f, p::GreyDark).Outline(kLine);
    }
    s.RoundedRect({0, 0.75f}, {2.4f, 0.34f}, 0.08f, p::White).Outline(kLine);
    for (int i = 0; i < 5; ++i) {
        const float x = -1.0f + 0.48f * static_cast<float>(i);
        s.Polygon({{x, 0.6f}, {x + 0.2f, 0.6f}, {x + 0.34f, 0.9f}, {x + 0.14f, 0.9f}}, p::Red);
    }
    s.Circle({-1.1f, 1.05f}, 0.1f, p::Orange).Outline(kLine * 0.7f);
    return s;
}

// A white picket fence.
Sprite FenceSprite() {
    Sprite s(level4::Fence);
    s.RoundedRect({0, 0.45f}, {4.0f, 0.14f}, 0.04f, p::White).Outline(kLine * 0.8f);
    s.RoundedRect({0, 0.95f}, {4.0f, 0.14f}, 0.04f, p::White).Outline(kLine * 0.8f);
    for (int i = 0; i < 9; ++i) {
        // The step is 3.7 / 8, which puts nine pickets from -1.85 to 1.85; with their half width
        // of 0.13 they end at 1.98, just inside the rails' 2.0.
        const float x = -1.85f + 0.4625f * static_cast<float>(i);
        s.RoundedPolygon(
             {{x - 0.13f, 0}, {x + 0.13f, 0}, {x + 0.13f, 1.15f}, {x, 1.35f}, {x - 0.13f, 1.15f}},
             0.04f, p::White)
            .Outline(kLine * 0.8f);
    }
    return s;
}

// The lawn round the filled hole: a low strip of grass with a wavy top and a few flowers.
Sprite GrassPatchSprite() {
    Sprite s(level4::GrassPatch);
    std::vector<Vector2> top;
    // Fifteen points, both ends included, from -3.5 to 3.5. Odd points are raised by 0.1 for the
    // wave, and Hash adds a small uneven rise.
    for (int i = 0; i <= 14; ++i) {
        const float x = -3.5f + 0.5f * static_cast<float>(i);
        top.push_back({x, 0.22f + 0.1f * (i % 2) + 0.05f * Hash(i, 44)});
    }
    // The outline goes up from the left foot, along the smoothed top and down to the right foot.
    // Just the top passes through Smooth, so the bottom edge stays straight and the corners stay
    // on the ground line.
    std::vector<Vector2> strip{{-3.5f, 0}};
    for (Vector2 q : Smooth(top)) strip.push_back(q);
    strip.push_back({3.5f, 0});
    s.Polygon(strip, p::Grass).Gradient(p::GrassLight, p::GrassDark).Outline(kLine);
    for (int i = 0; i < 6; ++i) {
        const float x = -3.0f + 1.15f * static_cast<float>(i) + 0.3f * Hash(i, 45);
        s.Circle({x, 0.3f}, 0.08f, i % 2 ? p::White : p::Yellow).Outline(kLine * 0.5f);
    }
    return s;
}

}  // namespace

// Appends without clearing, so the caller can gather several levels in one list. A new builder has
// to be added here to reach that list.
void AddLevel4Art(std::vector<Sprite>& out) {
    out.push_back(ThrowButtonSprite());
    out.push_back(FlattenButtonSprite());
    out.push_back(SiteBuildingSprite());
    out.push_back(HouseSprite());
    out.push_back(TuftSprite());
    out.push_back(FlowersSprite());
    out.push_back(PlankSprite());
    out.push_back(SteppingStoneSprite());
    out.push_back(BarrierSprite());
    out.push_back(FenceSprite());
    out.push_back(GrassPatchSprite());
}

}  // namespace art::detail
