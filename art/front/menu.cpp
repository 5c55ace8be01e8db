// The main menu: a construction-site panorama in layers, the title plate, the rocking hook
// with its bricks, the trolley that carries it along the crane's jib, and the big Play.

#include <cmath>

#include "art/art.h"
#include "art/front/front.h"
#include "art/front/kit.h"
#include "art/front/minis.h"
#include "art/front/sprites.h"

namespace art::front {
namespace {

// The backdrop is laid out on the 1280 x 720 canvas, 72 canvas units to one sprite unit (the
// sprites' tessellation is made for that), y down in canvas units.
constexpr float kPx = 72.f;
constexpr Vector2 kFrame{1280.f / kPx, 720.f / kPx};
// Turns a canvas point, origin top left and y down, into sprite units with the origin at the
// frame's centre and y up. The mast foot at (1178, 640) becomes about (7.47, -3.89).
Vector2 Px(float x, float y) {
    return {(x - 640.f) / kPx, (360.f - y) / kPx};
}
constexpr float kLine = p::OutlineWidth;

// The crane: its mast, jib and the trolley's run under the jib, in canvas units.
constexpr float kMastX = 1178.f, kGroundY = 640.f, kJibY = 112.f, kJibTipX = 690.f, kTailX = 1268.f;
// Centre and full width of the run, so the trolley's x goes from 740 to 1078, which keeps it
// between the jib's tip at 690 and the mast at 1178.
constexpr float kTrolleyCentre = 909.f, kTrolleyRun = 338.f;  // the ±169 shuttle

// Starts a full-canvas layer. The clear frame goes in first, so all five panorama layers share one
// set of bounds and line up when stacked, however little each of them draws.
Sprite Layer(const char* name) {
    Sprite s(name);
    Frame(s, kFrame);
    return s;
}

Sprite MenuSkySprite() {
    Sprite s = Layer("MenuSky");
    Pen pen(s, kLine);
    pen.Rect({0, 0}, kFrame, 0, p::Sky).Fade(p::SkyTop, p::SkyHorizon);
    Vector2 sun = Px(990, 72);
    // The sun sits at y 4 and the frame ends at y 5, so even the smallest glow, radius 1.1, would
    // stick out without the cut. The radii are 1.1, 1.55 and 2.0; the see-through discs overlap,
    // which makes the glow strongest near the sun.
    for (int i = 0; i < 3; ++i)  // a warm glow, cut at the frame's top
        pen.Poly(CutAbove(ArcPoints(sun, 1.1f + 0.45f * i, 0, 360, 64), kFrame.y / 2), 0,
                 Color::Hex(0xfff6c8, 0.16f));
    SunShape(pen, sun, 0.55f);
    CloudShape(pen, Px(150, 300), 2.2f);
    CloudShape(pen, Px(760, 250), 1.7f);
    CloudShape(pen, Px(1210, 330), 1.4f);
    for (int i = 0; i < 3; ++i) {  // birds, two arcs each
        Vector2 b = Px(600.f + 42.f * i, 150.f + 14.f * (i % 2));
        // The two arcs have their centres one radius either side of `b`, and their inner ends stop
        // about 0.014 apart, a gap the 0.035 wide stroke closes into the bird's body.
        pen.Arc(b + Vector2{-0.12f, 0}, 0.12f, 20, 160, 0.035f, p::Outline);
        pen.Arc(b + Vector2{0.12f, 0}, 0.12f, 20, 160, 0.035f, p::Outline);
    }
    return s;
}

// Painted from far to near: far hill, its trees, near hill, its trees. The near hill has to come
// after the far trees so that it can cover whatever of them reaches below its crest.
Sprite MenuHillsSprite() {
    Sprite s = Layer("MenuHills");
    Pen pen(s, kLine);
    float x0 = -kFrame.x / 2, x1 = kFrame.x / 2, bottom = -kFrame.y / 2;
    // Both hills run down to the frame's bottom and take an edge derived from their own colour
    // instead of the outline colour, which keeps them quieter than the things in front.
    auto band = [&](const std::vector<Vector2>& top, Color col) {
        Band(pen, top, bottom, 0.05f, Shade(col, -0.32f), Shade(col, 0.15f), col);
    };
    band(Rolling(x0, x1, Px(0, 440).y, 0.45f, 1.6f, 0.4f, 60), p::HillFar);
    for (float x : {90.f, 560.f, 1010.f}) {
        Pen t = pen.At(Px(x, 520), 1);
        TreeShape(t, {}, 1.5f);
    }
    band(Rolling(x0, x1, Px(0, 545).y, 0.3f, 2.2f, 2.0f, 60), p::HillNear);
    for (float x : {50.f, 700.f, 880.f, 1225.f}) {
        Pen t = pen.At(Px(x, 560), 1);
        TreeShape(t, {}, 1.25f);
    }
    return s;
}

Sprite MenuBuildingsSprite() {
    Sprite s = Layer("MenuBuildings");
    Pen pen(s, kLine);
    // All buildings stand on this canvas line, 40 units below the near hill's base height of 545,
    // so their feet rest on the hill's face and not on its crest.
    float foot = 585.f;
    {
        Pen t = pen.At(Px(300, foot));
        mini::Tower(t, 1.8f, 0.62f, 6, 0, p::BlueLight, p::Glass);
        // The pole's foot is worked out by hand: 6 floors of 0.62 make 3.72, and the roof slab is
        // centred 0.06 above that. Changing the floors or the storey height means changing 3.78
        // too.
        mini::FlagPole(t, {0, 3.78f}, 0.7f, p::Red);
    }
    {
        Pen t = pen.At(Px(480, foot));
        // Five floors with the top two left as bare frame: a building still going up.
        mini::Tower(t, 2.0f, 0.62f, 5, 2, p::Yellow, p::Glass);
    }
    {
        Pen t = pen.At(Px(820, foot));
        mini::Tower(t, 1.6f, 0.62f, 4, 0, Color::Hex(0xffb07a), p::Glass);
    }
    {
        Pen h = pen.At(Px(120, foot));
        mini::House(h, 2.0f, 1.25f, Color::Hex(0xffe2b0), p::Red);
    }
    {
        Pen h = pen.At(Px(650, foot));
        mini::House(h, 1.7f, 1.1f, Color::Hex(0xfff3df), p::Green);
    }
    {
        Pen h = pen.At(Px(990, foot));
        mini::House(h, 1.6f, 1.05f, Color::Hex(0xd6ecff), p::Orange, true, false);
    }
    return s;
}

Sprite MenuCraneSprite() {
    Sprite s = Layer("MenuCrane");
    Pen pen(s, kLine);
    Vector2 base = Px(kMastX, kGroundY);
    // TowerCrane puts its jib 0.2 above the mast height it is given, so the same 0.2 comes off
    // here. The jib's centre then lands exactly on kJibY, which MenuTrolleyTrack relies on.
    float height = Px(0, kJibY).y - base.y - 0.2f;
    // Mirrored, so the reach of about 6.8 units points left over the site and the 1.25 unit tail
    // points right.
    Pen crane = pen.At(base, 1, 0, true);
    mini::TowerCrane(crane, height, (kMastX - kJibTipX) / kPx, (kTailX - kMastX) / kPx);
    return s;
}

Sprite MenuGroundSprite() {
    Sprite s = Layer("MenuGround");
    Pen pen(s, kLine);
    float x0 = -kFrame.x / 2, x1 = kFrame.x / 2, bottom = -kFrame.y / 2;
    std::vector<Vector2> top = Rolling(x0, x1, Px(0, 625).y, 0.06f, 3.0f, 0.5f, 60);
    Band(pen, top, bottom, 0, p::Outline, p::EarthLight, p::EarthDark);
    // The turf: a strip of grass along the top, outlined along its upper edge.
    std::vector<Vector2> turf = Rolling(x0, x1, Px(0, 612).y, 0.05f, 7.0f, 1.2f, 80);
    // The lower edge is appended from right to left to close the strip into one loop; added left
    // to right, the polygon would cross itself. It lies 0.12 below the earth's top edge, so no
    // seam shows between grass and earth.
    for (auto it = top.rbegin(); it != top.rend(); ++it) turf.push_back(*it + Vector2{0, -0.12f});
    pen.Poly(Raised(turf, kLine), 0, p::Outline);
    pen.Poly(turf, 0, p::Grass).Fade(p::GrassLight, p::Grass);
    // The sines scatter the pebbles by index, the same on every run. y stays between -4.7 and
    // -4.0, below the turf and above the frame's bottom at -5.
    for (int i = 0; i < 14; ++i) {  // pebbles
        float x = -8.3f + 1.22f * i + 0.3f * std::sin(i * 2.7f),
              y = -4.35f + 0.35f * std::sin(i * 1.9f);
        // The lighter, smaller ellipse sits 0.03 higher, so the dark one shows mostly as a shadow
        // along the lower rim.
        pen.Ellipse({x, y}, {0.16f, 0.1f}, p::EarthDark);
        pen.Ellipse({x, y + 0.03f}, {0.13f, 0.08f}, p::EarthLight);
    }
    Vector2 g = Px(0, 630);
    Pen b1 = pen.At({Px(230, 0).x, g.y});
    Bricks(b1, {-0.75f, 0}, 5, 3, 0.3f, 0.17f);
    // The upper courses start at 0.51, which is three courses of 0.17, and are 0.9 wide from
    // -0.45, so they sit centred on the 1.5 wide stack below.
    Bricks(b1, {-0.45f, 0.51f}, 3, 2, 0.3f, 0.17f);
    Pen sand = pen.At({Px(380, 0).x, g.y});
    mini::SandPile(sand, {}, 1.6f, 0.7f);
    Cone(pen, {Px(520, 0).x, g.y - 0.05f}, 0.55f);
    Cone(pen, {Px(575, 0).x, g.y - 0.1f}, 0.5f);
    // A striped barrier on two feet.
    Vector2 bar = Px(790, 600);
    // The feet come before the board, which then hides their upper ends.
    for (float dx : {-0.7f, 0.7f})
        pen.Line({bar + Vector2{dx, 0.1f}, bar + Vector2{dx, -0.42f}}, 0.1f, p::GreyDark).Edge();
    pen.Box(bar + Vector2{0, 0.1f}, {1.9f, 0.34f}, 0.1f, p::White);
    for (int i = 0; i < 4; ++i) {
        float x = bar.x - 0.75f + 0.45f * i;
        // Slanted stripes from 0.05 below to 0.25 above `bar`, which leaves 0.02 of white above
        // and below them on the 0.34 high board.
        pen.Poly({{x, bar.y - 0.05f},
                  {x + 0.2f, bar.y - 0.05f},
                  {x + 0.35f, bar.y + 0.25f},
                  {x + 0.15f, bar.y + 0.25f}},
                 0, p::Red);
    }
    Pen stones = pen.At({Px(1010, 0).x, g.y});
    mini::StonePile(stones, {}, 1.2f, 5);
    return s;
}

// ---- title, hook, trolley, play -----------------------------------------------------------

constexpr Vector2 kTitleBoard{8.0f, 2.2f};
// Size and centre of the cream panel. TitlePlateSprite draws the panel from them and TitleTextRect
// reports the same area, so the lettering follows when the panel moves.
constexpr Vector2 kTitleText{7.1f, 1.5f};
constexpr Vector2 kTitleTextAt{0, -0.05f};

Sprite TitlePlateSprite() {
    Sprite s("TitlePlate");
    Pen pen(s, kUiLine);
    // A brick wall the sign stands on, then the sign, then a truck driving along its top.
    Bricks(pen, {-3.6f, -1.62f}, 12, 2, 0.6f, 0.3f);
    // A darker copy 0.1 lower shows under the sign as its thickness. It also covers the top of the
    // brick wall, which reaches up to -1.02.
    pen.Box({0, -0.1f}, kTitleBoard, 0.5f, p::OrangeDark, 1.2f);
    pen.Box({0, 0}, kTitleBoard, 0.5f, p::Orange, 1.2f).Fade(p::Yellow, p::Orange);
    pen.Box(kTitleTextAt, kTitleText, 0.32f, p::Cream).Fade(p::White, p::Cream);
    for (Vector2 c : {Vector2{-3.75f, 0.85f}, Vector2{3.75f, 0.85f}, Vector2{-3.75f, -0.85f},
                      Vector2{3.75f, -0.85f}})
        pen.Disc(c, 0.1f, p::YellowLight, 0.6f);
    // The board's top is at 1.1 and the wheels stand at 1.08, so the truck overlaps the board's
    // outline and does not float above it.
    Pen truck = pen.At({-2.1f, 1.08f}, 0.42f);
    mini::Truck(truck, p::Yellow, p::Red);
    // Placed through the truck's pen, so the bricks shrink by the same 0.42 and stay on the bed if
    // the truck is moved.
    Pen load = truck.At({-2.05f, 2.2f});
    Bricks(load, {0.25f, 0}, 4, 2, 0.55f, 0.3f);
    Pen cone = pen.At({2.2f, 1.08f});
    Cone(cone, {0.6f, 0}, 0.65f);
    Bricks(cone, {-0.9f, 0}, 3, 2, 0.38f, 0.2f);
    Bricks(cone, {-0.71f, 0.4f}, 2, 1, 0.38f, 0.2f);
    return s;
}

// The origin is the rope's upper end and everything hangs below it. The slings are drawn before
// the bricks, which hide their lower ends, and the pallet's top at -2.9 is where the bricks begin.
Sprite TopSprite() {
    Sprite s("Top");
    Pen pen(s, kUiLine);
    pen.Line({{0, 0}, {0, -1.2f}}, 0.07f, p::Outline);
    for (float side : {-1.f, 1.f})
        pen.Line({{0, -1.95f}, {0.72f * side, -2.88f}}, 0.05f, p::GreyDark).Edge(0.6f);
    Bricks(pen, {-0.66f, -2.9f}, 4, 3, 0.33f, 0.19f);
    pen.Box({0, -2.98f}, {1.65f, 0.16f}, 0.05f, Color::Hex(0xc98a4e));
    pen.Box({0, -1.38f}, {0.6f, 0.46f}, 0.12f, p::Yellow).Fade(p::YellowLight, p::YellowDark);
    pen.Disc({0, -1.32f}, 0.12f, p::GreyLight, 0.7f);
    pen.Line({{0, -1.6f}, {0, -1.8f}}, 0.09f, p::GreyDark).Edge(0.8f);
    // Runs from the left through the bottom to 30 degrees past the right side. The end is written
    // as 390 to stay greater than the start, and the hook's mouth is left open at the upper right.
    pen.Arc({0.1f, -1.88f}, 0.11f, 180, 390, 0.08f, p::GreyDark).Edge(0.8f);
    return s;
}

Sprite RailingSprite() {
    Sprite s("Railing");
    Pen pen(s, kUiLine);
    // The origin lies on the wheels' axle line. Wheels first, then the body over their lower part,
    // and the hubs last so that the body's outline cannot cover them.
    for (float x : {-0.4f, 0.4f}) pen.Disc({x, 0}, 0.15f, p::GreyDark);
    pen.Box({0, -0.27f}, {1.3f, 0.42f}, 0.12f, p::Orange).Fade(p::Yellow, p::Orange);
    pen.Rect({0, -0.2f}, {0.9f, 0.08f}, 0.04f, p::OrangeDark);
    pen.Disc({0, -0.5f}, 0.13f, p::GreyLight, 0.8f);
    for (float x : {-0.4f, 0.4f}) pen.Circle({x, 0}, 0.05f, p::GreyLight);
    return s;
}

Sprite PlayBigSprite() {
    Sprite s("ButtonPlayBig");
    Pen pen(s, kUiLine);
    std::vector<Vector2> tread;
    for (int i = 0; i < 56; ++i) {
        float a = static_cast<float>(i) * (360.f / 56.f) * engine::Mathf::Deg2Rad;
        // Points go in pairs, two at radius 1.0 and two at 0.93, which gives 14 blocky treads out
        // of 56 points. The count must stay a multiple of 4 or the pattern breaks where the ring
        // closes.
        float r = (i / 2) % 2 == 0 ? 1.0f : 0.93f;
        tread.push_back(Vector2{std::cos(a), std::sin(a)} * r);
    }
    pen.Solid(tread, 0.02f, p::Tyre, 1.2f);
    pen.Arc({0, 0}, 0.86f, 100, 165, 0.05f, Color::Hex(0x5c5667));
    pen.Disc({0, 0}, 0.8f, p::YellowDark);
    pen.Circle({0, 0.03f}, 0.76f, p::Yellow).Fade(p::YellowLight, p::YellowDark);
    for (int i = 0; i < 8; ++i) {
        // Bolts every 45 degrees, starting half a step round. At radius 0.7 they sit on the yellow
        // ring left free by the green disc.
        float a = (22.5f + 45.f * i) * engine::Mathf::Deg2Rad;
        pen.Circle(Vector2{std::cos(a), std::sin(a)} * 0.7f, 0.035f, p::OrangeDark);
    }
    pen.Disc({0, -0.03f}, 0.62f, p::GreenDark);
    pen.Circle({0, 0.01f}, 0.58f, p::Green).Fade(Shade(p::Green, 0.35f), p::Green);
    pen.Solid(TrianglePoints({0.07f, 0.0f}, 0.38f, 0), 0.07f, p::White);
    pen.Ellipse({-0.05f, 0.38f}, {0.36f, 0.12f}, p::Shine);
    return s;
}

}  // namespace

void AddMenu(std::vector<Sprite>& out) {
    out.push_back(MenuSkySprite());
    out.push_back(MenuHillsSprite());
    out.push_back(MenuBuildingsSprite());
    out.push_back(MenuCraneSprite());
    out.push_back(MenuGroundSprite());
    out.push_back(TitlePlateSprite());
    out.push_back(TopSprite());
    out.push_back(RailingSprite());
    out.push_back(PlayBigSprite());
}

}  // namespace art::front

namespace art {

engine::Rect MenuTrolleyTrack() {
    // The jib's lower chord, where the trolley's wheels run.
    float chordY = front::kJibY + (front::mini::kJibDepth / 2) * front::kPx;
    // As fractions of the canvas with y counted up from the bottom, hence `1 -`. The run starts at
    // 740 / 1280 = 0.578 and is 0.264 wide; the height is 0 because the trolley moves along a
    // line.
    return {(front::kTrolleyCentre - front::kTrolleyRun / 2) / 1280.f, 1 - chordY / 720.f,
            front::kTrolleyRun / 1280.f, 0};
}

engine::Rect TitleTextRect() {
    // The name must stay the one TitlePlateSprite gives its sprite.
    return front::FractionOf("TitlePlate", front::kTitleTextAt, front::kTitleText);
}

}  // namespace art
