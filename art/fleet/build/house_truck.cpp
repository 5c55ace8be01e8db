// The house truck: a purple flatbed with a little piece of every house step on it.

#include "art/fleet/build/house_truck.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace house_truck;

// Each load piece stands on its slot: x across -0.3..0.3, y from 0 up to about kRow.
constexpr float kHalf = 0.3f, kTall = kRow - 0.04f;

Sprite ChassisSprite() {
    Sprite s("HouseTruckChassis");
    // The headboard goes in first so that the chassis and deck are painted over its foot. Its left
    // edge at 0.85 clears the last slot's pieces, which reach about 0.45 + 0.3 = 0.75.
    s.RoundedRect({0.93f, 1.05f}, {0.16f, 1.5f}, 0.06f, kPurplePaint.dark).Outline(kLine);
    Chassis(s, -2.75f, 2.55f, 0.24f, {kWheelX[0], kWheelX[1], kWheelX[2]}, kPurplePaint);
    WoodenDeck(s, -2.8f, 0.95f, 0.7f);
    return s;
}

Sprite BaseSprite() {
    Sprite s("HouseTruckBase");
    // Only 0.32 tall, well short of kTall. That is fine for this piece because it lies in the top
    // row and nothing rests on it.
    s.RoundedRect({0, 0.16f}, {2 * kHalf, 0.32f}, 0.06f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);
    s.Circle({-0.12f, 0.18f}, 0.03f, p::GreyDark);
    s.Circle({0.1f, 0.12f}, 0.03f, p::GreyDark);
    return s;
}

Sprite BricksSprite() {
    Sprite s("HouseTruckBricks");
    // Three courses of 0.18 fill kTall (0.54) exactly; the 0.03 taken off each brick's height
    // below leaves the joints.
    const float h = kTall / 3;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 2; ++i) {
            // The middle course moves 0.08 left to break the joints, and the constant 0.04 centres
            // the stagger. Brick centres are -0.11 and 0.19 in the outer courses, -0.19 and 0.11
            // in the middle one, so the stack reaches 0.33 to either side, inside half of kSlot
            // (0.35).
            float shift = row % 2 == 0 ? 0 : 0.08f;
            Vector2 c{-0.15f + 0.3f * static_cast<float>(i) - shift + 0.04f,
                      h * (static_cast<float>(row) + 0.5f)};
            s.RoundedRect(c, {0.28f, h - 0.03f}, 0.03f, p::Red)
                .Gradient(Shade(p::Red, 0.15f), p::RedDark)
                .Outline(kLine * 0.5f);
        }
    return s;
}

// Draws both the front and the back frame, which differ only in sprite name and paint.
Sprite FrameSprite(const char* name, Paint paint) {
    Sprite s(name);
    auto beam = [&](Vector2 a, Vector2 b) {
        s.Stroke({a, b}, 0.08f, paint.main).Outline(kLine * 0.6f);
    };
    // The diagonals come first so that the posts and rails drawn afterwards cover their ends. The
    // rails sit 0.04 inside the piece's height, half the beam's 0.08 width, so their edges land on
    // 0 and kTall.
    beam({-0.24f, 0.05f}, {0.24f, kTall - 0.05f});
    beam({-0.24f, kTall - 0.05f}, {0.24f, 0.05f});
    beam({-0.25f, 0.04f}, {-0.25f, kTall - 0.04f});
    beam({0.25f, 0.04f}, {0.25f, kTall - 0.04f});
    beam({-0.25f, kTall - 0.04f}, {0.25f, kTall - 0.04f});
    beam({-0.25f, 0.04f}, {0.25f, 0.04f});
    return s;
}

Sprite WallSprite() {
    Sprite s("HouseTruckWall");
    s.RoundedRect({0, kTall / 2}, {2 * kHalf, kTall}, 0.05f, p::Cream)
        .Gradient(p::Cream, p::EarthLight)
        .Outline(kLine);
    // The seams divide the 0.54 wall into thirds. The window is drawn after them and hides part of
    // the upper one.
    for (float y : {0.18f, 0.36f}) s.Stroke({{-0.24f, y}, {0.24f, y}}, 0.025f, p::EarthLight);
    s.RoundedRect({0.08f, 0.3f}, {0.18f, 0.2f}, 0.03f, p::Glass).Outline(kLine * 0.5f);
    return s;
}

Sprite TopSprite() {
    Sprite s("HouseTruckTop");
    // The two beams stack to 0.34 + 0.1 = 0.44, which is what kUnder[0] = 0.45 allows for. The
    // base lies on this piece, so a change in height here needs the same change in the header.
    s.RoundedRect({0, 0.12f}, {2 * kHalf + 0.04f, 0.22f}, 0.05f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    s.RoundedRect({0, 0.34f}, {2 * kHalf - 0.1f, 0.2f}, 0.05f, p::Blue)
        .Gradient(p::BlueLight, p::BlueDark)
        .Outline(kLine);
    return s;
}

Sprite WoodPanelsSprite() {
    Sprite s("HouseTruckWoodPanels");
    // Centres run from -0.2 to 0.205 in steps of 0.135, leaving 0.015 between planks 0.12 wide.
    // They stand the full kTall, matching kUnder[1].
    for (int i = 0; i < 4; ++i)
        s.RoundedRect({-0.2f + 0.135f * static_cast<float>(i), kTall / 2}, {0.12f, kTall}, 0.04f,
                      p::EarthLight)
            .Gradient(Shade(p::EarthLight, 0.2f), p::Earth)
            .Outline(kLine * 0.5f);
    return s;
}

Sprite HutSprite() {
    Sprite s("HouseTruckHut");
    // The peak reaches kTall, the 0.54 in kUnder[2], so the front frame above stands on the point
    // of the roof.
    s.RoundedPolygon({{-kHalf - 0.02f, 0.04f}, {kHalf + 0.02f, 0.04f}, {0, kTall}}, 0.05f, p::Red)
        .Gradient(Shade(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    s.Stroke({{-0.15f, 0.2f}, {0.15f, 0.2f}}, 0.03f, p::RedDark);
    return s;
}

Sprite HutWoodsSprite() {
    Sprite s("HouseTruckHutWoods");
    for (int i = 0; i < 3; ++i) {
        // Timbers 0.13 thick at 0.08, 0.23 and 0.38 end at 0.445, just under kUnder[3] = 0.46.
        // Only the middle one is nudged sideways.
        float y = 0.08f + 0.15f * static_cast<float>(i);
        s.RoundedRect({0.02f * static_cast<float>(i % 2), y}, {2 * kHalf, 0.13f}, 0.05f, p::Earth)
            .Gradient(p::EarthLight, p::EarthDark)
            .Outline(kLine * 0.5f);
        s.Circle({kHalf - 0.06f, y}, 0.03f, p::EarthDark);
    }
    return s;
}

Sprite WindowsSprite() {
    Sprite s("HouseTruckWindows");
    for (float x : {-0.15f, 0.15f}) {
        // The glass is 0.08 narrower and 0.1 lower than this frame, so a white border shows all
        // round it.
        s.RoundedRect({x, kTall / 2}, {0.26f, kTall - 0.04f}, 0.04f, p::White)
            .Outline(kLine * 0.7f);
        s.RoundedRect({x, kTall / 2}, {0.18f, kTall - 0.14f}, 0.03f, p::Glass)
            .Gradient(p::White, p::Glass);
    }
    return s;
}

}  // namespace

// After chassis and cabin, the pieces follow the order of TruckItems0 to TruckItems9, though it is
// the sprite name in each Part that ties a piece to its slot. The shared Wheel sprite is not added
// here.
void AddHouseTruck(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(Cabin("HouseTruckCabin", kPurplePaint, p::Yellow));
    out.push_back(BaseSprite());
    out.push_back(BricksSprite());
    out.push_back(FrameSprite("HouseTruckFrontFrame", kYellowPaint));
    out.push_back(FrameSprite("HouseTruckBackFrame", kOrangePaint));
    out.push_back(WallSprite());
    out.push_back(TopSprite());
    out.push_back(WoodPanelsSprite());
    out.push_back(HutSprite());
    out.push_back(HutWoodsSprite());
    out.push_back(WindowsSprite());
}

void AddHouseTruckRigs(std::vector<Rig>& out) {
    // Hiding follows the item index, so the top row empties first. After four steps only the wall
    // is left up there; after seven, the hut, its timber and the windows remain below. Both
    // anchors have an empty parent name, as their positions are in root units.
    out.push_back(
        {"HouseTruck",
         PartsOf(house_truck::Parts),
         {{"loaded", {}},
          {"four steps done", Hidden({"TruckItems0", "TruckItems1", "TruckItems2", "TruckItems3"})},
          {"seven steps done", Hidden({"TruckItems0", "TruckItems1", "TruckItems2", "TruckItems3",
                                       "TruckItems4", "TruckItems5", "TruckItems6"})}},
         {{"StartPos", "", kStartPos}, {"TapArea", "", TapArea.center()}}});
}

}  // namespace detail::build

// One line for each of the twelve sprites pushed above, under the same names the header declares.
BUILD_FLEET_SPRITE(HouseTruckChassis)
BUILD_FLEET_SPRITE(HouseTruckCabin)
BUILD_FLEET_SPRITE(HouseTruckBase)
BUILD_FLEET_SPRITE(HouseTruckBricks)
BUILD_FLEET_SPRITE(HouseTruckFrontFrame)
BUILD_FLEET_SPRITE(HouseTruckBackFrame)
BUILD_FLEET_SPRITE(HouseTruckWall)
BUILD_FLEET_SPRITE(HouseTruckTop)
BUILD_FLEET_SPRITE(HouseTruckWoodPanels)
BUILD_FLEET_SPRITE(HouseTruckHut)
BUILD_FLEET_SPRITE(HouseTruckHutWoods)
BUILD_FLEET_SPRITE(HouseTruckWindows)

}  // namespace art
