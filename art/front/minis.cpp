/*
 * Draws the small machines, buildings and site props of the front's pictures through a Pen, so one
 * drawing serves at any place, scale or turn. The vehicles stand on y 0 and face right, while most
 * props take a foot or centre point. Shapes cover what was drawn before them, so the order of the
 * calls is the depth: wheel wells and loads first, then bodies, then wheels. Fade and Edge change
 * the shape drawn last and must follow it directly. Parts with a position or tilt of their own get
 * a child pen from At, and Jit supplies the repeatable irregularity of stones, grains and grass.
 */
#include "art/front/minis.h"

#include <algorithm>
#include <cmath>

namespace art::front::mini {
namespace {

constexpr Color kSandDark = Color::Hex(0xd89e3c);
constexpr Color kGravel = Color::Hex(0xb8bcc4);
constexpr Color kRod = Color::Hex(0x6d7f99);
constexpr Color kWood = Color::Hex(0xc98a4e);

// Deterministic scatter, so a picture never changes from one run to the next.
float Jit(int i, int salt) {
    // Mixes index and salt into scattered bits; the salt gives each use a series of its own, so
    // stones and grass do not vary in step. The sum is formed in int before the cast, so indices
    // have to stay small, as they do here. The unsigned steps after it wrap by design.
    unsigned h = static_cast<unsigned>(i * 92821 + salt * 68917 + 7) * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Yields steps of a thousandth from 0 to 0.999, never 1.
    return static_cast<float>(h % 1000) / 1000.f;
}

// Shade amounts run from -0.14 to about 0.21, so a pile leans slightly to lighter stones. The same
// index gives the same grey every time.
Color Stone(int i) {
    return Shade(p::Grey, (Jit(i, 11) - 0.4f) * 0.35f);
}

// The pane is opaque, so a Driver has to be drawn after it to be seen.
void Glass(Pen& pen, const std::vector<Vector2>& pts) {
    pen.Solid(pts, 0.06f, p::Glass, 0.8f).Fade(p::White, p::Glass);
}

void Headlight(Pen& pen, Vector2 c, float r) {
    pen.Disc(c, r, p::YellowLight, 0.7f);
    // The glint reaches about 0.77 r from the centre, so it stays within the lamp at any size.
    pen.Circle(c + Vector2{-0.3f, 0.3f} * r, r * 0.35f, p::White);
}

// The cab of the trucks, from x 0.95 to 2.15 over a chassis top at y 1.0.
void TruckCab(Pen& pen, Color cab) {
    // The cab's bottom edge at y 1.0 lies just under the chassis top at 1.03. Callers draw the
    // chassis first, and the small overlap leaves no gap between the two.
    pen.Solid({{0.95f, 1.0f}, {2.15f, 1.0f}, {2.15f, 1.75f}, {1.85f, 2.45f}, {0.95f, 2.45f}}, 0.14f,
              cab)
        .Fade(Shade(cab, 0.2f), cab);
    Glass(pen, {{1.12f, 1.72f}, {1.98f, 1.72f}, {1.76f, 2.27f}, {1.12f, 2.27f}});
    Driver(pen, {1.47f, 1.93f}, 0.85f);
    // Comes after the driver, so the streak reads as a reflection on glass in front of him.
    pen.Line({{1.78f, 1.8f}, {1.9f, 2.1f}}, 0.06f, p::Shine);
    pen.Box({1.3f, 2.55f}, {0.32f, 0.16f}, 0.07f, p::Orange, 0.8f);
    pen.Rect({1.95f, 1.35f}, {0.2f, 0.06f}, 0.03f, Shade(cab, -0.3f));
}

// `x0` is the rear and `x1` the front: the bumper and headlight hang on `x1`, the red tail light
// on `x0`. The body spans y 0.57 to 1.03 whatever the length.
void Chassis(Pen& pen, float x0, float x1, Color col) {
    pen.Box({(x0 + x1) / 2, 0.8f}, {x1 - x0, 0.46f}, 0.15f, col)
        .Fade(Shade(col, 0.25f), Shade(col, -0.12f));
    pen.Box({x1 + 0.08f, 0.7f}, {0.2f, 0.34f}, 0.06f, p::GreyLight);
    pen.Box({x0 - 0.02f, 0.85f}, {0.14f, 0.2f}, 0.04f, p::Red, 0.7f);
    Headlight(pen, {x1 - 0.12f, 0.88f}, 0.1f);
}

// Upper half discs 1.22 times the wheel's radius, centred at height `r` because the wheels stand
// on y 0. Callers draw them before anything else, so bodies and wheels go on top.
void Wells(Pen& pen, std::initializer_list<float> xs, float r) {
    for (float x : xs) pen.Poly(ArcPoints({x, r}, r * 1.22f, 0, 180, 12), 0, p::GreyDark);
}

// Heaps the load between `x0` and `x1` with its foot at `y`. Call it before the container is
// drawn, so that the container's front hides the foot. Stones are set a little lower and narrower
// than sand because their outlines bulge.
void LoadShape(Pen& pen, Load load, float x0, float x1, float y) {
    float w = x1 - x0;
    switch (load) {
        case Load::Sand:
            SandPile(pen, {(x0 + x1) / 2, y}, w, 0.75f);
            break;
        case Load::Stones:
            StonePile(pen, {(x0 + x1) / 2, y - 0.05f}, w * 0.9f, 6);
            break;
        case Load::None:
            break;
    }
}

}  // namespace

// `c` is the axle, so a wheel touches the ground only when `c.y` equals `r`. The hub and its cap
// are fractions of `r` and keep their proportions at any size.
void Wheel(Pen& pen, Vector2 c, float r, Color hub) {
    pen.Disc(c, r, p::Tyre);
    pen.Disc(c, r * 0.55f, hub, 0.8f).Fade(Shade(hub, 0.35f), Shade(hub, -0.15f));
    pen.Disc(c, r * 0.2f, p::GreyLight, 0.6f);
}

void Driver(Pen& pen, Vector2 head, float size) {
    const Color hat = p::Yellow;
    // Places a feature relative to the head and scales the offset. Radii and stroke widths are
    // multiplied by `size` by hand below, since no child pen is used.
    auto at = [&](float x, float y) { return head + Vector2{x, y} * size; };
    pen.Solid({at(-0.3f, -0.34f), at(0.3f, -0.34f), at(0.24f, -0.13f), at(-0.24f, -0.13f)},
              0.06f * size, p::Orange, 0.6f);
    pen.Disc(head, 0.2f * size, p::Skin, 0.6f);
    pen.Circle(at(0.08f, 0.02f), 0.028f * size, p::Outline);
    pen.Arc(at(0.06f, -0.04f), 0.08f * size, 200, 340, 0.026f * size, p::Outline);
    pen.Circle(at(0.13f, -0.06f), 0.035f * size, Color::Hex(0xff9a8a));
    // The helmet is a half disc slightly bigger than the head and centred 0.05 above it, so it
    // covers the crown. The brim drawn next hides its flat lower edge.
    pen.Solid(ArcPoints(at(0, 0.05f), 0.22f * size, 0, 180, 10), 0, hat, 0.6f);
    pen.Box(at(0.04f, 0.05f), Vector2{0.56f, 0.07f} * size, 0.03f * size, Shade(hat, -0.15f), 0.6f);
}

void Truck(Pen& pen, Color cab, Color body, Load load) {
    Wells(pen, {-1.25f, 1.35f}, 0.5f);
    // The bed's own origin is its lower rear corner, so its shapes can be read from 0 to 2.85.
    Pen bed = pen.At({-2.05f, 1.05f});
    // Drawn before the bed: the pile's foot at 1.1 lies behind the wall, which rises to 1.25, and
    // only the heap shows above the rim.
    LoadShape(bed, load, 0.1f, 2.75f, 1.1f);
    bed.Solid({{0, 0}, {2.85f, 0}, {2.95f, 1.25f}, {-0.12f, 1.25f}}, 0.12f, body)
        .Fade(Shade(body, 0.15f), Shade(body, -0.15f));
    for (float x : {0.75f, 1.45f, 2.15f})
        bed.Rect({x, 0.6f}, {0.14f, 0.9f}, 0.07f, Shade(body, -0.14f));
    // The rim reaches x 0.995 in the truck's units, slightly past the cab's back at 0.95. The cab
    // is drawn later and covers that end.
    bed.Box({1.42f, 1.22f}, {3.25f, 0.2f}, 0.1f, Shade(body, -0.2f));
    bed.Line({{0.25f, 1.0f}, {0.5f, 1.0f}}, 0.08f, p::Shine);
    Chassis(pen, -2.1f, 2.15f, p::Yellow);
    TruckCab(pen, cab);
    Wheel(pen, {-1.25f, 0.5f}, 0.5f);
    Wheel(pen, {1.35f, 0.5f}, 0.5f);
}

// The mast of the drill hangs from the boom's end near (2.9, 3.2) and its bit ends at y 1.2. The
// deck is drawn after the cab and engine cover, since it has to hide their lower edges at 1.05.
void DrillRig(Pen& pen) {
    Wells(pen, {-1.3f, 1.1f}, 0.5f);
    pen.Box({-0.55f, 2.2f}, {0.14f, 0.8f}, 0.07f, p::GreyLight);
    pen.Solid({{-2.1f, 1.05f}, {-0.75f, 1.05f}, {-0.75f, 2.5f}, {-1.75f, 2.5f}, {-2.1f, 2.1f}},
              0.14f, p::Orange)
        .Fade(Shade(p::Orange, 0.2f), p::Orange);
    Glass(pen, {{-1.9f, 1.65f}, {-0.92f, 1.65f}, {-0.92f, 2.32f}, {-1.62f, 2.32f}, {-1.9f, 1.98f}});
    Driver(pen, {-1.35f, 1.9f}, 0.85f);
    pen.Solid({{-0.45f, 1.05f}, {1.0f, 1.05f}, {0.75f, 1.8f}, {-0.2f, 1.8f}}, 0.12f, p::Blue)
        .Fade(p::BlueLight, p::Blue);
    pen.Line({{0.25f, 1.55f}, {2.9f, 3.2f}}, 0.3f, p::Yellow).Edge();
    pen.Line({{0.6f, 1.62f}, {2.5f, 2.82f}}, 0.07f, p::YellowDark);
    pen.Box({3.0f, 2.75f}, {0.36f, 1.6f}, 0.15f, p::Blue).Fade(p::BlueLight, p::BlueDark);
    pen.Disc({0.25f, 1.55f}, 0.14f, p::GreyLight, 0.8f);
    pen.Disc({2.9f, 3.2f}, 0.13f, p::GreyLight, 0.8f);
    pen.Box({3.0f, 1.88f}, {0.46f, 0.3f}, 0.07f, p::GreyDark);
    pen.Solid({{2.86f, 1.75f}, {3.14f, 1.75f}, {3.0f, 1.2f}}, 0.02f, p::GreyLight, 0.8f)
        .Fade(p::White, p::Grey);
    // The grooves follow the bit's taper: half the width is 0.22 times the height above the tip at
    // 1.2, so 0.088 at y 1.6 and 0.055 at y 1.45. Both stay inside the steel.
    for (float y : {1.6f, 1.45f})
        pen.Line({{3.0f - (y - 1.2f) * 0.22f, y + 0.03f}, {3.0f + (y - 1.2f) * 0.22f, y - 0.04f}},
                 0.04f, p::GreyDark);
    pen.Box({-0.1f, 0.85f}, {4.1f, 0.6f}, 0.14f, p::Orange)
        .Fade(Shade(p::Orange, 0.15f), p::OrangeDark);
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
        pen.Poly({{x, 0.65f}, {x + 0.16f, 0.65f}, {x + 0.32f, 1.05f}, {x + 0.16f, 1.05f}}, 0,
                 p::Yellow);
    pen.Box({2.02f, 0.72f}, {0.2f, 0.32f}, 0.06f, p::GreyLight);
    Headlight(pen, {1.8f, 0.95f}, 0.1f);
    Wheel(pen, {-1.3f, 0.5f}, 0.5f);
    Wheel(pen, {1.1f, 0.5f}, 0.5f);
}

// `hook` is where the claw hangs, in the pen's units, and the arm is built to reach it. With the
// hook at (2, 3), the arm's tip is at (2, 4) and its joint at about (0.65, 2.92).
void ClawCrane(Pen& pen, Vector2 hook) {
    Wells(pen, {-1.25f, 1.35f}, 0.5f);
    Vector2 pivot{-1.0f, 1.6f}, tip = hook + Vector2{0, 1.0f};
    pen.Solid({{-1.9f, 1.05f}, {0.2f, 1.05f}, {-0.1f, 1.85f}, {-1.65f, 1.85f}}, 0.12f, p::Orange)
        .Fade(Shade(p::Orange, 0.2f), p::Orange);
    Vector2 mid = Vector2::Lerp(pivot, tip, 0.55f);
    // The outer section is thinner and drawn second, so it seems to slide out of the inner one at
    // the joint.
    pen.Line({pivot, mid}, 0.36f, p::Yellow).Edge();
    pen.Line({mid, tip}, 0.24f, p::YellowLight).Edge();
    pen.Disc(pivot, 0.15f, p::GreyLight, 0.8f);
    pen.Disc(tip, 0.12f, p::GreyLight, 0.8f);
    pen.Line({tip, hook + Vector2{0, 0.12f}}, 0.05f, p::Outline);
    // The tree lies in the claw, its root ball wrapped up at the left.
    Pen tree = pen.At(hook + Vector2{-0.6f, -0.5f}, 1, -90);
    TreeShape(tree, {}, 2.4f);
    pen.Disc(hook + Vector2{-0.63f, -0.5f}, 0.27f, p::EarthDark);
    pen.Disc(hook, 0.16f, p::GreyDark);
    std::vector<Vector2> finger{{0, 0}, {-0.28f, -0.22f}, {-0.26f, -0.62f}, {-0.08f, -0.78f}};
    // One finger outline, mirrored by `side`, makes both jaws. They come after the tree and so
    // close in front of the trunk.
    for (float side : {1.f, -1.f}) {
        std::vector<Vector2> f;
        for (Vector2 q : finger) f.push_back(hook + Vector2{q.x * side, q.y});
        pen.Line(f, 0.1f, p::GreyDark).Edge(0.8f);
    }
    // Chassis and cab go over the arm, which therefore passes behind the cab.
    Chassis(pen, -2.1f, 2.15f, p::Blue);
    TruckCab(pen, p::Blue);
    for (float x : {-1.25f, 1.35f}) Wheel(pen, {x, 0.5f}, 0.5f);
}

void Mower(Pen& pen) {
    pen.Box({0.1f, 0.2f}, {2.1f, 0.24f}, 0.1f, p::GreyDark);
    pen.Box({-0.85f, 1.5f}, {0.2f, 0.75f}, 0.09f, p::Tyre);
    pen.Solid({{-1.2f, 0.35f}, {1.25f, 0.35f}, {1.35f, 0.75f}, {0.9f, 1.05f}, {-1.2f, 1.05f}},
              0.16f, p::Red)
        .Fade(Shade(p::Red, 0.2f), p::RedDark);
    for (float x : {0.75f, 0.95f}) pen.Line({{x, 0.55f}, {x + 0.1f, 0.85f}}, 0.05f, p::RedDark);
    pen.Box({-0.5f, 1.1f}, {0.8f, 0.18f}, 0.08f, p::Tyre);
    pen.Line({{0.65f, 1.0f}, {0.42f, 1.62f}}, 0.08f, p::GreyDark).Edge(0.8f);
    Driver(pen, {-0.35f, 1.95f}, 1.25f);
    // Arm, hand and steering wheel follow the driver in this order: the hand covers the sleeve's
    // end, and the wheel's rim lies over the hand.
    pen.Line({{-0.3f, 1.6f}, {0.38f, 1.65f}}, 0.14f, p::Orange).Edge(0.8f);
    pen.Disc({0.4f, 1.66f}, 0.08f, p::Skin, 0.6f);
    pen.Oval({0.44f, 1.7f}, {0.22f, 0.06f}, p::Tyre, 0.8f);
    Headlight(pen, {1.2f, 0.72f}, 0.09f);
    // Each axle height equals its wheel's radius, so the big rear wheel and the small front one
    // stand on the same ground.
    Wheel(pen, {-0.72f, 0.45f}, 0.45f);
    Wheel(pen, {0.95f, 0.3f}, 0.3f);
    for (int i = 0; i < 7; ++i) {  // clippings flying out behind the deck
        // Angles run from 110 to 182 degrees, up and back from the deck, at distances of 1.3 to
        // 1.8. The height is squashed to 0.55, and even the last clipping, aimed slightly
        // downwards, keeps its centre above y 0.
        float a = (110.f + 12.f * i) * engine::Mathf::Deg2Rad, r = 1.3f + 0.5f * Jit(i, 2);
        Vector2 c = Vector2{-0.6f, 0.1f} + Vector2{std::cos(a), std::sin(a) * 0.55f} * r;
        // Oval takes no angle, so each clipping gets a pen of its own, turned by up to 35 degrees
        // either way.
        Pen bit = pen.At(c, 1, 70.f * Jit(i, 3) - 35.f);
        bit.Oval({}, {0.1f, 0.035f}, p::GrassLight, 0.5f);
    }
}

void Loader(Pen& pen, Load load) {
    Wells(pen, {-1.2f, 1.05f}, 0.55f);
    pen.Solid({{-2.2f, 0.7f}, {-0.5f, 0.7f}, {-0.5f, 1.6f}, {-2.05f, 1.6f}, {-2.2f, 1.35f}}, 0.14f,
              p::Yellow)
        .Fade(p::YellowLight, p::YellowDark);
    for (float x : {-1.85f, -1.55f, -1.25f})
        pen.Rect({x, 1.15f}, {0.1f, 0.5f}, 0.05f, p::YellowDark);
    pen.Box({-1.9f, 1.9f}, {0.13f, 0.6f}, 0.06f, p::GreyLight);
    pen.Solid({{-0.6f, 0.7f}, {0.75f, 0.7f}, {0.75f, 1.7f}, {0.5f, 2.55f}, {-0.6f, 2.55f}}, 0.14f,
              p::Yellow)
        .Fade(p::YellowLight, p::Yellow);
    Glass(pen, {{-0.42f, 1.5f}, {0.56f, 1.5f}, {0.56f, 1.7f}, {0.36f, 2.35f}, {-0.42f, 2.35f}});
    Driver(pen, {0.05f, 1.85f}, 0.9f);
    pen.Box({0.07f, 2.62f}, {1.55f, 0.14f}, 0.07f, p::GreyDark);
    Vector2 pivot{0.45f, 1.15f}, tip{2.55f, 2.15f};
    // The bucket's origin is the arm's tip, so moving `tip` takes the bucket, its load and its pin
    // along.
    Pen bucket = pen.At(tip);
    // Load, then arm, then bucket: the steel must come last to hide the foot of the heap and the
    // end of the arm.
    LoadShape(bucket, load, -0.25f, 0.95f, 0.2f);
    pen.Line({pivot, tip}, 0.3f, p::Yellow).Edge();
    pen.Disc(pivot, 0.15f, p::GreyLight, 0.8f);
    bucket
        .Solid({{-0.2f, 0.45f},
                {-0.32f, -0.15f},
                {-0.05f, -0.45f},
                {0.9f, -0.42f},
                {1.15f, 0.3f},
                {0.55f, 0.05f},
                {0.05f, 0.1f}},
               0.08f, p::Grey)
        .Fade(p::GreyLight, p::Grey);
    bucket.Line({{-0.05f, -0.3f}, {0.85f, -0.28f}}, 0.06f, p::GreyDark);
    bucket.Disc({}, 0.12f, p::GreyLight, 0.8f);
    // The frame covers y 0.5 to 1.0 and hides the lower edges of the engine cover and cab, both of
    // which start at 0.7.
    pen.Box({-0.2f, 0.75f}, {4.0f, 0.5f}, 0.14f, p::Yellow).Fade(p::Yellow, p::YellowDark);
    pen.Box({-2.25f, 0.55f}, {0.3f, 0.45f}, 0.1f, p::GreyDark);
    Headlight(pen, {0.65f, 1.3f}, 0.09f);
    Wheel(pen, {-1.2f, 0.55f}, 0.55f);
    Wheel(pen, {1.05f, 0.55f}, 0.55f);
}

void Crusher(Pen& pen) {
    for (float x : {-0.9f, 0.9f}) pen.Box({x, 0.2f}, {0.3f, 0.4f}, 0.06f, p::GreyDark);
    // The stones start at 2.3, below the hopper's top at 2.45. Drawn first, they look as if they
    // lie inside it.
    StonePile(pen, {0, 2.3f}, 2.2f, 6);
    pen.Solid({{-0.85f, 1.5f}, {0.85f, 1.5f}, {1.35f, 2.45f}, {-1.35f, 2.45f}}, 0.1f, p::GreyLight)
        .Fade(p::GreyLight, p::Grey);
    pen.Box({0, 2.43f}, {2.85f, 0.16f}, 0.07f, p::GreyDark);
    pen.Box({0, 0.95f}, {2.4f, 1.3f}, 0.2f, p::Orange).Fade(Shade(p::Orange, 0.2f), p::OrangeDark);
    // The jaws behind a window, chewing.
    pen.Box({0.55f, 1.0f}, {0.9f, 0.72f}, 0.12f, Color::Hex(0x3a3348), 0.8f);
    for (float x : {0.33f, 0.77f}) {  // two toothed rollers turning towards each other
        // The centres are 0.44 apart while two tip radii make 0.48, so the circles of the teeth
        // overlap a little and the rollers look meshed.
        pen.Solid(StarPoints({x, 1.0f}, 0.24f, 0.18f, 8), 0, p::GreyLight, 0.6f);
        pen.Circle({x, 1.0f}, 0.07f, p::GreyDark);
    }
    pen.Disc({0.55f, 1.22f}, 0.07f, Stone(1), 0.5f);
    pen.Disc({-0.5f, 0.95f}, 0.45f, p::GreyDark);
    // Three full diameters at 0, 60 and 120 degrees make the six spokes of the flywheel; the hub
    // drawn afterwards covers their crossing.
    for (int i = 0; i < 3; ++i) {
        float a = 60.f * i * engine::Mathf::Deg2Rad;
        Vector2 d{std::cos(a) * 0.36f, std::sin(a) * 0.36f};
        pen.Line({Vector2{-0.5f, 0.95f} - d, Vector2{-0.5f, 0.95f} + d}, 0.07f, p::Grey);
    }
    pen.Disc({-0.5f, 0.95f}, 0.12f, p::GreyLight, 0.7f);
    SandPile(pen, {2.85f, 0}, 1.3f, 0.55f, kGravel);
    pen.Line({{2.3f, 1.0f}, {2.3f, 0.25f}}, 0.08f, p::GreyDark).Edge(0.8f);
    pen.Line({{1.05f, 0.55f}, {2.55f, 1.1f}}, 0.2f, p::Tyre).Edge();
    for (int i = 0; i < 4; ++i) {
        // Spaces the stones at 1/8, 3/8, 5/8 and 7/8 of a line just above the belt's middle, so
        // they ride on its upper side and keep clear of both ends.
        float t = (i + 0.5f) / 4.f;
        pen.Disc(Vector2::Lerp({1.15f, 0.7f}, {2.45f, 1.2f}, t), 0.07f, kGravel, 0.5f);
    }
    // Stones dropping off the belt's end, 0.22 apart in height, over the gravel pile that was
    // drawn earlier.
    for (int i = 0; i < 3; ++i)
        pen.Disc({2.7f + 0.1f * Jit(i, 4), 0.95f - 0.22f * i}, 0.06f, kGravel, 0.5f);
}

// `pourTo` is the height at which the stream from the bucket ends. It has to be below 3.3, where
// the stream begins, and has no effect when the load is None.
void Excavator(Pen& pen, Load load, float pourTo) {
    pen.Box({0, 0.33f}, {2.9f, 0.66f}, 0.33f, p::Tyre);
    for (float x : {-1.0f, -0.33f, 0.33f, 1.0f}) pen.Disc({x, 0.33f}, 0.18f, p::GreyLight, 0.6f);
    pen.Solid({{-1.45f, 0.7f}, {1.0f, 0.7f}, {1.0f, 1.45f}, {-1.3f, 1.45f}, {-1.45f, 1.25f}}, 0.12f,
              p::Yellow)
        .Fade(p::YellowLight, p::YellowDark);
    pen.Solid({{-0.35f, 1.4f}, {0.85f, 1.4f}, {0.85f, 2.15f}, {0.6f, 2.6f}, {-0.35f, 2.6f}}, 0.12f,
              p::Yellow)
        .Fade(p::YellowLight, p::Yellow);
    Glass(pen, {{-0.2f, 1.62f}, {0.68f, 1.62f}, {0.68f, 2.12f}, {0.5f, 2.45f}, {-0.2f, 2.45f}});
    Driver(pen, {0.2f, 1.95f}, 0.85f);
    // The stream is drawn before arm and bucket so that the bucket hides where it starts. Any load
    // other than None or Sand pours as gravel.
    if (load != Load::None) {
        Color top = load == Load::Sand ? kSand : kGravel,
              low = load == Load::Sand ? kSandDark : p::Grey;
        pen.Solid({{3.25f, 3.3f}, {3.6f, 3.3f}, {3.75f, pourTo}, {3.1f, pourTo}}, 0.05f, top, 0.7f)
            .Fade(top, low);
        // One grain in the middle of each quarter of the stream, shifted sideways by Jit. With
        // `pourTo` at 1.3 the heights are 1.55, 2.05, 2.55 and 3.05.
        for (int i = 0; i < 4; ++i)
            pen.Circle({3.2f + 0.4f * Jit(i, 6), pourTo + (3.3f - pourTo) * (i + 0.5f) / 4.f},
                       0.05f, low);
    }
    pen.Line({{0.75f, 1.15f}, {2.1f, 4.1f}}, 0.34f, p::Yellow).Edge();
    pen.Line({{2.1f, 4.1f}, {3.2f, 3.7f}}, 0.26f, p::YellowDark).Edge();
    pen.Disc({2.1f, 4.1f}, 0.13f, p::GreyLight, 0.8f);
    Pen bucket = pen.At({3.25f, 3.65f}, 1, -35);
    bucket
        .Solid({{-0.15f, 0.2f}, {0.55f, 0.25f}, {0.6f, -0.45f}, {0.25f, -0.55f}, {-0.25f, -0.3f}},
               0.08f, p::Grey)
        .Fade(p::GreyLight, p::Grey);
    bucket.Disc({}, 0.11f, p::GreyLight, 0.8f);
}

// Built from the rear forward: chute, then the tilted drum over its upper end, then chassis, cab
// and wheels in front of the drum.
void Mixer(Pen& pen) {
    Wells(pen, {-1.6f, -0.6f, 1.35f}, 0.5f);
    pen.Solid({{-3.2f, 1.2f}, {-2.9f, 1.2f}, {-2.95f, 0.35f}, {-3.25f, 0.35f}}, 0.05f, p::Grey,
              0.7f)
        .Fade(p::GreyLight, p::GreyDark);
    pen.Line({{-2.2f, 1.6f}, {-3.05f, 1.25f}}, 0.22f, p::GreyLight).Edge();
    pen.Box({0.2f, 1.35f}, {0.35f, 0.5f}, 0.08f, p::GreyDark);
    Pen drum = pen.At({-0.75f, 1.95f}, 1, 12);
    drum.Oval({}, {1.55f, 0.82f}, p::White).Fade(p::White, p::GreyLight);
    for (float x : {-0.95f, -0.25f, 0.45f}) {
        // Half the height of the drum's ellipse at x + 0.2, cut to 86 percent so the slanted
        // stripe stays within the outline. For x -0.95 that is 0.82 * 0.875 * 0.86, about 0.62.
        // The root needs x + 0.2 to stay within 1.55 either way.
        float hh = 0.82f * std::sqrt(1 - (x + 0.2f) * (x + 0.2f) / (1.55f * 1.55f)) * 0.86f;
        drum.Poly({{x - 0.2f, -hh}, {x + 0.08f, -hh}, {x + 0.38f, hh}, {x + 0.1f, hh}}, 0.05f,
                  p::Orange);
    }
    drum.Oval({1.45f, 0}, {0.12f, 0.45f}, p::GreyLight, 0.8f);
    drum.Ellipse({-0.6f, 0.5f}, {0.45f, 0.1f}, p::Shine);
    Chassis(pen, -2.35f, 2.15f, p::Yellow);
    TruckCab(pen, p::Blue);
    for (float x : {-1.6f, -0.6f, 1.35f}) Wheel(pen, {x, 0.5f}, 0.5f);
}

// The mast stands on the origin, the jib reaches `reach` to the right and `tail` to the left. The
// jib's centre line lies 0.2 above `height`; CraneHook and the menu's crane count on that same
// 0.2.
void TowerCrane(Pen& pen, float height, float reach, float tail, Color col) {
    float jibY = height + 0.2f;
    // The stay rods come first, so the mast's peak and the girders cover their ends.
    pen.Line({{0, height + 1.15f}, {reach * 0.85f, jibY + 0.15f}}, 0.04f, p::GreyDark);
    pen.Line({{0, height + 1.15f}, {-tail + 0.3f, jibY + 0.15f}}, 0.04f, p::GreyDark);
    pen.Box({0, 0.12f}, {1.3f, 0.24f}, 0.06f, p::GreyDark);
    Girder(pen, {0, 0.2f}, {0, height}, 0.55f, col);
    Girder(pen, {-tail, jibY}, {reach, jibY}, kJibDepth, col);
    pen.Solid({{-0.28f, jibY + 0.15f}, {0.28f, jibY + 0.15f}, {0, height + 1.2f}}, 0.05f, col);
    // The counterweight's top is 0.1 below the jib's centre line, so it overlaps the girder and
    // appears to hang from it.
    pen.Box({-tail + 0.45f, jibY - 0.4f}, {0.7f, 0.6f}, 0.08f, p::GreyLight);
    pen.Box({0.5f, height - 0.3f}, {0.55f, 0.55f}, 0.1f, col);
    Glass(pen, {{0.32f, height - 0.42f},
                {0.68f, height - 0.42f},
                {0.68f, height - 0.14f},
                {0.32f, height - 0.14f}});
}

// Separate from TowerCrane, so the trolley and hook can be set freely. Pass the same `height` and
// pen placement as for the crane, or the trolley leaves the jib. `trolley` is an x along the jib.
void CraneHook(Pen& pen, float height, float trolley, float hookY, Color col) {
    // The jib's lower edge: its centre line at height + 0.2, less half its depth.
    float chord = height + 0.2f - kJibDepth / 2;
    pen.Line({{trolley, chord - 0.05f}, {trolley, hookY + 0.2f}}, 0.04f, p::Outline);
    pen.Box({trolley, chord - 0.05f}, {0.42f, 0.18f}, 0.05f, p::GreyDark, 0.8f);
    // The block covers the rope's end and stops 0.03 above `hookY`, so something drawn with its
    // top at `hookY` hangs right under it.
    pen.Box({trolley, hookY + 0.14f}, {0.26f, 0.22f}, 0.06f, col, 0.8f);
}

void Tower(Pen& pen, float width, float storey, int floors, int open, Color wall, Color glass,
           Color beams, bool door) {
    // `open` counts the top floors left as a bare frame and must not exceed `floors`; otherwise
    // `walls` turns negative and the frame starts below the ground.
    int walls = floors - open;
    // About one window per 0.6 of width, rounded down, but at least two. A width of 2.0 gives 3
    // windows at a pitch of 0.67, a width of 1.6 gives 2 at a pitch of 0.8.
    int across = std::max(2, static_cast<int>(width / 0.6f));
    float pitch = width / static_cast<float>(across);
    for (int f = 0; f < walls; ++f) {
        float y = storey * (static_cast<float>(f) + 0.5f);
        pen.Box({0, y}, {width, storey}, 0.06f, wall).Fade(Shade(wall, 0.12f), wall);
        for (int i = 0; i < across; ++i) {
            float x = -width / 2 + pitch * (static_cast<float>(i) + 0.5f);
            // The door takes the place of one ground floor window: the middle one of three, or the
            // right one of two.
            if (door && f == 0 && i == across / 2) {
                pen.Box({x, storey * 0.38f}, {pitch * 0.6f, storey * 0.76f}, 0.05f, p::GreyDark,
                        0.8f);
                continue;
            }
            pen.Box({x, y + storey * 0.05f}, {pitch * 0.55f, storey * 0.55f}, 0.05f, glass, 0.7f)
                .Fade(Shade(glass, 0.4f), glass);
        }
    }
    float top = storey * static_cast<float>(walls);
    // Only a finished building gets the roof slab; with open floors the frame starts at that
    // height instead.
    if (walls > 0 && open == 0)
        pen.Box({0, top + 0.06f}, {width + 0.2f, 0.14f}, 0.05f, Shade(wall, -0.2f));
    // The whole frame is collected before drawing because Mark puts every outline behind every
    // fill. Drawn floor by floor, outlines would cut across the joints. Two open floors give eight
    // strokes, three posts and a beam for each.
    std::vector<std::vector<Vector2>> girders;
    for (int f = 0; f < open; ++f) {
        float y0 = top + storey * static_cast<float>(f), y1 = y0 + storey;
        for (float x : {-width / 2 + 0.08f, 0.f, width / 2 - 0.08f})
            girders.push_back({{x, y0}, {x, y1}});
        girders.push_back({{-width / 2 + 0.08f, y1}, {width / 2 - 0.08f, y1}});
    }
    if (!girders.empty()) Mark(pen, girders, 0.12f, beams, 1);
}

// y 0 is the top of the walls. The chimney is drawn first so that the slope hides its foot.
void Roof(Pen& pen, float w, Color col) {
    pen.Box({w * 0.24f, w * 0.3f}, {w * 0.13f, w * 0.32f}, 0.04f, p::RedDark);
    pen.Solid({{-w / 2 - 0.25f, -0.05f}, {w / 2 + 0.25f, -0.05f}, {0, w * 0.52f}}, 0.12f, col)
        .Fade(Shade(col, 0.15f), Shade(col, -0.1f));
    for (float t : {0.33f, 0.62f}) {
        // The tile lines shorten in step with the gable: at a fraction `t` of the height, 1 - t of
        // the half width is left. A further 0.1 at each end keeps them off the outline.
        float y = w * 0.52f * t, half = (w / 2 + 0.2f) * (1 - t);
        pen.Line({{-half + 0.1f, y}, {half - 0.1f, y}}, 0.04f, Shade(col, -0.2f));
    }
    pen.Disc({0, w * 0.2f}, w * 0.07f, p::Glass, 0.7f);
}

void House(Pen& pen, float w, float wall, Color walls, Color roofColor, bool roof, bool door) {
    pen.Box({0, wall / 2}, {w, wall}, 0.08f, walls).Fade(Shade(walls, 0.12f), walls);
    if (roof) {
        // Moves the origin to the top of the walls. The roof's lower edge is 0.05 below that and
        // covers the walls' upper outline.
        Pen top = pen.At({0, wall});
        Roof(top, w, roofColor);
    }
    if (door) {
        pen.Box({-w * 0.2f, wall * 0.3f}, {w * 0.22f, wall * 0.6f}, w * 0.05f, p::Blue, 0.8f)
            .Fade(p::BlueLight, p::Blue);
        pen.Circle({-w * 0.14f, wall * 0.28f}, w * 0.018f, p::Yellow);
    }
    // Both sides of the window depend on the width `w`, so a taller wall moves it up without
    // stretching it.
    pen.Box({w * 0.2f, wall * 0.55f}, {w * 0.24f, w * 0.22f}, 0.04f, p::Glass, 0.8f)
        .Fade(p::White, p::Glass);
    pen.Line({{w * 0.2f, wall * 0.55f - w * 0.11f}, {w * 0.2f, wall * 0.55f + w * 0.11f}}, 0.04f,
             p::White);
}

void RockShape(Pen& pen, Vector2 f, float w) {
    // The outline below is laid out 2.3 wide, so `k` scales it to `w`. `f` is the middle of the
    // rock's foot; the corner rounding scales too, while the crack keeps its stroke of 0.05.
    float k = w / 2.3f;
    std::vector<Vector2> pts{{-1.1f, 0},     {1.15f, 0},     {1.05f, 0.8f},  {0.6f, 1.45f},
                             {-0.1f, 1.55f}, {-0.75f, 1.2f}, {-1.15f, 0.65f}};
    for (Vector2& q : pts) q = f + q * k;
    pen.Solid(pts, 0.22f * k, p::Grey).Fade(p::GreyLight, p::Grey);
    pen.Poly({f + Vector2{-0.6f, 1.05f} * k, f + Vector2{-0.1f, 1.37f} * k,
              f + Vector2{0.35f, 1.25f} * k, f + Vector2{-0.2f, 0.95f} * k},
             0.1f * k, Shade(p::GreyLight, 0.3f));
    pen.Line(
        {f + Vector2{0.1f, 0.85f} * k, f + Vector2{0.3f, 0.6f} * k, f + Vector2{0.2f, 0.3f} * k},
        0.05f, p::GreyDark);
}

void StonePile(Pen& pen, Vector2 f, float w, int count) {
    // The bottom row holds half the stones, rounded up, and each row above has one fewer: 6 stones
    // stack 3, 2, 1 and 5 stack 3, 2. The minimum of 1 also avoids a division by zero when `count`
    // is 0, which draws nothing.
    int row = 0, placed = 0, perRow = std::max(1, (count + 1) / 2);
    float r = w / (static_cast<float>(perRow) * 2.1f);
    while (placed < count) {
        // Never less than one, so the loop always moves on; stones left over after the shrinking
        // rows go up one per row.
        int n = std::max(1, perRow - row);
        for (int i = 0; i < n && placed < count; ++i, ++placed) {
            // Centres the row on `f` and then shifts each stone by up to 0.15 r, so the pile does
            // not look machine-made.
            float x = (static_cast<float>(i) - (n - 1) / 2.f) * r * 2.05f +
                      (Jit(placed, 1) - 0.5f) * r * 0.3f;
            // Rows rise by 1.45 r while a stone is 1.64 r high, so each row sinks a little into
            // the one below.
            Vector2 c = f + Vector2{x, r * 0.8f + row * r * 1.45f};
            pen.Oval(c, {r * 1.05f, r * 0.82f}, Stone(placed), 0.8f);
            if (row > 0 || i == 0)
                pen.Ellipse(c + Vector2{-r * 0.3f, r * 0.3f}, {r * 0.35f, r * 0.18f}, p::Shine);
        }
        ++row;
    }
}

void SandPile(Pen& pen, Vector2 f, float w, float h, Color col) {
    std::vector<Vector2> pts;
    for (int i = 0; i <= 16; ++i) {
        float t = static_cast<float>(i) / 16.f, x = (t - 0.5f) * w;
        // A parabola, 0 at both ends and `h` in the middle, raised to 0.8 for fuller flanks: a
        // quarter of the way in it already stands at 0.79 h. The clamp keeps rounding from handing
        // pow a negative base, which would give NaN.
        float y = h * std::pow(std::max(0.f, 1 - 4 * (t - 0.5f) * (t - 0.5f)), 0.8f);
        pts.push_back(f + Vector2{x, y});
    }
    Color low = Shade(col, -0.15f);
    pen.Solid(pts, 0, col).Fade(Shade(col, 0.25f), low);
    // The grains stay within a quarter of the width from the middle and between 0.2 h and 0.65 h,
    // below the surface everywhere in that span.
    for (int i = 0; i < 5; ++i)
        pen.Circle(f + Vector2{(Jit(i, 8) - 0.5f) * w * 0.5f, h * (0.2f + 0.45f * Jit(i, 9))},
                   w * 0.018f, Shade(low, -0.1f));
}

void Grass(Pen& pen, float x0, float x1, float y, float h, Color col) {
    // One tuft per 0.7 h of length, at least one, then spread evenly. From 0 to 4 with `h` 0.5
    // that makes 11 tufts, 0.36 apart. `h` must be above 0.
    int tufts = std::max(1, static_cast<int>((x1 - x0) / (h * 0.7f)));
    float step = (x1 - x0) / static_cast<float>(tufts);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < tufts - row; ++i) {
            // The second row is shifted by half a step into the gaps, hence one tuft fewer, and is
            // drawn in front at 80 percent of the height. With a single tuft it is empty.
            float x = x0 + step * (static_cast<float>(i) + 0.5f + 0.5f * row);
            float t = h * (0.75f + 0.35f * Jit(i + 17 * row, 3)) * (row == 0 ? 1.f : 0.8f);
            Color tone = Shade(col, row == 0 ? -0.08f : 0.1f);
            float w = step * 0.55f;
            // Three blades as one outline, from the right root to the left one. The roots go 0.15
            // h below `y`, so the tuft overlaps the ground it grows from.
            std::vector<Vector2> tuft{
                {x + w, y - h * 0.15f},         {x + w * 0.9f, y + t * 0.75f},
                {x + w * 0.45f, y + t * 0.4f},  {x + w * 0.1f, y + t},
                {x - w * 0.25f, y + t * 0.45f}, {x - w * 0.75f, y + t * 0.85f},
                {x - w * 0.7f, y + t * 0.3f},   {x - w, y - h * 0.15f}};
            pen.Solid(tuft, 0, tone, 0.7f).Fade(Shade(tone, 0.2f), tone);
        }
}

// `across` and `up` count the gaps, so there is one more rod than gaps in each direction. Both
// must be at least 1, since they are divisors. `bl` is the lower left corner, and the level rods
// stick out 0.1 on each side.
void RodCage(Pen& pen, Vector2 bl, Vector2 size, int across, int up) {
    std::vector<std::vector<Vector2>> rods;
    for (int i = 0; i <= across; ++i) {
        float x = bl.x + size.x * static_cast<float>(i) / static_cast<float>(across);
        rods.push_back({{x, bl.y}, {x, bl.y + size.y}});
    }
    for (int j = 0; j <= up; ++j) {
        float y = bl.y + size.y * static_cast<float>(j) / static_cast<float>(up);
        rods.push_back({{bl.x - 0.1f, y}, {bl.x + size.x + 0.1f, y}});
    }
    Mark(pen, rods, 0.09f, kRod, 0.8f);
}

// Works in a pen turned by `degrees`, so rods and ties can be laid out level around the middle
// `c`. The ties come last and wrap over all three rods.
void RodBundle(Pen& pen, Vector2 c, float len, float degrees) {
    Pen b = pen.At(c, 1, degrees);
    std::vector<std::vector<Vector2>> rods;
    for (float y : {-0.12f, 0.f, 0.12f}) rods.push_back({{-len / 2, y}, {len / 2, y}});
    Mark(b, rods, 0.09f, kRod, 0.8f);
    for (float x : {-len * 0.25f, len * 0.25f})
        b.Box({x, 0}, {0.1f, 0.42f}, 0.04f, p::Yellow, 0.7f);
}

void Roller(Pen& pen, Vector2 at, float s, Color paint) {
    // The wire starts at the sleeve's right end and bends back under its middle. Handle and sleeve
    // are drawn afterwards and cover its two ends.
    pen.Line(
           {at + Vector2{0.45f, 0} * s, at + Vector2{0.62f, 0} * s, at + Vector2{0.62f, -0.35f} * s,
            at + Vector2{0.15f, -0.45f} * s, at + Vector2{0.15f, -1.6f} * s},
           0.07f * s, p::GreyLight)
        .Edge(0.8f);
    pen.Box(at + Vector2{0.15f, -1.75f} * s, Vector2{0.18f, 0.6f} * s, 0.08f * s, kWood, 0.8f);
    pen.Box(at, Vector2{0.9f, 0.36f} * s, 0.16f * s, paint).Fade(Shade(paint, 0.25f), paint);
    pen.Rect(at + Vector2{-0.05f, 0.08f} * s, Vector2{0.6f, 0.07f} * s, 0.03f * s, p::Shine);
}

void PaintPot(Pen& pen, Vector2 f, float s, Color paint) {
    // The handle goes behind the pot, and its lower ends vanish behind the pot's rim.
    pen.Arc(f + Vector2{0, 0.72f} * s, 0.32f * s, 10, 170, 0.05f * s, p::GreyDark);
    pen.Solid({f + Vector2{-0.35f, 0.75f} * s, f + Vector2{0.35f, 0.75f} * s,
               f + Vector2{0.28f, 0} * s, f + Vector2{-0.28f, 0} * s},
              0.06f * s, p::GreyLight)
        .Fade(p::White, p::Grey);
    pen.Oval(f + Vector2{0, 0.74f} * s, Vector2{0.33f, 0.08f} * s, paint, 0.6f);
    // The run of paint starts at the level of the paint's surface and has the same colour, so it
    // flows over the rim without a seam.
    pen.Poly({f + Vector2{0.05f, 0.74f} * s, f + Vector2{0.25f, 0.74f} * s,
              f + Vector2{0.2f, 0.4f} * s, f + Vector2{0.12f, 0.36f} * s},
             0.05f * s, paint);
}

void Lamp(Pen& pen, Vector2 f, float h) {
    // The see-through halo comes first, so post and bulb stay crisp in front of it.
    pen.Circle(f + Vector2{0.22f, h * 0.88f}, h * 0.2f, Color::Hex(0xfff3a0, 0.45f));
    pen.Line({f, f + Vector2{0, h * 0.95f}, f + Vector2{0.15f, h}, f + Vector2{0.22f, h * 0.96f}},
             0.08f, p::GreyDark)
        .Edge(0.8f);
    pen.Box(f + Vector2{0, 0.06f}, {0.3f, 0.12f}, 0.04f, p::GreyDark, 0.8f);
    pen.Disc(f + Vector2{0.22f, h * 0.9f}, h * 0.07f, p::YellowLight, 0.7f);
}

void Bunting(Pen& pen, Vector2 a, Vector2 b, float sag, int flags) {
    // The curve hangs below the straight line from `a` to `b`: 4t(1 - t) is 0 at both ends and 1
    // in the middle, so `sag` is the greatest drop.
    auto at = [&](float t) { return Vector2::Lerp(a, b, t) + Vector2{0, -sag * 4 * t * (1 - t)}; };
    std::vector<Vector2> rope;
    for (int i = 0; i <= 12; ++i) rope.push_back(at(static_cast<float>(i) / 12.f));
    pen.Line(rope, 0.035f, p::Outline);
    const Color colors[] = {p::Red, p::Yellow, p::Blue, p::Green, p::Orange, p::Purple};
    // Half a flag's width, 0.42 of the spacing along the straight line, which leaves gaps between
    // the flags. A span of 6 with 6 flags gives 0.42. `flags` must be above 0.
    float size = (b - a).magnitude() / static_cast<float>(flags) * 0.42f;
    for (int i = 0; i < flags; ++i) {
        // Flags hang in the middle of equal slots, so none sits on an end point; the same curve as
        // the rope keeps them attached to it.
        Vector2 c = at((static_cast<float>(i) + 0.5f) / static_cast<float>(flags));
        pen.Solid(
            {c + Vector2{-size, 0.02f}, c + Vector2{size, 0.02f}, c + Vector2{0, -size * 1.5f}},
            0.03f, colors[i % 6], 0.7f);
    }
}

void FlagPole(Pen& pen, Vector2 f, float h, Color flag) {
    Vector2 top = f + Vector2{0, h};
    // The cloth is drawn before the pole, which covers its inner edge. It flies to the right and
    // keeps its size of about 0.9 by 0.5 whatever the height, so `h` should be well above 0.5.
    pen.Solid(
        {top + Vector2{0.04f, -0.05f}, top + Vector2{0.5f, 0.02f}, top + Vector2{0.9f, -0.12f},
         top + Vector2{0.85f, -0.5f}, top + Vector2{0.45f, -0.42f}, top + Vector2{0.04f, -0.5f}},
        0.05f, flag, 0.8f);
    pen.Line({f, top}, 0.07f, p::GreyLight).Edge(0.8f);
    pen.Disc(top + Vector2{0, 0.05f}, 0.08f, p::Yellow, 0.7f);
}

void Smoke(Pen& pen, Vector2 from, float s) {
    // Each puff is higher, further right and bigger than the last: from radius 0.14 s at a height
    // of 0.3 s to 0.28 s at 1.0 s. The soft grey edge replaces the usual outline colour.
    for (int i = 0; i < 3; ++i)
        pen.Circle(from + Vector2{0.15f * i, 0.3f + 0.35f * i} * s, (0.14f + 0.07f * i) * s,
                   Color::Hex(0xf2f2f6))
            .Edge(0.6f, Shade(p::GreyLight, -0.1f));
}

}  // namespace art::front::mini
