// The dig-filling truck: purple cab, yellow body; and the hole it fills.

#include "art/fleet/earth/stones_truck.h"

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace stones_truck;

// Both tints derive from p::Purple, so a change to that colour carries over to the frame, the cab
// and its step.
const Color kPurpleLight = Shade(p::Purple, 0.3f), kPurpleDark = Shade(p::Purple, -0.25f);

// A single rigid frame from x -2.5 to 2.5, with its arches centred on the wheel offsets.
Sprite ChassisSprite() {
    Sprite s("StonesTruckChassis");
    TruckFrame{-2.5f,
               2.5f,
               0.22f,
               RearWheel.offset.y,
               {{RearWheel.offset.x, 0.72f}, {FrontWheel.offset.x, 0.72f}},
               p::Purple,
               kPurpleLight,
               kPurpleDark}
        .Draw(s);
    return s;
}

Sprite CabinSprite() {
    Sprite s("StonesTruckCabin");
    Cab{{-0.75f, -0.92f}, {0.75f, 0.92f}, 0.34f, p::Purple, kPurpleLight}.Draw(s);
    s.RoundedRect({-0.35f, -0.7f}, {0.3f, 0.12f}, 0.05f, kPurpleDark);  // step
    return s;
}

// The origin is the back end of the floor, near the hinge pin. The outline, guard and rim follow L
// and H, but the ribs stand at fixed x positions and need moving by hand if BodyLength changes.
Sprite BodySprite() {
    Sprite s("StonesTruckBody");
    const float L = BodyLength, H = BodyHeight;
    s.RoundedPolygon({{0, 0}, {L, 0}, {L + 0.12f, H}, {-0.15f, H}}, 0.12f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {0.75f, 1.5f, 2.25f})
        s.RoundedRect({x, H * 0.48f}, {0.16f, H - 0.3f}, 0.08f, Shade(p::Yellow, -0.1f));
    // Guard over the cab and the top rim.
    s.RoundedPolygon({{L - 0.1f, H - 0.2f},
                      {L + 0.55f, H - 0.05f},
                      {L + 0.55f, H + 0.1f},
                      {L - 0.1f, H + 0.1f}},
                     0.05f, p::YellowDark)
        .Outline(kLine);
    // Drawn after the guard so that the rim covers the place where the guard meets the body. It
    // overhangs the floor's length by 0.2 at both ends.
    s.RoundedRect({L * 0.5f, H - 0.02f}, {L + 0.4f, 0.2f}, 0.09f, p::YellowDark).Outline(kLine);
    Glare(s, {0.35f, H - 0.35f}, {0.6f, H - 0.35f}, 0.08f);
    Pin(s, {0.1f, 0.06f}, 0.12f);
    return s;
}

Sprite PourSprite() {
    // A stream of stones and dust falling from the lip; drawn leaning so that it falls
    // straight down when the body stands at TippedAngle.
    Sprite down;
    down.RoundedPolygon({{-0.22f, 0.05f}, {0.22f, 0.05f}, {0.4f, -1.5f}, {-0.4f, -1.5f}}, 0.15f,
                        Shade(p::EarthLight, 0.2f));
    // The stones spread wider as they fall, like the stream behind them: the factor on x grows
    // from 0.25 for the first to 0.55 for the last, while y goes from -0.1 to -1.46, just above
    // the stream's foot at -1.5.
    for (int i = 0; i < 9; ++i) {
        float y = -0.1f - 0.17f * static_cast<float>(i);
        float x = (Hash(i, 90) - 0.5f) * (0.25f + 0.3f * static_cast<float>(i) / 8.f);
        Stone(down, {x, y}, 0.09f + 0.04f * Hash(i, 91), 100 + i, i % 3 ? p::Grey : p::GreyLight);
    }
    // The dust cloud comes last, so it hides the stream's straight lower edge and the lowest
    // stones.
    Blob{{{{-0.35f, -1.5f}, 0.25f}, {{0.05f, -1.55f}, 0.3f}, {{0.4f, -1.48f}, 0.22f}}}.Draw(
        down, Shade(p::EarthLight, 0.35f), kLine * 0.7f);
    Sprite s("StonesTruckPour");
    // This turn cancels the body's own. It has to use the same constant as the "pouring" pose, or
    // the stream would slant by the difference.
    s.Append(down, {}, -TippedAngle);
    return s;
}

// The pit is the lower half of a unit circle stretched to w and d: 180 degrees gives the left edge
// (-1.25, 0), 270 the bottom (0, -d) and 360 the right edge (1.25, 0). Closing the polygon makes
// the flat mouth at y 0.
Sprite DigBackSprite(const char* name, bool grass) {
    Sprite s(name);
    const float w = 1.25f, d = DigDepth;
    std::vector<Vector2> bowl{{-w, 0}};
    for (Vector2 q : ArcPoints({0, 0}, 1, 180, 360, 20)) bowl.push_back({q.x * w, q.y * d});
    s.Polygon(bowl, Shade(p::EarthDark, -0.2f))
        .Gradient(Shade(p::EarthDark, -0.1f), Shade(p::EarthDark, -0.45f))
        .Outline(kLine);
    s.Stroke({{-w * 0.7f, -d * 0.35f}, {w * 0.65f, -d * 0.4f}}, 0.05f, Shade(p::EarthDark, -0.35f));
    // Pebbles lie at x -0.6, -0.2, 0.2 and 0.6, at least 0.55 d deep. The outer ones stay inside
    // because the bowl is still about 0.88 d deep at x 0.6.
    for (int i = 0; i < 4; ++i)  // pebbles in the pit
        s.Ellipse({-0.6f + 0.4f * static_cast<float>(i), -d * (0.55f + 0.2f * Hash(i, 93))},
                  {0.08f, 0.05f}, p::Earth);
    if (grass)  // the lawn's edge on both sides of the mouth
        for (float side : {-1.f, 1.f})
            s.Stroke({{side * w, 0.02f}, {side * (w + 0.7f), 0.02f}}, 0.08f, p::GrassDark);
    return s;
}

Sprite DigFrontSprite(const char* name, bool grass) {
    // The soil thrown up beside the mouth of the hole.
    Sprite s(name);
    // The banks reach from 1.05 to 1.85 on either side, so they overlap the pit's edge at 1.25 by
    // 0.2 and hide the seam when drawn in front of it. Their last value differs so that the two
    // sides are not given the same heap.
    for (float side : {-1.f, 1.f}) {
        Heap bank{side < 0 ? -1.85f : 1.05f, side < 0 ? -1.05f : 1.85f, 0, 0.4f, side < 0 ? 1 : 2};
        MudHeap(s, bank);
        // Two tufts per bank, rooted at y 0.1 within the soil, with tips at 0.42, a little above
        // the bank's 0.4.
        if (grass)
            for (float x : {0.15f, 0.45f})
                s.Polygon({{bank.x0 + x, 0.1f},
                           {bank.x0 + x + 0.08f, 0.42f},
                           {bank.x0 + x + 0.16f, 0.1f}},
                          p::Grass)
                    .Outline(kLine * 0.6f);
    }
    return s;
}

// Slightly narrower than the pit (1.2 against 1.25 to each side) and 0.7 taller than it is deep,
// so with its foot on the pit's bottom the full heap rises above the mouth. The foot is at y 0, so
// scaling y makes it grow upwards.
Sprite GroundHeapSprite() {
    Sprite s("StonesTruckGroundHeap");
    StoneHeap(s, {-1.2f, 1.2f, 0, DigDepth + 0.7f, 12}, 0.12f);
    return s;
}

}  // namespace

// The rigs and the getters below find these sprites by name, so a renamed sprite must be renamed
// there as well. The hole is added both plain and with grass, under separate names.
void AddStonesTruckSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    out.push_back(BodySprite());
    out.push_back(
        LoadSprite("StonesTruckLoad", Load::Stones, BodyLength * 0.5f - 0.1f, 0.85f, 0.55f, 21));
    out.push_back(PourSprite());
    out.push_back(ExhaustSprite("StonesTruckExhaust", 0.85f));
    out.push_back(BeaconSprite("StonesTruckBeacon", p::Orange));
    out.push_back(DigBackSprite("StonesTruckDigBack", false));
    out.push_back(DigFrontSprite("StonesTruckDigFront", false));
    out.push_back(DigBackSprite("StonesTruckDigBackGrass", true));
    out.push_back(DigFrontSprite("StonesTruckDigFrontGrass", true));
    out.push_back(GroundHeapSprite());
}

// `Pour` is visible unless a pose hides it, so "loaded" and "empty" scale it to 0 while "pouring"
// simply leaves it out. PourPoint belongs to `Container` and therefore swings with the tipping
// body.
Rig StonesTruckRig() {
    const Vector2 none{0, 0};
    return {"StonesTruck",
            PartList(Parts),
            {{"loaded", {{"Pour", 0, {}, none}}},
             {"pouring", {{"Container", TippedAngle}, {"TruckStone", 0, {}, {1, 0.5f}}}},
             {"empty", {{"Pour", 0, {}, none}, {"TruckStone", 0, {}, {1, 0}}}}},
            {{"PourPoint", "Container", {-0.1f, 1.0f}}}};
}

// The heap fills the hole by y scale: 0 when dug, 0.5 while filling, full size when filled, where
// both hole sprites are scaled away. "garden" is the dug state with the grass sprites swapped in;
// it spells out the scale {1, 1} only because the sprite name comes after it in the entry.
Rig StonesTruckDigRig() {
    const Vector2 faded{0, 0};
    return {
        "StonesTruckDig",
        PartList(DigParts),
        {{"dug", {{"StonesOnGround", 0, {}, {1, 0}}}},
         {"filling", {{"StonesOnGround", 0, {}, {1, 0.5f}}}},
         {"filled", {{"StonesOnGround"}, {"Digback", 0, {}, faded}, {"DigFront", 0, {}, faded}}},
         {"garden",
          {{"StonesOnGround", 0, {}, {1, 0}},
           {"Digback", 0, {}, {1, 1}, "StonesTruckDigBackGrass"},
           {"DigFront", 0, {}, {1, 1}, "StonesTruckDigFrontGrass"}}}},
        {{"Mouth", "", {0, -1.2f}}}};
}

}  // namespace detail

const engine::Sprite& StonesTruckChassis() {
    return Get("StonesTruckChassis");
}
const engine::Sprite& StonesTruckCabin() {
    return Get("StonesTruckCabin");
}
const engine::Sprite& StonesTruckBody() {
    return Get("StonesTruckBody");
}
const engine::Sprite& StonesTruckLoad() {
    return Get("StonesTruckLoad");
}
const engine::Sprite& StonesTruckPour() {
    return Get("StonesTruckPour");
}
const engine::Sprite& StonesTruckDigBack() {
    return Get("StonesTruckDigBack");
}
const engine::Sprite& StonesTruckDigFront() {
    return Get("StonesTruckDigFront");
}
const engine::Sprite& StonesTruckDigBackGrass() {
    return Get("StonesTruckDigBackGrass");
}
const engine::Sprite& StonesTruckDigFrontGrass() {
    return Get("StonesTruckDigFrontGrass");
}
const engine::Sprite& StonesTruckGroundHeap() {
    return Get("StonesTruckGroundHeap");
}

}  // namespace art
