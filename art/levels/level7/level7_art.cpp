/*
 * Builds the vector pictures of the cement yard: gravel heaps, wet cement, props, a water tower
 * and two round buttons. AddLevel7Art calls the builders in turn and appends their named sprites
 * to the caller's list. Heaps come from shared helpers fed with an extent and a seed, while the
 * props are stacked from plain shapes, back to front. Two sizes are bound to other places: the wet
 * cement follows the dig depth of the stones truck, and the tower follows its height constant in
 * the header.
 */
#include "art/levels/level7/level7_art.h"

#include "art/builders.h"
#include "art/fleet/earth/kit.h"
#include "art/fleet/earth/stones_truck.h"
#include "art/levels/level5/level5_art.h"

namespace art::detail {
namespace {

using namespace earth;

// One grey serves the heap in the hole, the barrow's load, the block on the sign and the pour
// button, so a change here keeps them all looking like the same cement.
const Color kCement = Color::Hex(0xb7bec5);
const Color kCementLight = Color::Hex(0xdde2e6);
const Color kCementDark = Color::Hex(0x8d959d);
const Color kPaper = Color::Hex(0xe9d3a6);
const Color kPaperDark = Color::Hex(0xc8ab78);
const Color kWood = Color::Hex(0xc98a4b);

// `half` is half the width: 1.7 gives the pile its 3.4, centred on the pivot with its base at 0.
Sprite GravelSprite(const char* name, float half, float height, int seed) {
    Sprite s(name);
    GravelHeap(s, {-half, half, 0, height, seed});
    return s;
}

// Wet cement heaped in the hole: smooth and grey, with a shine and a few ripples.
Sprite GroundCementSprite() {
    Sprite s(level7::GroundCement);
    // Taken from the truck's DigDepth, so a deeper hole gets a taller heap without an edit here.
    const float h = stones_truck::DigDepth + 0.7f;
    Heap heap{-1.2f, 1.2f, 0, h, 14};
    std::vector<Vector2> top = heap.Top();
    s.RoundedPolygon(top, 0.08f, kCement).Gradient(kCementLight, kCementDark).Outline(kLine);
    const size_t n = top.size();
    for (float drop : {0.2f, 0.45f}) {
        std::vector<Vector2> ripple;
        // Each ripple copies the middle half of the heap's own outline and lowers it by a share of
        // the height, so it follows the bumps above. A quarter of the points is dropped at each
        // end to keep the line off the sloping sides: of 20 points, 5 to 14 are used.
        for (size_t i = n / 4; i < n - n / 4; ++i)
            ripple.push_back({top[i].x, top[i].y - drop * h});
        s.Stroke(ripple, 0.05f, Shade(kCementLight, 0.1f));
    }
    s.Ellipse({-0.35f, h * 0.82f}, {0.35f, 0.08f}, p::Shine);
    return s;
}

// `c` is the bag's middle. Bags are 0.95 by 0.42 and the stack sets them 1.0 by 0.4 apart, so
// neighbours keep a small gap while each row overlaps the one below by 0.02.
void Bag(Sprite& s, Vector2 c) {
    s.RoundedRect(c, {0.95f, 0.42f}, 0.14f, kPaper)
        .Gradient(Shade(kPaper, 0.1f), kPaperDark)
        .Outline(kLine);
    s.RoundedRect(c + Vector2{0, 0.02f}, {0.4f, 0.18f}, 0.05f, p::Blue);
}

Sprite BagStackSprite() {
    Sprite s(level7::BagStack);
    s.RoundedRect({0, 0.1f}, {2.2f, 0.2f}, 0.04f, kWood).Outline(kLine);
    // The rows hold 2, 2 and 1 bags. The first row's middle at 0.41 puts its underside at 0.2,
    // right on the pallet, and the single top bag moves by 0.5 to x = 0, over the joint.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 2 - (row == 2 ? 1 : 0); ++i)
            Bag(s, {-0.5f + 1.0f * static_cast<float>(i) + (row == 2 ? 0.5f : 0),
                    0.41f + 0.4f * static_cast<float>(row)});
    return s;
}

Sprite BarrelSprite() {
    Sprite s(level7::Barrel);
    s.RoundedRect({0, 0.7f}, {1.0f, 1.4f}, 0.2f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    // The hoops are 0.04 wider than the barrel, so they stand out 0.02 at either side. The shine
    // is drawn last to run across them.
    for (float y : {0.35f, 1.05f}) s.RoundedRect({0, y}, {1.04f, 0.1f}, 0.04f, p::BlueDark);
    s.Ellipse({0, 1.38f}, {0.45f, 0.1f}, p::Glass).Outline(kLine * 0.7f);
    s.RoundedRect({-0.25f, 0.75f}, {0.12f, 0.7f}, 0.05f, p::Shine);
    return s;
}

Sprite WheelbarrowSprite() {
    Sprite s(level7::Wheelbarrow);
    s.Stroke({{-0.7f, 0.2f}, {-0.45f, 0.55f}}, 0.08f, p::GreyDark);  // leg
    s.Stroke({{-1.2f, 0.95f}, {0.7f, 0.6f}}, 0.1f, p::GreyDark);     // handles
    // The tray follows the leg and handles so that it hides where they pass behind it.
    s.RoundedPolygon({{-0.75f, 1.05f}, {0.8f, 1.05f}, {0.45f, 0.5f}, {-0.45f, 0.5f}}, 0.1f,
                     p::Green)
        .Gradient(Shade(p::Green, 0.2f), p::GreenDark)
        .Outline(kLine);
    s.Ellipse({0.02f, 1.04f}, {0.72f, 0.1f}, kCement).Outline(kLine * 0.7f);
    // Radius and height are both 0.28, which sets the wheel exactly on the ground.
    s.Circle({0.55f, 0.28f}, 0.28f, p::Tyre).Outline(kLine);
    s.Circle({0.55f, 0.28f}, 0.1f, p::Yellow);
    return s;
}

// A board on a post showing a trowel over a block: cement made here.
Sprite TrowelSprite() {
    Sprite s(level7::Trowel);
    s.RoundedRect({0, 0.75f}, {0.16f, 1.5f}, 0.06f, p::GreyDark).Outline(kLine);
    // The board spans 1.25 to 2.25 and covers the top of the post, which ends at 1.5.
    s.RoundedRect({0, 1.75f}, {1.4f, 1.0f}, 0.16f, p::Yellow).Outline(kLine);
    s.RoundedRect({0, 1.45f}, {0.9f, 0.25f}, 0.05f, kCement).Outline(kLine * 0.7f);
    s.RoundedPolygon({{-0.4f, 1.65f}, {0.3f, 1.65f}, {0.1f, 1.95f}}, 0.04f, p::GreyLight)
        .Outline(kLine * 0.7f);
    s.Stroke({{0.15f, 1.9f}, {0.35f, 2.1f}}, 0.08f, kWood);
    return s;
}

Sprite WaterTowerSprite() {
    Sprite s(level7::WaterTower);
    // Legs and lid scale with the height but the tank has a fixed size. At 3.4 the tank's top is
    // 0.6 * 3.4 + 1.2 = 3.24, just under the lid's lower side at 3.27. At a height of 4 these
    // would be 3.6 and 3.87, leaving a visible gap, so the tank must be resized along with the
    // constant.
    const float h = level7::WaterTowerHeight;
    for (float x : {-0.75f, 0.75f}) {
        s.RoundedRect({x, h * 0.3f}, {0.16f, h * 0.6f}, 0.06f, kWood).Outline(kLine);
        s.RoundedRect({x, 0.06f}, {0.4f, 0.12f}, 0.05f, Shade(kWood, -0.2f)).Outline(kLine);
    }
    s.Stroke({{-0.75f, 0.3f}, {0.75f, h * 0.55f}}, 0.08f, Shade(kWood, -0.15f));
    s.Stroke({{0.75f, 0.3f}, {-0.75f, h * 0.55f}}, 0.08f, Shade(kWood, -0.15f));
    s.RoundedRect({0, h * 0.6f + 0.55f}, {1.9f, 1.3f}, 0.25f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    for (float y : {h * 0.6f + 0.2f, h * 0.6f + 0.9f})
        s.RoundedRect({0, y}, {1.94f, 0.1f}, 0.04f, p::BlueDark);
    s.Circle({-0.4f, h * 0.6f + 0.55f}, 0.16f, p::BlueLight).Outline(kLine * 0.6f);  // a drop
    // The tip has no outline and comes after the circle, so it wipes out the circle's line where
    // the two join and they read as one drop.
    s.Polygon({{-0.52f, h * 0.6f + 0.6f}, {-0.28f, h * 0.6f + 0.6f}, {-0.4f, h * 0.6f + 0.85f}},
              p::BlueLight);
    s.RoundedRect({0, h - 0.06f}, {2.1f, 0.14f}, 0.05f, Shade(kWood, -0.2f)).Outline(kLine);
    return s;
}

Sprite BucketButtonSprite() {
    Sprite s = RoundButton(level7::BucketButton, p::Orange);
    BucketIcon(s, p::GreyLight);
    return s;
}

// The mixer's drum tipping wet cement down its chute.
Sprite PourButtonSprite() {
    Sprite s = RoundButton(level7::PourButton, p::Green);
    TipperIcon(s, p::Orange, kCement);
    return s;
}

}  // namespace

// Appends eleven sprites and leaves what `out` already holds. The three gravel heaps have a seed
// each, so the two lumps are not scaled copies of the pile.
void AddLevel7Art(std::vector<Sprite>& out) {
    out.push_back(GravelSprite(level7::GravelPile, 1.7f, 1.6f, 31));
    out.push_back(GravelSprite(level7::GravelLump0, 0.6f, 0.5f, 32));
    out.push_back(GravelSprite(level7::GravelLump1, 0.5f, 0.42f, 33));
    out.push_back(GroundCementSprite());
    out.push_back(BagStackSprite());
    out.push_back(BarrelSprite());
    out.push_back(WheelbarrowSprite());
    out.push_back(TrowelSprite());
    out.push_back(WaterTowerSprite());
    out.push_back(BucketButtonSprite());
    out.push_back(PourButtonSprite());
}

}  // namespace art::detail
