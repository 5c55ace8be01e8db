/*
 * Draws the sand yard of level 5, the plot it fills, the sand truck's load, stream and heap, and
 * two round buttons. SandMound is the common piece: the pile, the lumps, the sieve, the sign and
 * the heap in the hole each call it with their own width, height and seed. The truck's pieces take
 * measures from stones_truck, so they follow changes made there. BucketIcon and TipperIcon stand
 * outside the unnamed namespace because the header shares them; its declarations also let the
 * button builders call them before their definitions. AddLevel5Art appends the finished sprites to
 * the caller's list.
 */
#include "art/levels/level5/level5_art.h"

#include "art/builders.h"
#include "art/fleet/earth/kit.h"
#include "art/fleet/earth/stones_truck.h"

namespace art::detail {
namespace {

using namespace earth;

const Color kSand = Color::Hex(0xf2c46b);
const Color kSandLight = Color::Hex(0xffe29a);
const Color kSandDark = Color::Hex(0xd39a45);
const Color kWood = Color::Hex(0xc98a4b);
const Color kWoodDark = Color::Hex(0x9c6433);
const Color kBrick = Color::Hex(0xd9684a);
const Color kBrickDark = Color::Hex(0xb04e36);

// A pile of sand: a mound with ripples of wind and a few darker grains.
void SandMound(Sprite& s, float x0, float x1, float height, int seed) {
    // The mound stands on y 0 between x0 and x1. The ripples below are taken from this same Heap,
    // so they follow the line of the sand they lie on.
    Heap heap{x0, x1, 0, height, seed};
    SandHeap(s, heap);
    std::vector<Vector2> top = heap.Top();
    const size_t n = top.size();
    // Two ripples following the top line a little lower.
    for (float drop : {0.25f, 0.5f}) {
        std::vector<Vector2> ripple;
        // Leaves out a fifth of the points at each end, where the slope runs down to the ground:
        // with 20 points, 4 to 15 are used.
        for (size_t i = n / 5; i < n - n / 5; ++i) {
            Vector2 q = top[i];
            // Drops points that would come too near the ground. On a mound 0.55 high the first
            // ripple lies 0.1375 below the top line, so a top point at 0.25 would land at 0.1125
            // and is skipped.
            if (q.y - drop * height < 0.12f) continue;
            ripple.push_back({q.x, q.y - drop * height});
        }
        // Low mounds can lose many points to the test above; with fewer than three left there is
        // no ripple worth drawing.
        if (ripple.size() > 2) s.Stroke(ripple, 0.05f, Shade(kSandLight, 0.2f));
    }
}

Sprite SandPileSprite() {
    Sprite s(level5::SandPile);
    SandMound(s, -1.8f, 1.8f, 1.7f, 3);
    s.Ellipse({-0.45f, 1.15f}, {0.45f, 0.1f}, Shade(kSandLight, 0.35f));  // the sunlit top
    return s;
}

// Takes half the width, so 0.65 gives a lump 1.3 wide, centred on its pivot. The seed is passed on
// to the Heap, which is how the two lumps get shapes of their own.
Sprite SandLumpSprite(const char* name, float half, float height, int seed) {
    Sprite s(name);
    SandMound(s, -half, half, height, seed);
    return s;
}

// The quarry's dunes behind the yard: three soft sand hills with wind lines.
Sprite DunesSprite() {
    Sprite s(level5::Dunes);
    // Each row holds left foot, right foot, peak height and the hill's index, kept as a float to
    // fit the array. Neighbours overlap by 1.0 and 0.7, so no gap opens between them at ground
    // level.
    const float hills[][4] = {{-8, -1.5f, 3.6f, 0}, {-2.5f, 3.5f, 4.5f, 1}, {2.8f, 8, 3.2f, 2}};
    for (const auto& h : hills) {
        std::vector<Vector2> pts{{h[0], 0}};
        // The control points are fractions of the hill's width and height. The middle hill, from
        // -2.5 to 3.5, peaks at x 0.5 and 4.5 high; the far side uses 0.78 and 0.65 instead of
        // 0.75 and 0.7, which keeps the hills from being symmetrical.
        for (Vector2 q : Smooth({{h[0], 0},
                                 {h[0] + (h[1] - h[0]) * 0.25f, h[2] * 0.7f},
                                 {h[0] + (h[1] - h[0]) * 0.5f, h[2]},
                                 {h[0] + (h[1] - h[0]) * 0.78f, h[2] * 0.65f},
                                 {h[1], 0}},
                                6))
            pts.push_back(q);
        // The index shifts the shade by -0.1, 0 and 0.1 from left to right, which tells the
        // overlapping hills apart.
        Color base = Shade(kSand, 0.1f * (h[3] - 1));
        s.RoundedPolygon(pts, 0.1f, base).Gradient(Shade(base, 0.2f), kSandDark).Outline(kLine);
        for (int k = 0; k < 3; ++k) {
            // Wind lines lie at 25, 45 and 65 percent of the height. Their reach to each side
            // shrinks from 0.28 to 0.22 to 0.16 of the width, because the hill narrows upwards.
            // The hill's index goes into the Hash seed so that each hill shifts its lines
            // differently.
            const float y = h[2] * (0.25f + 0.2f * static_cast<float>(k));
            const float mid = (h[0] + h[1]) * 0.5f + (Hash(k, 60 + static_cast<int>(h[3])) - 0.5f);
            const float reach = (h[1] - h[0]) * (0.28f - 0.06f * static_cast<float>(k));
            s.Stroke({{mid - reach, y}, {mid, y + 0.12f}, {mid + reach, y - 0.05f}}, 0.06f,
                     Shade(kSandLight, 0.15f));
        }
    }
    return s;
}

// A sand screen on legs: a wooden frame with a mesh, sand heaped under it.
Sprite SieveSprite() {
    Sprite s(level5::Sieve);
    // The sand comes first so that the legs and the frame stand in front of it.
    SandMound(s, -1.0f, 0.9f, 0.55f, 8);
    for (float x : {-0.9f, 0.8f})
        s.RoundedRect({x, 0.8f}, {0.14f, 1.6f}, 0.06f, kWoodDark).Outline(kLine);
    s.RoundedPolygon({{-1.1f, 1.25f}, {1.05f, 1.75f}, {1.05f, 2.0f}, {-1.1f, 1.5f}}, 0.06f, kWood)
        .Outline(kLine);
    for (int i = 1; i < 8; ++i) {  // the mesh
        const float t = static_cast<float>(i) / 8.f;
        s.Stroke({{-1.0f + 1.95f * t, 1.33f + 0.5f * t}, {-1.0f + 1.95f * t, 1.55f + 0.5f * t}},
                 0.025f, kWoodDark);
    }
    return s;
}

// A bright toy pail full of sand with a spade stuck in it.
Sprite PailSprite() {
    Sprite s(level5::Pail);
    s.RoundedRect({0.55f, 0.55f}, {0.09f, 1.0f}, 0.04f, kWoodDark).Outline(kLine * 0.8f);
    s.RoundedPolygon({{0.4f, 0.95f}, {0.7f, 0.95f}, {0.66f, 1.3f}, {0.44f, 1.3f}}, 0.05f, p::Blue)
        .Outline(kLine * 0.8f);
    // Arc's angles are in degrees; 20 to 160 keeps the upper part of the circle, an arch over the
    // rim.
    s.Arc({0, 0.72f}, 0.42f, 20, 160, 0.05f, p::GreyDark);  // the handle
    s.RoundedPolygon({{-0.45f, 0.7f}, {0.45f, 0.7f}, {0.34f, 0}, {-0.34f, 0}}, 0.06f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    // Drawn after the pail's body and centred just above its rim at 0.7, so the sand covers the
    // straight upper edge and the pail looks full.
    s.Ellipse({0, 0.72f}, {0.44f, 0.12f}, kSand).Outline(kLine * 0.8f);
    s.RoundedRect({0, 0.35f}, {0.7f, 0.1f}, 0.05f, p::Yellow);
    return s;
}

// A yellow board on a post showing a heap of sand.
Sprite SignSprite() {
    Sprite s(level5::Sign);
    s.RoundedRect({0, 0.75f}, {0.16f, 1.5f}, 0.06f, p::GreyDark).Outline(kLine);
    s.RoundedRect({0, 1.75f}, {1.4f, 1.0f}, 0.16f, p::Yellow).Outline(kLine);
    // SandMound builds from y 0, so the heap is made in a sprite of its own and then lifted to
    // 1.42. There it fills 1.42 to about 1.92, within the board's 1.25 to 2.25.
    Sprite heap;
    SandMound(heap, -0.5f, 0.5f, 0.5f, 4);
    s.Append(heap, {0, 1.42f});
    s.Circle({0.38f, 2.02f}, 0.13f, p::Orange).Outline(kLine * 0.7f);  // the sun over it
    return s;
}

// Brick walls half built, with a scaffold and a plank.
Sprite HouseFrameSprite() {
    Sprite s(level5::HouseFrame);
    s.RoundedRect({0, 1.2f}, {5.0f, 2.4f}, 0.1f, kBrick)
        .Gradient(Shade(kBrick, 0.15f), kBrickDark)
        .Outline(kLine);
    // Six courses of 0.4 make up the wall's height of 2.4.
    for (int row = 0; row < 6; ++row) {  // the courses
        const float y = 0.4f * static_cast<float>(row);
        s.Stroke({{-2.45f, y}, {2.45f, y}}, 0.035f, kBrickDark);
        // Joints are 0.7 apart, and odd rows start 0.35 earlier, half a brick, to give the usual
        // bond. Even rows run from -1.8 to 2.4 and odd rows from -2.15 to 2.05; the limit of 2.45
        // keeps joints off the wall's right edge.
        for (float x = -2.5f + (row % 2 ? 0.35f : 0.7f); x < 2.45f; x += 0.7f)
            s.Stroke({{x, y}, {x, y + 0.4f}}, 0.035f, kBrickDark);
    }
    // The openings come after the courses, since they have to cover the brick lines.
    s.RoundedRect({-1.2f, 1.0f}, {1.0f, 1.1f}, 0.06f, Shade(kBrickDark, -0.3f)).Outline(kLine);
    s.RoundedRect({1.2f, 0.8f}, {0.9f, 1.6f}, 0.06f, Shade(kBrickDark, -0.3f)).Outline(kLine);
    // The scaffold: two poles, rails and a plank on top.
    for (float x : {-2.8f, 2.8f})
        s.RoundedRect({x, 2.1f}, {0.12f, 4.2f}, 0.05f, p::Grey).Outline(kLine);
    for (float y : {1.4f, 2.8f})
        s.RoundedRect({0, y}, {5.8f, 0.1f}, 0.05f, p::Grey).Outline(kLine * 0.8f);
    // The plank's underside is at 2.85, exactly the top of the upper rail, so it rests on the
    // rail.
    s.RoundedRect({0, 2.95f}, {5.9f, 0.2f}, 0.06f, kWood).Outline(kLine);
    // Multiplying x by 0.86 moves the upper end inwards on both sides, to -2.408 and 2.408,
    // without a separate case for the sign.
    for (float x : {-2.8f, 2.8f})  // braces at the ends
        s.Stroke({{x, 0.2f}, {x * 0.86f, 1.4f}}, 0.06f, p::GreyLight);
    return s;
}

// A small finished house with a red roof, round window and a door with a light.
Sprite CottageSprite() {
    Sprite s(level5::Cottage);
    s.RoundedRect({0, 1.3f}, {4.2f, 2.6f}, 0.12f, p::Cream).Outline(kLine);
    // The roof starts at 2.45, below the wall top at 2.6, so that it hides the wall's upper edge,
    // and its eaves stand 0.6 out on each side.
    s.RoundedPolygon({{-2.7f, 2.45f}, {0, 4.6f}, {2.7f, 2.45f}}, 0.15f, p::Red)
        .Gradient(Shade(p::Red, 0.2f), p::RedDark)
        .Outline(kLine);
    s.RoundedRect({1.4f, 3.9f}, {0.45f, 0.8f}, 0.06f, kBrick).Outline(kLine);  // chimney
    s.Circle({0, 3.15f}, 0.35f, p::Glass).Outline(kLine);
    s.RoundedRect({-1.2f, 1.45f}, {1.1f, 1.0f}, 0.1f, p::Glass).Outline(kLine);
    s.Stroke({{-1.2f, 0.97f}, {-1.2f, 1.93f}}, 0.05f, p::Outline);
    s.Stroke({{-1.73f, 1.45f}, {-0.67f, 1.45f}}, 0.05f, p::Outline);
    s.RoundedRect({1.0f, 0.85f}, {0.95f, 1.7f}, 0.12f, p::BlueDark).Outline(kLine);
    s.Circle({1.3f, 0.85f}, 0.07f, p::Yellow);
    s.Circle({1.7f, 1.95f}, 0.12f, p::YellowLight).Outline(kLine * 0.7f);
    return s;
}

// A round green bush with flowers in four colours.
Sprite FlowersSprite() {
    Sprite s(level5::Flowers);
    // The two lower circles have their centres as high as their radii, 0.4 and 0.42, so the bush
    // just touches the ground.
    Blob{{{{-0.35f, 0.4f}, 0.4f}, {{0.3f, 0.42f}, 0.42f}, {{0, 0.65f}, 0.45f}}}.Draw(
        s, p::GreenDark, kLine);
    const Color petals[] = {p::Red, p::Yellow, p::Purple, p::White, p::Orange};
    // One flower per entry of petals; raising the count needs more colours too.
    for (int i = 0; i < 5; ++i) {
        Vector2 c{-0.45f + 0.22f * static_cast<float>(i), 0.5f + 0.35f * Hash(i, 70)};
        for (int k = 0; k < 5; ++k) {
            float a = static_cast<float>(k) * 72.f * engine::Mathf::Deg2Rad;
            s.Circle(c + Vector2{std::cos(a), std::sin(a)} * 0.08f, 0.06f, petals[i]);
        }
        s.Circle(c, 0.045f, p::YellowDark);
    }
    return s;
}

Sprite FenceSprite() {
    Sprite s(level5::Fence);
    for (float y : {0.35f, 0.8f})
        s.RoundedRect({0, y}, {3.0f, 0.14f}, 0.05f, p::White).Outline(kLine);
    // Six pickets from -1.25 to 1.25; copies placed 3 units apart keep the 0.5 step across the
    // join.
    for (int i = 0; i < 6; ++i) {
        const float x = -1.25f + 0.5f * static_cast<float>(i);
        s.RoundedPolygon(
             {{x - 0.14f, 0}, {x + 0.14f, 0}, {x + 0.14f, 1.0f}, {x, 1.2f}, {x - 0.14f, 1.0f}},
             0.04f, p::White)
            .Outline(kLine);
    }
    return s;
}

// A red and white site barrier on two feet.
Sprite BarrierSprite() {
    Sprite s(level5::Barrier);
    for (float x : {-0.9f, 0.9f}) {
        s.RoundedRect({x, 0.45f}, {0.12f, 0.9f}, 0.05f, p::GreyDark).Outline(kLine);
        s.RoundedRect({x, 0.05f}, {0.5f, 0.1f}, 0.05f, p::GreyDark).Outline(kLine);
    }
    s.RoundedRect({0, 0.85f}, {2.4f, 0.35f}, 0.08f, p::White).Outline(kLine);
    // Stripes start from -0.9, 0.6 apart. The last one's upper corner is at 1.15, still inside the
    // board's end at 1.2, so a fifth stripe would not fit.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.9f + 0.6f * static_cast<float>(i);
        s.Polygon({{x - 0.15f, 0.69f}, {x + 0.1f, 0.69f}, {x + 0.25f, 1.01f}, {x, 1.01f}}, p::Red);
    }
    return s;
}

// ---- the sand truck's load, stream and heap

Sprite TruckSandSprite() {
    // Sized from the truck's BodyLength less a margin of 0.1, so the load follows the body if that
    // constant changes.
    return LoadSprite(level5::TruckSand, Load::Sand, stones_truck::BodyLength * 0.5f - 0.1f, 0.85f,
                      0.55f, 23);
}

Sprite SandPourSprite() {
    // The stream is drawn falling straight down, widening from 0.44 at the lip to 0.84 at the
    // bottom, and is turned as a whole at the end.
    Sprite down;
    down.RoundedPolygon({{-0.22f, 0.05f}, {0.22f, 0.05f}, {0.42f, -1.5f}, {-0.42f, -1.5f}}, 0.15f,
                        kSand)
        .Gradient(kSandLight, kSand);
    // Grains are spaced 0.12 down the stream, from -0.1 to -1.42, and so stop just above its lower
    // edge at -1.5, which the blob drawn next covers.
    for (int i = 0; i < 12; ++i)  // grains in the stream
        down.Circle({(Hash(i, 80) - 0.5f) * 0.5f, -0.1f - 0.12f * static_cast<float>(i)},
                    0.03f + 0.02f * Hash(i, 81), kSandDark);
    Blob{{{{-0.35f, -1.5f}, 0.25f}, {{0.05f, -1.55f}, 0.3f}, {{0.4f, -1.48f}, 0.22f}}}.Draw(
        down, kSandLight, kLine * 0.7f);
    Sprite s(level5::SandPour);
    // The turn back by TippedAngle cancels the body's own tilt: attached to a body tipped by that
    // angle, the stream hangs upright. The origin, at the lip, stays where it is.
    s.Append(down, {}, -stones_truck::TippedAngle);
    return s;
}

Sprite GroundSandSprite() {
    Sprite s(level5::GroundSand);
    // With its foot DigDepth below the ground, the heap rises about 0.7 above it.
    SandMound(s, -1.2f, 1.2f, stones_truck::DigDepth + 0.7f, 12);
    return s;
}

// ---- buttons

Sprite BucketButtonSprite() {
    Sprite s = RoundButton(level5::BucketButton, p::Orange);
    // RoundButton supplies the named sprite with its face; the icon has to be added after it to
    // lie on top.
    BucketIcon(s, kSand);
    return s;
}

Sprite DumpButtonSprite() {
    Sprite s = RoundButton(level5::DumpButton, p::Purple);
    TipperIcon(s, p::Yellow, kSand);
    return s;
}

}  // namespace

// Adds to s without clearing it, so the caller draws the button's face first. The load goes in
// before the bucket, whose front hides the lower part of the sand and leaves the heap showing
// above the rim at 0.1.
void BucketIcon(Sprite& s, Color load) {
    Sprite icon;
    Blob{{{{-0.3f, 0.12f}, 0.24f}, {{0.05f, 0.22f}, 0.28f}, {{0.33f, 0.1f}, 0.22f}}}.Draw(
        icon, load, kButtonIconLine);
    icon.RoundedPolygon({{-0.62f, 0.1f}, {0.62f, 0.1f}, {0.42f, -0.5f}, {-0.46f, -0.5f}}, 0.1f,
                        p::Yellow)
        .Outline(kButtonIconLine);
    icon.Stroke({{-0.5f, -0.2f}, {0.48f, -0.2f}}, 0.07f, p::YellowDark);
    for (float x : {-0.35f, -0.05f, 0.25f})
        icon.RoundedPolygon({{x, -0.5f}, {x + 0.16f, -0.5f}, {x + 0.08f, -0.72f}}, 0.03f, p::White)
            .Outline(kButtonIconLine * 0.6f);
    // Load, bucket and teeth turn together by 12 degrees, which is why they were gathered in a
    // separate sprite.
    s.Append(icon, {0, 0.04f}, -12);
}

void TipperIcon(Sprite& s, Color body, Color load) {
    Sprite icon;
    // The stream falling from the tipped body to a small heap.
    icon.RoundedPolygon({{-0.62f, 0.0f}, {-0.48f, 0.0f}, {-0.4f, -0.55f}, {-0.7f, -0.55f}}, 0.05f,
                        load)
        .Outline(kButtonIconLine * 0.6f);
    // The heap comes after the stream, and its peak at -0.45 hides the stream's foot at -0.55.
    icon.RoundedPolygon({{-0.9f, -0.72f}, {-0.2f, -0.72f}, {-0.55f, -0.45f}}, 0.08f, load)
        .Outline(kButtonIconLine);
    icon.RoundedPolygon({{-0.55f, 0.05f}, {0.35f, -0.2f}, {0.5f, 0.35f}, {-0.45f, 0.6f}}, 0.08f,
                        body)
        .Outline(kButtonIconLine);
    icon.RoundedRect({0.5f, -0.35f}, {0.45f, 0.45f}, 0.08f, p::White).Outline(kButtonIconLine);
    icon.Circle({0.45f, -0.62f}, 0.13f, p::Tyre).Outline(kButtonIconLine * 0.6f);
    icon.Circle({-0.05f, -0.62f}, 0.13f, p::Tyre).Outline(kButtonIconLine * 0.6f);
    s.Append(icon, {0.1f, 0.05f});
}

// The order here is the order in the caller's list. The two lumps share one builder and differ in
// name, size and seed.
void AddLevel5Art(std::vector<Sprite>& out) {
    out.push_back(SandPileSprite());
    out.push_back(SandLumpSprite(level5::SandLump0, 0.65f, 0.55f, 5));
    out.push_back(SandLumpSprite(level5::SandLump1, 0.55f, 0.45f, 6));
    out.push_back(DunesSprite());
    out.push_back(SieveSprite());
    out.push_back(PailSprite());
    out.push_back(SignSprite());
    out.push_back(HouseFrameSprite());
    out.push_back(CottageSprite());
    out.push_back(FlowersSprite());
    out.push_back(FenceSprite());
    out.push_back(BarrierSprite());
    out.push_back(TruckSandSprite());
    out.push_back(SandPourSprite());
    out.push_back(GroundSandSprite());
    out.push_back(BucketButtonSprite());
    out.push_back(DumpButtonSprite());
}

}  // namespace art::detail
