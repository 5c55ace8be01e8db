// The level 8 material truck: an orange drop-side truck with bricks, sacks, planks and a
// window under a concrete floor slab.

#include "art/fleet/build/material_truck.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"
#include "art/fleet/build/tower_crane.h"

namespace art {
namespace detail::build {
namespace {

using namespace material_truck;

Sprite ChassisSprite() {
    Sprite s("MaterialTruckChassis");
    // Painted before the chassis and deck so that they cover its foot, which starts at y = 0.3.
    s.RoundedRect({0.93f, 1.0f}, {0.16f, 1.4f}, 0.06f, p::OrangeDark).Outline(kLine);  // headboard
    Chassis(s, -2.6f, 2.5f, 0.24f, {kWheelX[0], kWheelX[1]}, kOrangePaint);
    // The top edge is at 0.43, just above kDeckTop (0.42) where the load pieces stand, so they
    // meet the deck without a gap.
    s.RoundedRect({-0.85f, 0.33f}, {3.6f, 0.2f}, 0.06f, p::GreyDark).Outline(kLine);  // deck
    return s;
}

// A sprite of its own because it must be drawn over the load: its part has order 6 against 1 to 5
// for the pieces. It spans y from 0.42 to 0.82 and so hides the bottom 0.4 of whatever stands on
// the deck.
Sprite BoardsSprite() {
    Sprite s("MaterialTruckBoards");
    s.RoundedRect({-0.85f, 0.62f}, {3.62f, 0.4f}, 0.08f, p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    for (float x : {-2.1f, -0.85f, 0.4f}) s.Stroke({{x, 0.47f}, {x, 0.77f}}, 0.05f, p::OrangeDark);
    Bolts(s, {{-2.55f, 0.62f}, {0.85f, 0.62f}}, 0.05f, p::GreyLight);
    return s;
}

Sprite BricksSprite() {
    Sprite s("MaterialTruckBricks");
    s.RoundedRect({0, 0.07f}, {0.82f, 0.14f}, 0.03f, p::Earth).Outline(kLine * 0.8f);  // pallet
    const float w = 0.26f, h = 0.15f;
    for (int row = 0; row < 6; ++row) {
        // Courses start on top of the pallet at 0.14, and six of 0.15 bring the stack to 1.04, the
        // kLoadHeight from which the slab's position is worked out.
        float y = 0.14f + h * (static_cast<float>(row) + 0.5f);
        float shift = row % 2 == 0 ? 0 : w / 2;
        // Starting at -1 supplies the half brick at the left of the shifted courses. There i = -1
        // covers -0.52 to -0.26 and is cut to -0.39 to -0.26, while i = 2 is cut to 0.26 to 0.39
        // on the right.
        for (int i = -1; i <= 2; ++i) {
            float x = -0.39f + shift + w * static_cast<float>(i);
            float left = std::max(x, -0.39f), right = std::min(x + w, 0.39f);
            // In unshifted courses i = -1 ends right at the left edge and has no width left, so it
            // is dropped here and three whole bricks remain.
            if (right - left < 0.05f) continue;
            s.RoundedRect({(left + right) / 2, y}, {right - left - 0.02f, h - 0.02f}, 0.03f, p::Red)
                .Gradient(Shade(p::Red, 0.15f), p::RedDark)
                .Outline(kLine * 0.5f);
        }
    }
    return s;
}

Sprite SacksSprite() {
    Sprite s("MaterialTruckSacks");
    // The band and the badge are placed and sized from the sack's own width and height, so sacks
    // of different sizes keep the same look.
    auto sack = [&](Vector2 c, float w, float h) {
        s.RoundedRect(c, {w, h}, 0.12f, p::Cream).Gradient(p::Cream, p::EarthLight).Outline(kLine);
        s.RoundedRect(c + Vector2{0, h * 0.15f}, {w * 0.8f, 0.07f}, 0.03f, p::Orange);
        s.Circle(c + Vector2{0, -h * 0.12f}, h * 0.16f, p::Grey);
    };
    // Drawn from the bottom up, since each higher sack overlaps the ones below: the third starts
    // at 0.38 while the lower pair reaches 0.4.
    sack({-0.2f, 0.2f}, 0.42f, 0.4f);
    sack({0.2f, 0.2f}, 0.42f, 0.4f);
    sack({0.0f, 0.58f}, 0.46f, 0.4f);
    sack({0.02f, 0.93f}, 0.4f, 0.36f);
    return s;
}

Sprite PlanksSprite() {
    Sprite s("MaterialTruckPlanks");
    for (int i = 0; i < 7; ++i) {
        // Planks are 0.14 thick at a pitch of 0.16, so 0.02 shows between them. Alternating dx
        // makes the ends uneven, and the dark spot below uses the same dx to stay on its plank.
        float y = 0.09f + 0.16f * static_cast<float>(i), dx = i % 2 == 0 ? -0.03f : 0.04f;
        s.RoundedRect({dx, y}, {0.86f, 0.14f}, 0.04f, p::EarthLight)
            .Gradient(Shade(p::EarthLight, 0.2f), p::Earth)
            .Outline(kLine * 0.6f);
        s.Circle({dx + 0.38f, y}, 0.03f, p::EarthDark);
    }
    s.RoundedRect({0, 0.56f}, {0.08f, 1.1f}, 0.03f, p::Blue).Outline(kLine * 0.6f);  // strap
    return s;
}

Sprite WindowSprite() {
    Sprite s("MaterialTruckWindow");
    s.RoundedRect({0, 0.05f}, {0.7f, 0.1f}, 0.03f, p::GreyDark).Outline(kLine * 0.8f);  // stand
    s.RoundedRect({0, 0.62f}, {0.62f, 0.98f}, 0.06f, p::White).Outline(kLine);
    // Four panes inside the white frame. Centres at 0.14 with a width of 0.22 leave a 0.06 bar
    // upright in the middle, and the rows leave 0.08 between them. The glare drawn afterwards
    // falls in the lower left pane.
    for (float x : {-0.14f, 0.14f})
        for (float y : {0.4f, 0.84f})
            s.RoundedRect({x, y}, {0.22f, 0.36f}, 0.03f, p::Glass)
                .Gradient(p::White, p::Glass)
                .Outline(kLine * 0.5f);
    Glare(s, {-0.2f, 0.3f}, {-0.1f, 0.5f}, 0.04f);
    return s;
}

Sprite SlabSprite() {
    Sprite s("MaterialTruckSlab");
    // The bearers are 0.2 tall and centred 0.09 below the slab's underside, so their tops reach
    // 0.01 into it. Drawing the slab last hides that overlap.
    const float under = -tower_crane::kSlabHeight / 2 - 0.09f;
    for (float x : {-0.8f, 0.8f})  // timber bearers it rests on
        s.RoundedRect({x, under}, {0.3f, 0.2f}, 0.04f, p::Earth).Outline(kLine * 0.8f);
    // Centred on the origin, so the slab's middle is the part's position (kSlabY) and its upper
    // face is at kSlabHeight / 2, where the TopPieceTop anchor is set.
    FloorSlab(s, {0, 0});
    return s;
}

}  // namespace

// Sprites are found by name, not by their place in this list; what is drawn in front is decided by
// the order number in each Part.
void AddMaterialTruck(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(BoardsSprite());
    out.push_back(Cabin("MaterialTruckCabin", kOrangePaint, p::Blue));
    out.push_back(BricksSprite());
    out.push_back(SacksSprite());
    out.push_back(PlanksSprite());
    out.push_back(WindowSprite());
    out.push_back(SlabSprite());
}

void AddMaterialTruckRigs(std::vector<Rig>& out) {
    // The poses follow the unloading order: the top piece goes first, then Item0. Even "empty"
    // keeps the drop-side, cabin and wheels. TopPieceTop is given relative to the TopPiece part,
    // while TapArea is in root units.
    out.push_back({"MaterialTruck",
                   PartsOf(material_truck::Parts),
                   {{"loaded", {}},
                    {"top picked", Hidden({"TopPiece"})},
                    {"one piece off", Hidden({"TopPiece", "Item0"})},
                    {"empty", Hidden({"TopPiece", "Item0", "Item1", "Item2", "Item3"})}},
                   {{"TopPiece", "TopPiece", {0, 0}},
                    {"TopPieceTop", "TopPiece", {0, tower_crane::kSlabHeight / 2}},
                    {"TapArea", "", TapArea.center()}}});
}

}  // namespace detail::build

// These eight names must match the strings in the sprite functions and in Parts.
BUILD_FLEET_SPRITE(MaterialTruckChassis)
BUILD_FLEET_SPRITE(MaterialTruckBoards)
BUILD_FLEET_SPRITE(MaterialTruckCabin)
BUILD_FLEET_SPRITE(MaterialTruckBricks)
BUILD_FLEET_SPRITE(MaterialTruckSacks)
BUILD_FLEET_SPRITE(MaterialTruckPlanks)
BUILD_FLEET_SPRITE(MaterialTruckWindow)
BUILD_FLEET_SPRITE(MaterialTruckSlab)

}  // namespace art
