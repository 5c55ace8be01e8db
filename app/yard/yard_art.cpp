/*
 * Draws the yard's pictures from layered vector shapes, with later shapes lying over earlier ones.
 * The private builders each return a finished sprite, sharing helpers for shades, button faces,
 * arrows and stars. The public functions call a builder on first use, keep the sprite in a static
 * and return a reference to it. The HUD stores and compares the addresses of these sprites, so
 * each must stay in one place.
 */
#include "app/yard/yard_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/palette.h"
#include "art/rig.h"

namespace app::yard::drawings {

namespace {

using engine::Color;
using engine::Sprite;
using engine::Vector2;
namespace p = ::art::palette;

constexpr float kLine = p::UiOutlineWidth;
constexpr float kIconLine = 0.07f;

// k runs from 0 (the colour itself) to 1 (black); alpha is kept, so a translucent colour stays
// just as translucent.
Color Darker(Color c, float k) {
    return Color::Lerp(c, Color(0, 0, 0, c.a), k);
}
Color Lighter(Color c, float k) {
    return Color::Lerp(c, Color(1, 1, 1, c.a), k);
}

// The chunky round button of the game's controls: a darker rim, a lit face and a shine.
Sprite RoundFace(const char* name, Color color) {
    Sprite s(name);
    // The face is smaller than the rim and sits 0.07 higher, so the rim shows 0.03 at the top and
    // 0.17 at the bottom, which makes the button look raised.
    s.Circle({0, 0}, 1.0f, Darker(color, 0.3f)).Outline(kLine);
    s.Circle({0, 0.07f}, 0.9f, color).Gradient(Lighter(color, 0.25f), color);
    s.Ellipse({-0.05f, 0.55f}, {0.55f, 0.2f}, p::Shine);
    return s;
}

// An arrow centred on c, pointing right for dir 1 and left for dir -1; shaft and head are
// half-widths. With length 1.1 and head 0.28 the tip lies at 0.55, the neck at 0.242 and the tail
// at -0.55 before the shift to c.
std::vector<Vector2> Arrow(float dir, Vector2 c, float length, float shaft, float head) {
    float tip = length / 2, neck = tip - head * 1.1f, tail = -length / 2;
    std::vector<Vector2> pts{{tail, -shaft}, {neck, -shaft}, {neck, -head}, {tip, 0},
                             {neck, head},   {neck, shaft},  {tail, shaft}};
    for (Vector2& q : pts) q = {c.x + q.x * dir, c.y + q.y};
    // Mirroring x turns the counterclockwise outline clockwise; reversing the points gives both
    // directions the same winding.
    if (dir < 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Ten points 36 degrees apart, outer and inner by turns. Starting at 90 degrees puts the
        // first tip straight up.
        float a = (90.f + 36.f * static_cast<float>(i)) * engine::Mathf::Deg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// A picture card: a pale sky over a strip of grass the vehicle stands on.
Sprite CardSprite(const char* name, Color rim, float rimWidth) {
    const Vector2 size{1.42f, 1.0f};
    Sprite s(name);
    s.RoundedRect({0, 0}, size, 0.14f, rim).Outline(kLine * 0.6f);
    // The rim is taken from the inside: a width of 0.06 leaves a 1.30 by 0.88 picture, 0.09 leaves
    // 1.24 by 0.82. The outer size stays the same, so swapping Card for CardChosen does not shift
    // the layout.
    Vector2 inner{size.x - 2 * rimWidth, size.y - 2 * rimWidth};
    s.RoundedRect({0, 0}, inner, 0.1f, p::SkyHorizon)
        .Gradient(Lighter(p::Sky, 0.35f), p::SkyHorizon);
    // The grass line is fixed whatever the rim width, so a vehicle stands at the same height on
    // both cards. PickCard in the HUD places the wheels with the same 0.22 share of the card's
    // height; change the two together.
    float grassTop = -0.22f, bottom = -inner.y / 2;
    s.RoundedPolygon({{-inner.x / 2, bottom},
                      {inner.x / 2, bottom},
                      {inner.x / 2, grassTop},
                      {-inner.x / 2, grassTop}},
                     0.08f, p::Grass)
        .Gradient(p::GrassLight, p::Grass);
    return s;
}

Sprite BoardSprite() {
    Sprite s("YardPickerBoard");
    const Vector2 size{12.2f, 5.0f};
    // A darker copy set 0.08 lower shows below the board as its thick edge.
    s.RoundedRect({0, -0.08f}, size, 0.45f, p::OrangeDark).Outline(kLine);
    s.RoundedRect({0, 0}, size, 0.45f, p::Orange).Gradient(p::Yellow, p::Orange);
    s.RoundedRect({0, -0.05f}, {size.x - 0.5f, size.y - 0.5f}, 0.3f, p::Cream)
        .Outline(kLine * 0.5f, p::OrangeDark);
    // Bolts in the corners, as on a workshop sign.
    for (float x : {-size.x / 2 + 0.26f, size.x / 2 - 0.26f})
        for (float y : {-size.y / 2 + 0.2f, size.y / 2 - 0.24f})
            s.Circle({x, y}, 0.07f, p::YellowLight).Outline(kLine * 0.4f);
    return s;
}

Sprite GarageSprite() {
    // The roof is an open chevron, which leaves the middle of the face free for the driven
    // vehicle's picture that the HUD lays on top.
    Sprite s = RoundFace("YardGarageButton", p::Yellow);
    // A roof over the picture: the vehicles live in the garage.
    s.RoundedPolygon(
         {{-0.74f, 0.28f}, {0, 0.8f}, {0.74f, 0.28f}, {0.6f, 0.2f}, {0, 0.6f}, {-0.6f, 0.2f}},
         0.05f, p::Red)
        .Outline(kIconLine);
    return s;
}

Sprite NormalModeSprite() {
    Sprite s = RoundFace("YardNormalModeButton", p::Blue);
    s.RoundedPolygon(Arrow(1, {0.05f, 0.25f}, 1.1f, 0.11f, 0.28f), 0.05f, p::White)
        .Outline(kIconLine);
    s.RoundedPolygon(Arrow(-1, {-0.05f, -0.28f}, 1.1f, 0.11f, 0.28f), 0.05f, p::White)
        .Outline(kIconLine);
    return s;
}

Sprite TakeOutModeSprite() {
    Sprite s = RoundFace("YardTakeOutModeButton", p::Green);
    // The chequered flag, and the road going on past it.
    s.Stroke({{-0.42f, -0.62f}, {-0.42f, 0.6f}}, 0.09f, p::White).Outline(kIconLine);
    // Lower left corner of the flag and the size of one cell. Three columns by two rows span x
    // from -0.38 to 0.28 and y from 0.08 to 0.48.
    const float x0 = -0.38f, y0 = 0.08f, w = 0.22f, h = 0.2f;
    s.RoundedRect({x0 + 1.5f * w, y0 + h}, {3 * w, 2 * h}, 0.03f, p::White).Outline(kIconLine);
    // Only cells with an even i + j are painted dark, here (0,0), (1,1) and (2,0); the white sheet
    // beneath supplies the others.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0)
                s.RoundedRect({x0 + (static_cast<float>(i) + 0.5f) * w,
                               y0 + (static_cast<float>(j) + 0.5f) * h},
                              {w, h}, 0.01f, p::Outline);
    s.RoundedPolygon(Arrow(1, {0.18f, -0.36f}, 0.78f, 0.09f, 0.22f), 0.04f, p::YellowLight)
        .Outline(kIconLine);
    return s;
}

Sprite StarSprite(const char* name, bool lit) {
    Sprite s(name);
    if (lit) {
        s.RoundedPolygon(StarPoints({0, 0}, 1.0f, 0.48f), 0.12f, p::YellowDark).Outline(kLine);
        s.RoundedPolygon(StarPoints({0, 0.05f}, 0.86f, 0.41f), 0.1f, p::Yellow)
            .Gradient(p::YellowLight, p::Yellow);
        s.Ellipse({-0.12f, 0.3f}, {0.22f, 0.1f}, p::Shine);
    } else {
        // The empty slot uses the same outer points as the lit star, so the gold one covers it
        // when both are shown at one size and place.
        s.RoundedPolygon(StarPoints({0, 0}, 1.0f, 0.48f), 0.12f, Color::Hex(0xffffff, 0.55f))
            .Outline(kLine * 0.8f, Color::Hex(0x2a2238, 0.45f));
    }
    return s;
}

Sprite EndStopSprite() {
    Sprite s("YardEndStop");
    const float w = 1.9f, postX = 0.7f, boardY = 0.95f, boardH = 0.42f;
    // Posts 1.1 tall centred at 0.55 start at y 0, which keeps the pivot at ground level.
    for (float x : {-postX, postX})
        s.RoundedRect({x, 0.55f}, {0.18f, 1.1f}, 0.06f, p::GreyLight).Outline(p::OutlineWidth);
    s.RoundedRect({0, boardY}, {w, boardH}, 0.1f, p::Red).Outline(p::OutlineWidth);
    // White slanted stripes across the red board, kept inside its rim.
    const float top = boardY + boardH / 2 - 0.05f, bottom = boardY - boardH / 2 + 0.05f;
    // Stripes start at x -0.65, -0.23, 0.19 and 0.61. Each leans 0.3 to the right, so the last
    // ends at 0.91, inside the board's edge at 0.95; check this sum when changing the step or the
    // width.
    for (float x = -w / 2 + 0.3f; x < w / 2 - 0.2f; x += 0.42f)
        s.Polygon({{x, bottom}, {x + 0.16f, bottom}, {x + 0.3f, top}, {x + 0.14f, top}}, p::White);
    for (float x : {-postX, postX})
        s.Circle({x, boardY + boardH / 2 + 0.1f}, 0.09f, p::Yellow).Outline(p::OutlineWidth);
    return s;
}

}  // namespace

const Sprite& PickerBoard() {
    static const Sprite s = BoardSprite();
    return s;
}
const Sprite& Card() {
    static const Sprite s = CardSprite("YardCard", p::White, 0.06f);
    return s;
}
const Sprite& CardChosen() {
    static const Sprite s = CardSprite("YardCardChosen", p::Yellow, 0.09f);
    return s;
}
const Sprite& GarageButton() {
    static const Sprite s = GarageSprite();
    return s;
}
const Sprite& NormalModeButton() {
    static const Sprite s = NormalModeSprite();
    return s;
}
const Sprite& TakeOutModeButton() {
    static const Sprite s = TakeOutModeSprite();
    return s;
}
const Sprite& Star() {
    static const Sprite s = StarSprite("YardStar", true);
    return s;
}
const Sprite& StarSlot() {
    static const Sprite s = StarSprite("YardStarSlot", false);
    return s;
}
const Sprite& EndStop() {
    static const Sprite s = EndStopSprite();
    return s;
}

const Sprite& FleetPicture(std::string_view rigName) {
    // Built on first use and kept: UI images point at them for as long as the process runs.
    static std::map<std::string, Sprite, std::less<>> pictures;
    // std::less<> lets the map be searched with the string_view itself, without building a string
    // on every call.
    if (auto it = pictures.find(rigName); it != pictures.end()) return it->second;
    Sprite picture{std::string(rigName)};
    // A rig without poses is assembled with a null pose. An unknown name keeps the blank sprite,
    // which is cached too, so the rig is not looked up again.
    if (const ::art::Rig* rig = ::art::FindRig(rigName))
        picture = ::art::Assemble(*rig, rig->poses.empty() ? nullptr : &rig->poses.front());
    // Map nodes stay put when others are added, so references returned earlier remain valid as the
    // collection grows.
    return pictures.emplace(std::string(rigName), std::move(picture)).first->second;
}

}  // namespace app::yard::drawings
