// The splash: its backdrop and emblem, the policy panel with its two pill buttons, the chunky
// loading bar whose fill paves a road, and the cross-promotion tile with sample icons.

#include <algorithm>
#include <cmath>
#include <string>

#include "art/front/front.h"
#include "art/front/kit.h"
#include "art/front/minis.h"
#include "art/front/sprites.h"

namespace art::front {
namespace {

// The design surface is 1280 by 720 pixels at 72 pixels to the unit, so the frame measures about
// 17.78 by 10 units.
constexpr Vector2 kFrame{1280.f / 72.f, 720.f / 72.f};
// Turns design pixels, counted from the top left with y down, into sprite units round the centre
// with y up. Px(640, 360) is the origin and Px(0, 0) is about (-8.89, 5).
Vector2 Px(float x, float y) {
    return {(x - 640.f) / 72.f, (360.f - y) / 72.f};
}

// Where a ray from `c` at `degrees` leaves the rectangle of half size `h` round the origin.
Vector2 Exit(Vector2 c, float degrees, Vector2 h) {
    float a = degrees * engine::Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // The smallest distance wins, so the ray stops at the first wall it meets. `c` has to lie
    // inside the rectangle for these distances to be positive. A direction component within 1e-6
    // of zero is skipped, because that pair of walls is practically parallel to the ray and the
    // division would blow up.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (h.x - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (-h.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (h.y - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (-h.y - c.y) / d.y);
    return c + d * t;
}

// A wedge of sunburst from `c` between two angles, cut to the frame.
std::vector<Vector2> Wedge(Vector2 c, float from, float to, Vector2 h) {
    // The centre and the exit at `from` stay in front; the corners go between them and the exit at
    // `to`, so the outline follows the frame's border instead of cutting across a corner.
    std::vector<Vector2> pts{c, Exit(c, from, h)};
    for (Vector2 corner :
         {Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}, Vector2{-h.x, -h.y}}) {
        // atan2 answers in -180 to 180 while the wedges run up to 360, so the angle is lifted
        // until it is not below `from`. Seen from the backdrop's centre the bottom left corner is
        // at about -146.7, which becomes 213.3 and falls in the wedge from 210 to 225.
        float a = std::atan2(corner.y - c.y, corner.x - c.x) * engine::Mathf::Rad2Deg;
        while (a < from) a += 360;
        if (a < to) pts.push_back(corner);
    }
    // Corners were collected in a fixed order, not by angle. Sorting starts after the first two
    // points and lifts angles the same way as above, so a wedge holding several corners still gets
    // an outline that does not cross itself.
    std::sort(pts.begin() + 2, pts.end(), [&](Vector2 a, Vector2 b) {
        auto ang = [&](Vector2 q) {
            float v = std::atan2(q.y - c.y, q.x - c.x) * engine::Mathf::Rad2Deg;
            while (v < from) v += 360;
            return v;
        };
        return ang(a) < ang(b);
    });
    pts.push_back(Exit(c, to, h));
    return pts;
}

// Painted from back to front: sky, rays, far hills, buildings, near grass, road, then bunting and
// flowers. Moving a step changes what covers what.
Sprite SplashBackdropSprite() {
    Sprite s("SplashBackdrop");
    Frame(s, kFrame);
    Pen pen(s, p::OutlineWidth);
    Vector2 h = kFrame / 2;
    pen.Rect({0, 0}, kFrame, 0, p::Sky).Fade(p::SkyTop, p::SkyHorizon);
    Vector2 c = Px(640, 300);
    // Stepping by two fills every other 15 degree slot, which gives 12 pale rays with equal gaps
    // of sky between them.
    for (int i = 0; i < 24; i += 2)
        pen.Poly(Wedge(c, 15.f * i, 15.f * (i + 1), h), 0, Color::Hex(0xffffff, 0.16f));
    Band(pen, Rolling(-h.x, h.x, Px(0, 520).y, 0.35f, 1.5f, 0.9f, 40), -h.y, 0.05f,
         Shade(p::HillFar, -0.3f), Shade(p::HillFar, 0.18f), p::HillFar);
    {
        Pen t = pen.At(Px(150, 585));
        mini::House(t, 2.4f, 1.4f, Color::Hex(0xffe2b0), p::Red);
        Pen tree = pen.At(Px(300, 590));
        TreeShape(tree, {}, 1.8f);
        Pen tower = pen.At(Px(1080, 590));
        mini::Tower(tower, 2.0f, 0.62f, 6, 2, p::BlueLight, p::Glass);
        Pen crane = pen.At(Px(1215, 592), 0.55f, 0, true);
        mini::TowerCrane(crane, 8.6f, 3.2f, 1.3f);
    }
    // The grass comes after the buildings, whose pens stand at pixel rows 585 to 592, close to its
    // top line at 590, so it overlaps whatever reaches below that line.
    Band(pen, Rolling(-h.x, h.x, Px(0, 590).y, 0.08f, 4.0f, 0.3f, 50), -h.y, p::OutlineWidth,
         p::Outline, p::GrassLight, p::Grass);
    // The road is centred at y -4.56 and 0.85 high, so it runs from about -4.98 to -4.13, just
    // inside the frame's lower edge at -5. The dark line at pixel row 658, y -4.14, marks its
    // upper edge.
    pen.Rect({0, Px(0, 688).y}, {kFrame.x, 0.85f}, 0, p::GreyDark).Fade(p::Grey, p::GreyDark);
    pen.Rect({0, Px(0, 658).y}, {kFrame.x, 0.06f}, 0, p::Outline);
    // Twelve dashes 1.5 apart run from x -8.14 to 8.36; with a width of 0.7 the last one ends at
    // 8.71, still inside the frame's 8.89.
    for (int i = 0; i < 12; ++i)
        pen.Rect({-h.x + 0.75f + 1.5f * i, Px(0, 688).y}, {0.7f, 0.1f}, 0.05f, p::YellowLight);
    // Both strings share the point Px(640, 40), so they read as one garland hung from the middle.
    mini::Bunting(pen, Px(10, 20), Px(640, 40), 0.6f, 8);
    mini::Bunting(pen, Px(640, 40), Px(1270, 20), 0.6f, 8);
    for (Vector2 q : {Px(90, 560), Px(850, 585)}) Flower(pen, q, 0.4f, p::Red);
    Flower(pen, Px(520, 590), 0.35f, p::Purple);
    return s;
}

// ---- the emblem ---------------------------------------------------------------------------

constexpr Vector2 kRibbonText{4.2f, 0.62f};
// Used both to draw the ribbon and by SplashLogoTextRect, so the text area follows when the ribbon
// moves. The 4.2 by 0.62 text area fits within the 4.6 by 0.85 ribbon.
constexpr Vector2 kRibbonAt{0, -1.62f};

Sprite SplashLogoSprite() {
    Sprite s("SplashLogo");
    Pen pen(s, kUiLine);
    float r = 1.95f, inner = 1.55f;
    // The same disc in a darker colour, 0.08 lower, shows below the yellow one as a thick edge.
    // The panel, pills, bar and promotion tile get their depth the same way.
    pen.Disc({0, -0.08f}, r, p::OrangeDark, 1.3f);
    pen.Disc({0, 0}, r, p::Yellow, 1.3f).Fade(p::YellowLight, p::Orange);
    // Ten studs, 36 degrees apart with the first at the top. Their radius of 1.75 is halfway
    // between the inner disc's 1.55 and the rim's 1.95.
    for (int i = 0; i < 10; ++i) {
        float a = (90.f + 36.f * i) * engine::Mathf::Deg2Rad;
        pen.Circle(Vector2{std::cos(a), std::sin(a)} * 1.75f, 0.07f, p::OrangeDark);
    }
    pen.Disc({0, 0}, inner, p::Sky).Fade(p::SkyTop, p::SkyHorizon);
    CloudShape(pen, {-0.55f, 1.08f}, 0.9f);
    SunShape(pen, {0.7f, 1.1f}, 0.2f);
    // The angle below the horizontal at which the inner circle crosses y = -0.45, about 16.9
    // degrees. The grass arc therefore runs from 196.9 to 343.1 through the bottom, and closing
    // the polygon gives it a flat top at that height.
    float theta = std::asin(0.45f / inner) * engine::Mathf::Rad2Deg;
    pen.Poly(ArcPoints({0, 0}, inner - 0.02f, 180 + theta, 360 - theta, 24), 0, p::Grass)
        .Fade(p::GrassLight, p::GrassDark);
    // Half the length of the horizon is cos(theta) times the radius, about 1.48, so the line ends
    // on the circle.
    pen.Line({{-std::cos(theta * engine::Mathf::Deg2Rad) * inner, -0.45f},
              {std::cos(theta * engine::Mathf::Deg2Rad) * inner, -0.45f}},
             0.05f, p::Outline);
    Pen truck = pen.At({0.0f, -0.47f}, 0.44f);
    mini::Truck(truck, p::Yellow, p::Red);
    // Taken from the truck's pen rather than the emblem's, so the bricks are placed in the truck's
    // units and follow it when it is moved or scaled.
    Pen load = truck.At({-2.05f, 2.2f});
    Bricks(load, {0.25f, 0}, 4, 2, 0.55f, 0.3f);
    // The ribbon for the name.
    for (float side : {-1.f, 1.f})
        pen.Solid({{2.05f * side, -1.3f},
                   {2.85f * side, -1.35f},
                   {2.6f * side, -1.72f},
                   {2.85f * side, -2.1f},
                   {2.05f * side, -2.05f}},
                  0.05f, p::RedDark);
    // The ribbon reaches 2.3 to each side and the tails begin at 2.05, so drawing it after them
    // hides their inner ends.
    pen.Box(kRibbonAt, {4.6f, 0.85f}, 0.16f, p::Red).Fade(Shade(p::Red, 0.2f), p::RedDark);
    pen.Rect(kRibbonAt + Vector2{0, 0.28f}, {4.1f, 0.08f}, 0.04f, p::Shine);
    return s;
}

// ---- policy panel and its buttons ----------------------------------------------------------

constexpr Vector2 kPolicyBoard{10.0f, 6.9f};
// The text area spans y -0.93 to 1.77 and the button area -3.03 to -1.58, so the two do not
// overlap. Both are shared with the Rect functions at the end, which keeps layout and drawing
// together.
constexpr Vector2 kPolicyText{8.9f, 2.7f};
constexpr Vector2 kPolicyTextAt{0, 0.42f};
constexpr Vector2 kPolicyButtons{9.2f, 1.45f};
constexpr Vector2 kPolicyButtonsAt{0, -2.3f};

Sprite PolicyPanelSprite() {
    Sprite s("PolicyPanel");
    Pen pen(s, kUiLine);
    pen.Box({0, -0.12f}, kPolicyBoard, 0.75f, p::BlueDark, 1.3f);
    pen.Box({0, 0}, kPolicyBoard, 0.75f, p::Blue, 1.3f).Fade(p::BlueLight, p::Blue);
    pen.Rect({0, -0.33f}, {9.2f, 5.65f}, 0.5f, Shade(p::Cream, -0.12f));
    pen.Box({0, -0.27f}, {9.2f, 5.65f}, 0.5f, p::Cream).Fade(p::White, p::Cream);
    pen.Rect(kPolicyButtonsAt, kPolicyButtons, 0.4f, Shade(p::Cream, -0.06f));
    // The offsets from the text centre go from 1.05 down to -1.15, within the text area's half
    // height of 1.35.
    for (int i = 0; i < 5; ++i)  // faint lines, like a letter
        pen.Rect(kPolicyTextAt + Vector2{0, 1.05f - 0.55f * i}, {kPolicyText.x, 0.03f}, 0.015f,
                 Color::Hex(0xd8e8f8));
    // A shield badge over the top edge.
    pen.Disc({0, 3.05f}, 0.62f, p::White);
    pen.Solid(ShieldPoints({0, 3.05f}, 0.48f), 0.04f, p::Blue).Fade(p::BlueLight, p::Blue);
    Keyhole(pen, {0, 3.05f}, 0.48f, p::White);
    return s;
}

constexpr Vector2 kPill{3.2f, 1.1f};
// The label runs from x -0.61 to 1.45, clear of the icon disc, whose right edge is at -0.69.
// Widening either one uses up that gap of under 0.1.
constexpr Vector2 kPillLabel{2.05f, 0.7f};
constexpr Vector2 kPillLabelAt{0.42f, 0.03f};

// Shared body of both buttons: a corner radius of half the height makes the ends round, and the
// white disc on the left is left empty for the caller's icon.
Sprite Pill(const char* name, Color col) {
    Sprite s(name);
    Pen pen(s, kUiLine);
    pen.Box({0, -0.08f}, kPill, kPill.y / 2, Shade(col, -0.3f));
    pen.Box({0, 0}, kPill, kPill.y / 2, col).Fade(Shade(col, 0.3f), col);
    pen.Rect({0.1f, 0.3f}, {2.4f, 0.14f}, 0.07f, p::Shine);
    pen.Disc({-1.07f, 0.02f}, 0.38f, p::White);
    return s;
}

Sprite AcceptSprite() {
    Sprite s = Pill("ButtonAccept", p::Green);
    Pen pen(s, kIconLine);
    // The tick has to stay inside the white disc of radius 0.38 round (-1.07, 0.02).
    Mark(pen, {{{-1.27f, 0.03f}, {-1.12f, -0.12f}, {-0.86f, 0.2f}}}, 0.12f, p::Green, 0.7f);
    return s;
}

Sprite VisitSprite() {
    Sprite s = Pill("ButtonVisit", p::Blue);
    Pen pen(s, kIconLine);
    Vector2 c{-1.07f, 0.02f};
    pen.Disc(c, 0.27f, p::BlueLight, 0.7f);
    pen.Ellipse(c, {0.11f, 0.27f}, p::BlueLight).Edge(0.6f, p::Blue);
    pen.Line({c + Vector2{-0.26f, 0}, c + Vector2{0.26f, 0}}, 0.04f, p::Blue);
    pen.Arc(c + Vector2{0, -0.3f}, 0.35f, 60, 120, 0.04f, p::Blue);
    pen.Arc(c + Vector2{0, 0.3f}, 0.35f, 240, 300, 0.04f, p::Blue);
    return s;
}

// ---- loading bar ----------------------------------------------------------------------------

constexpr Vector2 kBar{10.0f, 1.6f};
// Both the dirt track in the frame and the road in the fill have this size, so the road covers the
// dirt exactly where it is laid.
constexpr Vector2 kTrack{9.1f, 0.86f};

Sprite LoadingFrameSprite() {
    Sprite s("LoadingBarFrame");
    Pen pen(s, kUiLine);
    pen.Box({0, -0.1f}, kBar, kBar.y / 2, p::OrangeDark, 1.2f);
    pen.Box({0, 0}, kBar, kBar.y / 2, p::Yellow, 1.2f).Fade(p::YellowLight, p::Orange);
    pen.Box({0, 0}, kTrack, kTrack.y / 2, p::Earth).Fade(p::EarthDark, p::Earth);
    // `i % 3 - 1` cycles through -1, 0 and 1, which scatters the pebbles over three rows at y
    // -0.18, 0 and 0.18.
    for (int i = 0; i < 14; ++i) {  // pebbles on the dirt track
        float x = -4.2f + 0.63f * i, y = (i % 3 - 1) * 0.18f;
        pen.Ellipse({x, y}, {0.08f, 0.05f}, p::EarthLight);
    }
    for (float x : {-4.75f, 4.75f}) pen.Disc({x, 0}, 0.1f, p::YellowLight, 0.6f);
    return s;
}

Sprite LoadingFillSprite() {
    Sprite s("LoadingBarFill");
    Pen pen(s, kUiLine);
    pen.Rect({0, 0}, kTrack, kTrack.y / 2, p::GreyDark)
        .Fade(Color::Hex(0x6b7380), Color::Hex(0x4a505a));
    // The edge lines stop 0.3 short of each end because the road's ends are round: at y 0.3 the
    // road reaches only about x 4.43, and the lines end at 4.25.
    for (float y : {0.3f, -0.3f}) pen.Rect({0, y}, {kTrack.x - 0.6f, 0.05f}, 0.025f, p::White);
    for (int i = 0; i < 11; ++i)
        pen.Rect({-4.1f + 0.82f * i, 0}, {0.42f, 0.09f}, 0.045f, p::Yellow);
    return s;
}

// ---- cross promotion --------------------------------------------------------------------------

constexpr float kTile = 2.4f, kIcon = 1.9f;

Sprite PromoFrameSprite() {
    Sprite s("CrossPromoFrame");
    Pen pen(s, kUiLine);
    pen.Box({0, -0.08f}, {kTile, kTile}, 0.5f, Shade(p::Purple, -0.35f));
    pen.Box({0, 0}, {kTile, kTile}, 0.5f, p::Purple).Fade(Shade(p::Purple, 0.3f), p::Blue);
    pen.Box({0, 0}, {kIcon + 0.1f, kIcon + 0.1f}, 0.38f, p::White);
    // Marquee lights round the border, four on each side.
    for (int side = 0; side < 4; ++side)
        for (int j = 0; j < 4; ++j) {
            // `e` is the middle of the border: (2.4 + 2.0) / 4 = 1.1, between the white plate's
            // edge at 1.0 and the tile's at 1.2. `t` takes the values -0.66, -0.22, 0.22 and 0.66.
            float t = -0.66f + 0.44f * static_cast<float>(j), e = (kTile + kIcon + 0.1f) / 4;
            // The sides go clockwise from the top. Colours alternate along a side, and the two
            // lights next to a corner match, since `side + 3` and the next side's `side + 1` have
            // the same parity.
            Vector2 q = side == 0   ? Vector2{t, e}
                        : side == 1 ? Vector2{e, -t}
                        : side == 2 ? Vector2{-t, -e}
                                    : Vector2{-e, t};
            pen.Circle(q, 0.055f, (side + j) % 2 == 0 ? p::YellowLight : p::White);
        }
    return s;
}

void IconBase(Pen& pen, Color skyTop, Color skyLow, Color ground, float groundY) {
    Vector2 size{2, 2};
    pen.Box({0, 0}, size, 0.42f, skyTop).Fade(skyTop, skyLow);
    // The rolling line spans x -0.99 to 0.99, the width of the slightly shrunken ground shape,
    // which keeps the ground off the tile's outline. The same points are stroked afterwards so the
    // dark edge sits exactly on the ground.
    std::vector<Vector2> top = Rolling(-0.99f, 0.99f, groundY, 0.04f, 1.5f, 0.5f, 20);
    pen.Poly(BandBelow({0, 0}, size - Vector2{0.02f, 0.02f}, 0.41f, top), 0, ground)
        .Fade(Shade(ground, 0.2f), ground);
    pen.Line(top, 0.035f, p::Outline);
}

Sprite FireTruckIcon() {
    Sprite s("PromoIcon0");
    Pen pen(s, 0.05f);
    IconBase(pen, p::SkyTop, p::SkyHorizon, p::Grass, -0.55f);
    Pen t = pen.At({-0.05f, -0.6f}, 0.38f);
    t.Box({0.05f, 1.35f}, {4.2f, 1.25f}, 0.2f, p::Red).Fade(Shade(p::Red, 0.2f), p::RedDark);
    t.Solid({{1.0f, 0.8f}, {2.2f, 0.8f}, {2.2f, 1.7f}, {1.85f, 2.45f}, {1.0f, 2.45f}}, 0.15f,
            p::Red)
        .Fade(Shade(p::Red, 0.2f), p::Red);
    t.Solid({{1.18f, 1.75f}, {2.0f, 1.75f}, {1.75f, 2.28f}, {1.18f, 2.28f}}, 0.06f, p::Glass, 0.8f);
    t.Box({1.5f, 2.6f}, {0.4f, 0.22f}, 0.08f, p::BlueLight, 0.8f);
    std::vector<std::vector<Vector2>> ladder{{{-2.0f, 2.15f}, {0.8f, 2.15f}},
                                             {{-2.0f, 2.55f}, {0.8f, 2.55f}}};
    // Six rungs, from x -1.85 to 0.65, join the two rails; rails and rungs go to Mark as one set
    // of strokes.
    for (int i = 0; i < 6; ++i)
        ladder.push_back({{-1.85f + 0.5f * i, 2.15f}, {-1.85f + 0.5f * i, 2.55f}});
    Mark(t, ladder, 0.1f, p::GreyLight, 0.8f);
    t.Box({-0.8f, 1.3f}, {1.4f, 0.5f}, 0.1f, p::GreyLight, 0.8f);
    // Each wheel's centre is as high as its radius, so both touch y = 0 of the truck's pen. The
    // tractor's unequal wheels, 0.8 and 0.45, follow the same rule.
    mini::Wheel(t, {-1.25f, 0.5f}, 0.5f, p::GreyLight);
    mini::Wheel(t, {1.35f, 0.5f}, 0.5f, p::GreyLight);
    return s;
}

Sprite TractorIcon() {
    Sprite s("PromoIcon1");
    Pen pen(s, 0.05f);
    IconBase(pen, Color::Hex(0x7fd0f5), Color::Hex(0xfff2c0), Color::Hex(0xf2c94c), -0.5f);
    for (float x : {-0.55f, 0.65f})
        pen.Box({x, -0.32f}, {0.36f, 0.3f}, 0.1f, Color::Hex(0xe6a83a), 0.8f);  // hay
    Pen t = pen.At({0.0f, -0.62f}, 0.42f);
    t.Box({-1.1f, 2.3f}, {1.2f, 0.14f}, 0.06f, p::GreyDark);
    t.Solid({{-1.6f, 0.9f}, {-0.55f, 0.9f}, {-0.55f, 2.25f}, {-1.6f, 2.25f}}, 0.12f, p::Green);
    t.Solid({{-1.42f, 1.45f}, {-0.72f, 1.45f}, {-0.72f, 2.05f}, {-1.42f, 2.05f}}, 0.06f, p::Glass,
            0.8f);
    t.Box({0.5f, 1.2f}, {2.2f, 0.8f}, 0.16f, p::Green).Fade(Shade(p::Green, 0.25f), p::GreenDark);
    t.Box({0.7f, 2.0f}, {0.12f, 0.6f}, 0.05f, p::GreyDark);
    mini::Wheel(t, {-1.1f, 0.8f}, 0.8f);
    mini::Wheel(t, {1.2f, 0.45f}, 0.45f);
    return s;
}

Sprite PlaneIcon() {
    Sprite s("PromoIcon2");
    Pen pen(s, 0.05f);
    IconBase(pen, p::SkyTop, p::SkyHorizon, p::Grass, -0.75f);
    CloudShape(pen, {-0.45f, -0.35f}, 0.8f);
    CloudShape(pen, {0.5f, 0.6f}, 0.6f);
    // The whole plane is drawn level through a pen turned by 12 degrees, so its parts need no
    // rotated coordinates.
    Pen plane = pen.At({0.05f, 0.05f}, 1, 12);
    plane.Solid({{-0.75f, 0.05f}, {-0.95f, 0.45f}, {-0.7f, 0.45f}, {-0.45f, 0.12f}}, 0.04f, p::Red);
    plane.Box({0, 0}, {1.6f, 0.38f}, 0.19f, p::White).Fade(p::White, p::GreyLight);
    plane.Solid({{-0.1f, -0.05f}, {0.3f, -0.05f}, {-0.05f, -0.6f}, {-0.3f, -0.6f}}, 0.04f, p::Red);
    for (float x : {0.1f, 0.3f, 0.5f}) plane.Disc({x, 0.05f}, 0.055f, p::BlueLight, 0.5f);
    plane.Disc({0.72f, 0.02f}, 0.08f, p::Yellow, 0.6f);
    return s;
}

}  // namespace

// The names given to these sprites are the keys the Rect functions below pass to FractionOf, so a
// rename has to be made in both places.
void AddSplash(std::vector<Sprite>& out) {
    out.push_back(SplashBackdropSprite());
    out.push_back(SplashLogoSprite());
    out.push_back(PolicyPanelSprite());
    out.push_back(AcceptSprite());
    out.push_back(VisitSprite());
    out.push_back(LoadingFrameSprite());
    out.push_back(LoadingFillSprite());
    out.push_back(PromoFrameSprite());
    out.push_back(FireTruckIcon());
    out.push_back(TractorIcon());
    out.push_back(PlaneIcon());
}

}  // namespace art::front

namespace art {

engine::Rect SplashLogoTextRect() {
    return front::FractionOf("SplashLogo", front::kRibbonAt, front::kRibbonText);
}
engine::Rect PolicyTextRect() {
    return front::FractionOf("PolicyPanel", front::kPolicyTextAt, front::kPolicyText);
}
engine::Rect PolicyButtonsRect() {
    return front::FractionOf("PolicyPanel", front::kPolicyButtonsAt, front::kPolicyButtons);
}
// Measured on the accept button only; the visit button has the same Pill body with its icon inside
// the disc, so the fractions suit both.
engine::Rect PillLabelRect() {
    return front::FractionOf("ButtonAccept", front::kPillLabelAt, front::kPillLabel);
}
// Both sprites are drawn round the same origin, so their bounds can be compared directly. Leaving
// outlines aside, a 9.1 wide track in a 10 wide bar starts at 0.045 and takes 0.91 of the width.
engine::Rect LoadingFillRect() {
    engine::Rect frame = LoadingBarFrame().bounds(), fill = LoadingBarFill().bounds();
    return {(fill.x - frame.x) / frame.width, (fill.y - frame.y) / frame.height,
            fill.width / frame.width, fill.height / frame.height};
}
// The icon area is 0.1 smaller than the white plate, which leaves a rim of 0.05 on each side.
engine::Rect CrossPromoIconRect() {
    return front::FractionOf("CrossPromoFrame", {0, 0}, {front::kIcon, front::kIcon});
}

}  // namespace art
