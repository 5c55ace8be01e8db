/*
 * Holds the drawing pieces and rig helpers that the fleet's vehicles are put together from. The
 * drawing functions add shapes to a sprite the caller owns, and their order matters because later
 * shapes cover earlier ones. ClipToConvex works on plain points and hands back an outline for the
 * caller to draw. The rig helpers build lists of poses and anchors, with Spots naming wash spots
 * by position and PrepRig joining them to the fuel inlet.
 */
#include "art/fleet/build/common.h"

#include <cmath>

namespace art::detail::build {

void Chassis(Sprite& s, float rear, float front, float top, const std::vector<float>& wheels,
             Paint paint) {
    // One list of arches serves both the wells and the skirt's cut-outs, so the two line up.
    std::vector<Arch> arches;
    for (float x : wheels) arches.push_back({x, kArchRadius});
    WheelWells(s, kAxleY, arches);
    float middle = (rear + front) / 2, length = front - rear;
    s.RoundedRect({middle, -0.5f}, {length - 0.5f, 0.3f}, 0.1f, p::GreyDark).Outline(kLine);
    s.RoundedPolygon(ArchedSide(rear, front, -0.42f, top, kAxleY, arches), 0.09f, paint.main)
        .Gradient(paint.light, paint.dark)
        .Outline(kLine);
    // A pin-stripe along the skirt, broken by the arches.
    float stripeY = (top - 0.42f) / 2 + 0.06f;
    float from = rear + 0.2f;
    // `from` moves rightwards past each arch, so `wheels` must be in ascending x. Pieces of 0.2 or
    // shorter are dropped. On the cement mixer (-2.75 to 2.55, wheels at -2, -0.55 and 1.75) only
    // the stretch from 0.27 to 0.93 is long enough to be drawn.
    for (float x : wheels) {
        if (x - kArchRadius - 0.1f > from + 0.2f)
            s.RoundedRect({(from + x - kArchRadius - 0.1f) / 2, stripeY},
                          {x - kArchRadius - 0.1f - from, 0.07f}, 0.035f, paint.light);
        from = x + kArchRadius + 0.1f;
    }
    if (front - 0.2f > from + 0.2f)
        s.RoundedRect({(from + front - 0.2f) / 2, stripeY}, {front - 0.2f - from, 0.07f}, 0.035f,
                      paint.light);
    s.RoundedRect({front + 0.06f, -0.27f}, {0.26f, 0.44f}, 0.09f, p::GreyLight)
        .Outline(kLine);  // front bumper
    s.RoundedRect({rear - 0.04f, -0.24f}, {0.22f, 0.38f}, 0.07f, p::GreyLight).Outline(kLine);
    s.RoundedRect({rear + 0.1f, 0.0f}, {0.15f, 0.2f}, 0.05f, p::Red).Outline(kLine * 0.7f);
    Headlight(s, {front - 0.12f, 0.0f}, 0.11f);
}

// Coordinates are relative to the cabin's middle, which is where a rig's anchor point for this
// part puts it. The beacon has its own colour and does not follow the paint.
Sprite Cabin(std::string name, Paint paint, Color beacon) {
    Sprite s(std::move(name));
    s.RoundedRect({-0.1f, 1.0f}, {0.5f, 0.15f}, 0.07f, beacon).Outline(kLine * 0.8f);  // beacon
    s.Circle({-0.2f, 1.02f}, 0.04f, p::Shine);
    s.RoundedPolygon({{-0.8f, -0.9f},
                      {0.82f, -0.9f},
                      {0.82f, 0.1f},
                      {0.62f, 0.78f},
                      {0.35f, 0.92f},
                      {-0.8f, 0.92f}},
                     0.2f, paint.main)
        .Gradient(paint.light, paint.main)
        .Outline(kLine);
    s.RoundedPolygon({{-0.6f, 0.0f}, {0.64f, 0.0f}, {0.46f, 0.66f}, {-0.6f, 0.66f}}, 0.1f, p::Glass)
        .Gradient(p::White, p::Glass)
        .Outline(kLine * 0.8f);
    // The driver goes on after the glass and before the glare, so the glass does not cover the
    // face and the reflection lies over it.
    Driver(s, {-0.1f, 0.32f}, 0.95f);
    Glare(s, {0.18f, 0.1f}, {0.36f, 0.52f}, 0.07f);
    s.Stroke({{-0.6f, -0.12f}, {-0.6f, -0.76f}, {0.5f, -0.76f}, {0.5f, -0.12f}}, 0.04f,
             paint.dark);                                                // door seam
    s.RoundedRect({0.28f, -0.3f}, {0.24f, 0.07f}, 0.035f, p::GreyDark);  // handle
    s.Stroke({{0.8f, 0.3f}, {0.98f, 0.3f}}, 0.04f, p::GreyDark);         // mirror arm
    s.RoundedRect({1.0f, 0.22f}, {0.1f, 0.3f}, 0.04f, p::GreyLight).Outline(kLine * 0.7f);
    s.RoundedRect({0.05f, -0.88f}, {1.3f, 0.1f}, 0.05f, paint.dark);  // step
    return s;
}

// The drop is a small circle with a triangle on top, whose tip is 0.08 above the centre. Use the
// same `at` for the rig's fuel inlet, or the anchor will not sit on the drawn cap.
void FuelCap(Sprite& s, Vector2 at) {
    s.Circle(at, 0.2f, p::GreyLight).Gradient(p::White, p::Grey).Outline(kLine);
    s.Circle(at, 0.12f, p::GreyDark);
    s.Circle(at + Vector2{0, -0.02f}, 0.05f, p::Green);
    s.Polygon({at + Vector2{-0.04f, 0.0f}, at + Vector2{0.04f, 0.0f}, at + Vector2{0, 0.08f}},
              p::Green);
}

// The tank's middle is 0.18 below the cap and its height is 0.4, so its top edge is 0.02 above the
// cap's centre. The cap is drawn last to cover that edge and stay whole.
void FuelTank(Sprite& s, Vector2 cap, float width) {
    Vector2 centre = cap + Vector2{0, -0.18f};
    s.RoundedRect(centre, {width, 0.4f}, 0.14f, p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    for (float side : {-1.f, 1.f})
        s.Stroke({centre + Vector2{side * width * 0.32f, -0.17f},
                  centre + Vector2{side * width * 0.32f, 0.17f}},
                 0.035f, p::Grey);
    FuelCap(s, cap);
}

void WoodenDeck(Sprite& s, float left, float right, float plank) {
    s.RoundedRect({(left + right) / 2, 0.33f}, {right - left, 0.2f}, 0.06f, p::Earth)
        .Gradient(p::EarthLight, p::EarthDark)
        .Outline(kLine);
    // Seams start one plank in and stop 0.1 before the right end, so none lands on the outline. A
    // deck from 0 to 2 with planks of 0.5 gets seams at 0.5, 1.0 and 1.5. `plank` must be positive
    // or x never reaches the end.
    for (float x = left + plank; x < right - 0.1f; x += plank)
        s.Stroke({{x, 0.26f}, {x, 0.4f}}, 0.035f, p::EarthDark);
}

// The top is a third as wide as the foot, for example 0.7 below and about 0.23 above. `foot` is a
// height in the sprite's units, not a length, so it should lie below `top.y`.
void Stand(Sprite& s, Vector2 top, float foot, float spread) {
    s.RoundedPolygon({{top.x - spread / 2, foot},
                      {top.x + spread / 2, foot},
                      {top.x + spread / 6, top.y},
                      {top.x - spread / 6, top.y}},
                     0.05f, p::GreyDark)
        .Outline(kLine);
}

Rig PrepRig(std::string_view name, std::vector<Part> parts, std::vector<Pose> poses,
            std::string_view inletPart, Vector2 inlet, std::vector<Anchor> spots,
            std::vector<std::string_view> looseParts) {
    // The fuel inlet is the first anchor and the wash spots follow in their given order.
    Rig rig{name,
            std::move(parts),
            std::move(poses),
            {{"FuelInlet", inletPart, inlet}},
            std::move(looseParts)};
    rig.anchors.insert(rig.anchors.end(), spots.begin(), spots.end());
    return rig;
}

// Names follow the order of this list: Spot0 to Spot4 are on the box, Spot5 to Spot7 on the cabin,
// Spot8 and Spot9 on the chassis. Inserting a line renames the ones after it.
std::vector<Anchor> BoxTruckSpots() {
    return Spots({{"ScalingParts0", {-1.3f, 1.35f}},
                  {"ScalingParts0", {-0.4f, 0.55f}},
                  {"ScalingParts0", {0.6f, 1.3f}},
                  {"ScalingParts0", {1.3f, 0.5f}},
                  {"ScalingParts0", {-1.45f, 0.4f}},
                  {"MovingParts1", {-0.4f, -0.45f}},
                  {"MovingParts1", {0.3f, -0.55f}},
                  {"MovingParts1", {0.5f, 0.45f}},
                  {"MovingParts0", {-2.1f, -0.05f}},
                  {"MovingParts0", {1.2f, -0.05f}}});
}

void Bolts(Sprite& s, const std::vector<Vector2>& at, float radius, Color color) {
    for (Vector2 c : at) {
        s.Circle(c, radius, color).Outline(kLine * 0.5f);
        // The glint sits up and to the left, with offset and size scaled by the radius, so bolts
        // of different sizes look alike.
        s.Circle(c + Vector2{-0.3f, 0.3f} * radius, radius * 0.35f, p::Shine);
    }
}

void Lattice(Sprite& s, Vector2 a, Vector2 b, float depth, Paint paint) {
    Vector2 along = b - a;
    float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A girder of no length has no direction, and the division below would fail, so nothing is
    // drawn.
    if (length <= 0) return;
    Vector2 dir = along * (1 / length), side{-dir.y * depth / 2, dir.x * depth / 2};
    float chord = std::min(0.12f, depth * 0.25f);
    // The bracing first, so the chords' outlines cover its ends.
    int bays = std::max(1, static_cast<int>(std::round(length / depth)));
    std::vector<Vector2> zig;
    for (int i = 0; i <= bays; ++i) {
        Vector2 at = a + along * (static_cast<float>(i) / static_cast<float>(bays));
        zig.push_back(at + (i % 2 == 0 ? side : side * -1.f));
    }
    s.Stroke(zig, chord * 0.7f, paint.dark).Outline(kLine * 0.6f);
    for (Vector2 edge : {side, side * -1.f})
        s.Stroke({a + edge, b + edge}, chord, paint.main).Outline(kLine * 0.8f);
}

// Cuts the subject by each edge of `clip` in turn, keeping the inner side, so what remains lies
// inside them all. This works only because `clip` is convex. Fewer than three points, in `clip` or
// in the result, give an empty list, which callers should check before drawing.
std::vector<Vector2> ClipToConvex(std::vector<Vector2> subject, const std::vector<Vector2>& clip) {
    if (clip.size() < 3) return {};
    // The sign of the area tells which way `clip` runs. Multiplying by it makes "inside" positive
    // for both directions, and a point exactly on an edge counts as inside.
    float winding = engine::tessellation::SignedArea(clip) >= 0 ? 1.f : -1.f;
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
        auto inside = [&](Vector2 q) {
            return winding * ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) >= 0;
        };
        // dq and dr measure how far each end is from the edge's line, with opposite signs, so
        // their ratio gives the crossing: dq = 3 and dr = -1 cut at 3/4 of the way. It is called
        // only when one end is inside and the other strictly outside, so the divisor is not zero.
        auto cut = [&](Vector2 q, Vector2 r) {
            float dq = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            float dr = (b.x - a.x) * (r.y - a.y) - (b.y - a.y) * (r.x - a.x);
            return q + (r - q) * (dq / (dq - dr));
        };
        std::vector<Vector2> kept;
        // Each side from q to r adds q if it is inside, then the crossing point if the side passes
        // through the edge. This keeps the points in order around the ring.
        for (size_t j = 0; j < subject.size(); ++j) {
            Vector2 q = subject[j], r = subject[(j + 1) % subject.size()];
            if (inside(q)) {
                kept.push_back(q);
                if (!inside(r)) kept.push_back(cut(q, r));
            } else if (inside(r)) {
                kept.push_back(cut(q, r));
            }
        }
        subject = std::move(kept);
    }
    return subject.size() >= 3 ? subject : std::vector<Vector2>{};
}

// `also` is taken by value and extended, so the caller's list stays as it was and the hidden
// entries come after the given poses.
std::vector<PartPose> Hidden(std::initializer_list<std::string_view> roles,
                             std::vector<PartPose> also) {
    for (std::string_view role : roles) also.push_back({.role = role, .hidden = true});
    return also;
}

// Names run out after Spot11. A thirteenth spot would be dropped without a message, so extend
// kSpotNames before adding more.
std::vector<Anchor> Spots(std::initializer_list<SpotAt> spots) {
    std::vector<Anchor> out;
    size_t i = 0;
    for (const SpotAt& spot : spots)
        if (i < std::size(kSpotNames)) out.push_back({kSpotNames[i++], spot.part, spot.at});
    return out;
}

}  // namespace art::detail::build
