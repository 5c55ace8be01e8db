/*
 * Draws the shared pieces of the earth-moving machines by appending shapes to a Sprite, where
 * later shapes cover earlier ones, so the order of calls within a function is part of the picture.
 * The heap painters share one path: Heap::Top computes the outline, Mound fills it, and TopAt
 * reads its height so that stones, chips and grains stay under it; LoadSprite picks a painter and
 * sets the heap on the pivot. Variation comes from Hash with fixed seeds, not from stored state,
 * so a piece keeps its look from run to run. The last functions edit rig data instead: wash spots
 * and mirrored poses.
 */
#include "art/fleet/earth/kit.h"

#include <algorithm>
#include <cmath>

namespace art::detail::earth {

void Pin(Sprite& s, Vector2 c, float r) {
    s.Circle(c, r, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle(c, r * 0.4f, p::GreyDark);
}

// The barrel takes 55% of the distance from `a` to `b` and the thinner rod the rest, so both
// lengthen with the span. From (0.7, 0.55) to (2.2, 0.2) they meet at (1.525, 0.3575). The rod is
// drawn first so that the barrel's end covers the joint.
void Ram(Sprite& s, Vector2 a, Vector2 b, float width) {
    Vector2 mid = Vector2::Lerp(a, b, 0.55f);
    s.Stroke({mid, b}, width * 0.55f, p::GreyLight).Outline(kLine * 0.7f);
    s.Stroke({a, mid}, width, p::GreyDark).Outline(kLine * 0.7f);
    s.Circle(a, width * 0.45f, p::Grey);
}

void Tower(Sprite& s, float left, float right, float shoulder, Vector2 pin, Color body,
           Color light) {
    s.RoundedPolygon({{left, 0.2f},
                      {right, 0.2f},
                      {right - 0.2f, shoulder},
                      {pin.x + 0.4f, pin.y + 0.15f},
                      {pin.x - 0.35f, pin.y + 0.15f},
                      {left, shoulder}},
                     0.14f, body)
        .Gradient(light, body)
        .Outline(kLine);
    s.Circle(pin, 0.24f, p::GreyLight).Outline(kLine);
}

void FuelCap(Sprite& s, Vector2 c) {
    s.Circle(c, 0.16f, p::GreyDark).Outline(kLine * 0.8f);
    s.Circle(c, 0.11f, p::GreyLight);
    s.Circle(c, 0.05f, p::Green);
}

// The dark box is laid first and shows through as the gaps between the yellow stripes.
void HazardStripes(Sprite& s, Vector2 min, Vector2 max, float width) {
    s.RoundedRect((min + max) * 0.5f, max - min, 0.05f, p::GreyDark).Outline(kLine * 0.7f);
    float h = max.y - min.y;
    // Each stripe leans right by nearly the box's height, so the test includes `h` to keep its top
    // corner inside; what is left at the right end stays dark. A step of two widths makes gaps as
    // wide as stripes. For a box from (-1.6, -0.2) to (-0.4, 0.2) and width 0.14, x takes -1.56,
    // -1.28 and -1.00: three stripes. The width must be above 0, or x never advances.
    for (float x = min.x + 0.04f; x + width + h < max.x; x += width * 2)
        s.Polygon({{x, min.y + 0.03f},
                   {x + width, min.y + 0.03f},
                   {x + width + h - 0.06f, max.y - 0.03f},
                   {x + h - 0.06f, max.y - 0.03f}},
                  p::Yellow);
}

void Cab::Draw(Sprite& s) const {
    float h = max.y - min.y;
    s.RoundedPolygon({min,
                      {max.x, min.y},
                      {max.x, max.y - slant * 1.6f},
                      {max.x - slant, max.y},
                      {min.x, max.y}},
                     0.15f, body)
        .Gradient(light, body)
        .Outline(kLine);
    // The window fills the upper part, parallel to the slanted front.
    float wl = min.x + 0.18f, wr = max.x - 0.16f, wb = min.y + h * 0.45f, wt = max.y - 0.17f;
    // The front edge drops with the slant, and the max keeps it at least 0.1 tall when a steep
    // slant would push it below the sill.
    s.RoundedPolygon({{wl, wb},
                      {wr, wb},
                      {wr, std::max(wb + 0.1f, wt - slant * 1.3f)},
                      {wr - slant * 0.85f, wt},
                      {wl, wt}},
                     0.08f, p::Glass)
        .Gradient(p::White, p::Glass)
        .Outline(kLine * 0.8f);
    // The driver shrinks with a low window but never grows past full size: glass 0.36 tall gives
    // 0.5, and 0.9 tall still gives 1.
    float size = std::min(1.0f, (wt - wb) / 0.72f);
    // Driver after glass, glare after driver: the face shows over the window and the reflection
    // lies on top of both.
    Driver(s, {(wl + wr) * 0.5f - 0.04f, wb + (wt - wb) * 0.42f}, size);
    Glare(s, {wr - 0.22f, wb + 0.1f}, {wr - 0.12f, wb + (wt - wb) * 0.7f}, 0.06f);
    s.Stroke({{wl, wb - 0.1f}, {wl, min.y + 0.12f}}, 0.04f, Shade(body, -0.15f));  // door seam
    s.RoundedRect({wl + 0.25f, wb - 0.22f}, {0.22f, 0.07f}, 0.035f, p::GreyDark);  // handle
}

// Wells and rail go down first, so the side panel hides all but what shows through its arches and
// below its edge. The rail reaches down to -0.65 and the panel to -0.42, which leaves a 0.23 strip
// of rail in view.
void TruckFrame::Draw(Sprite& s) const {
    WheelWells(s, archY, arches);
    s.RoundedRect({(left + right) * 0.5f, -0.5f}, {right - left - 0.5f, 0.3f}, 0.1f, p::GreyDark)
        .Outline(kLine);
    s.RoundedPolygon(ArchedSide(left, right, -0.42f, top, archY, arches), 0.08f, body)
        .Gradient(light, dark)
        .Outline(kLine);
    // Writing the bound as i + 1 < size keeps an empty arch list from wrapping the unsigned count;
    // with one arch there is no gap and no rivet. The arches should be listed from one end to the
    // other, since rivets go between neighbours in the list.
    for (size_t i = 0; i + 1 < arches.size(); ++i)  // rivets between the wheels
        for (float t : {0.35f, 0.5f, 0.65f})
            s.Circle({arches[i].x + (arches[i + 1].x - arches[i].x) * t, (top - 0.42f) * 0.5f},
                     0.045f, dark);
    s.RoundedRect({right + 0.06f, -0.28f}, {0.26f, 0.42f}, 0.08f, p::GreyLight).Outline(kLine);
    s.RoundedRect({left - 0.05f, -0.22f}, {0.2f, 0.36f}, 0.06f, p::GreyLight).Outline(kLine);
    s.RoundedRect({left + 0.08f, top - 0.2f}, {0.16f, 0.22f}, 0.05f, p::Red).Outline(kLine * 0.7f);
    Headlight(s, {right - 0.14f, top - 0.22f}, 0.11f);
}

// Uses a fixed share of the cabin's height instead of Draw's window corners, so a change to the
// window there needs a look here. A cabin from y 0.3 to 2.25 gives 1.70, within the glass that
// runs from 1.18 to 2.08.
Vector2 Cab::window() const {
    float h = max.y - min.y;
    return {(min.x + max.x) * 0.5f, min.y + h * 0.72f};
}

Sprite ExhaustSprite(const char* name, float height) {
    Sprite s(name);
    s.RoundedRect({0, height * 0.5f}, {0.16f, height}, 0.07f, p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    s.RoundedRect({0, height - 0.04f}, {0.24f, 0.1f}, 0.04f, p::GreyDark).Outline(kLine * 0.7f);
    s.RoundedRect({0, 0.06f}, {0.26f, 0.12f}, 0.05f, p::GreyDark).Outline(kLine * 0.7f);
    return s;
}

Sprite BeaconSprite(const char* name, Color glow) {
    Sprite s(name);
    s.RoundedRect({0, 0.05f}, {0.34f, 0.1f}, 0.04f, p::GreyDark).Outline(kLine * 0.7f);
    // The half circle starts at y 0.1, the top of the foot, and closing the polygon gives the dome
    // its flat underside.
    s.Polygon(ArcPoints({0, 0.1f}, 0.15f, 0, 180, 12), glow).Outline(kLine * 0.8f);
    s.Circle({-0.05f, 0.17f}, 0.04f, p::Shine);
    return s;
}

// With walls, a floor corner is added at each end, directly under the first and last dome points,
// which makes the sides vertical. Without walls the base is the floor itself and the curve starts
// there. The control points at 33% and 79% of the width move with the seed; the one at 55% is set
// to the full height.
std::vector<Vector2> Heap::Top() const {
    // A pile rises from the floor; a load's dome rises from the top of its walls.
    const float w = x1 - x0, base = floor + height * walls, rise = height * (1 - walls);
    std::vector<Vector2> pts;
    if (walls > 0) pts.push_back({x0, floor});
    for (Vector2 q : Smooth({{x0, base},
                             {x0 + w * 0.12f, base + rise * 0.58f},
                             {x0 + w * 0.33f, base + rise * (0.9f + 0.08f * Hash(seed, 1))},
                             {x0 + w * 0.55f, base + rise},
                             {x0 + w * 0.79f, base + rise * (0.75f + 0.1f * Hash(seed, 2))},
                             {x0 + w * 0.93f, base + rise * 0.4f},
                             {x1, base}},
                            5))
        pts.push_back(q);
    if (walls > 0) pts.push_back({x1, floor});
    return pts;
}

namespace {

// The heap's body under its top line, with the dark outline round the silhouette.
void Mound(Sprite& s, const Heap& h, Color top, Color bottom) {
    // The polygon closes from the last point back to the first, and that edge is the heap's floor.
    s.RoundedPolygon(h.Top(), 0.05f, top).Gradient(top, bottom).Outline(kLine);
}

// Where along the heap's top line (0..1 from the left) lies the point at x.
float TopAt(const std::vector<Vector2>& top, float x) {
    // Interpolates between the two neighbouring points, so `top` must be non-empty and run from
    // left to right. A walled heap has two points at the same x at each end; the 1e-4 floor stops
    // that step from dividing by zero. Past the right end the last height is returned.
    for (size_t i = 1; i < top.size(); ++i)
        if (x <= top[i].x) {
            float t = (x - top[i - 1].x) / std::max(1e-4f, top[i].x - top[i - 1].x);
            return top[i - 1].y + (top[i].y - top[i - 1].y) * t;
        }
    return top.back().y;
}

}  // namespace

void Stone(Sprite& s, Vector2 c, float r, int seed, Color base) {
    // An irregular pebble of ten points. Its outline is a dark copy a little larger drawn
    // behind it, which costs far fewer triangles than a stroked outline on every stone of
    // a heap.
    constexpr int kPoints = 10;
    std::vector<Vector2> shape, rim;
    for (int i = 0; i < kPoints; ++i) {
        float a = static_cast<float>(i) * 360.f / kPoints * engine::Mathf::Deg2Rad;
        // The reach is computed once per point and used for both the stone and its rim, so the rim
        // follows every bump.
        float reach = r * (0.85f + 0.25f * Hash(seed, i));
        Vector2 d{std::cos(a) * 1.15f, std::sin(a) * 0.88f};
        shape.push_back(c + d * reach);
        rim.push_back(c + d * (reach + kLine * 0.8f));
    }
    s.Polygon(rim, p::Outline);
    s.Polygon(shape, base).Gradient(Shade(base, 0.3f), base);
    // The highlight sits at the same upper left place on each stone, whatever its seed, so a heap
    // looks lit from one side.
    s.Polygon({c + Vector2{-0.55f, 0.2f} * r, c + Vector2{-0.2f, 0.5f} * r,
               c + Vector2{-0.05f, 0.35f} * r, c + Vector2{-0.4f, 0.05f} * r},
              Shade(base, 0.45f));
}

// Spacing and stone sizes depend on the running number `n` alone; the heap's seed changes the
// outline, the colours and the stones' shapes. `stoneSize` must be above 0 for the loops to
// advance.
void StoneHeap(Sprite& s, const Heap& h, float stoneSize) {
    Mound(s, h, p::Grey, p::GreyDark);
    std::vector<Vector2> top = h.Top();
    // Rows of stones from the floor up; each stone sits inside the heap's outline.
    int n = 0;
    for (float y = h.floor + stoneSize * 0.8f; y < h.floor + h.height; y += stoneSize * 1.25f) {
        for (float x = h.x0 + stoneSize * (1.0f + 0.5f * Hash(n, 7)); x < h.x1 - stoneSize;
             x += stoneSize * (1.7f + 0.4f * Hash(n, 8))) {
            // Counted before the skip below, so a position above the outline still uses up its
            // number and each position has its own.
            ++n;
            float limit = TopAt(top, x) - stoneSize * 0.55f;
            if (y > limit) continue;
            // Both tests hash the same arguments and so see the same value: below 0.35 light, from
            // there to 0.75 grey, above that darker.
            Color c = Hash(n + h.seed, 3) < 0.35f   ? p::GreyLight
                      : Hash(n + h.seed, 3) < 0.75f ? p::Grey
                                                    : Shade(p::Grey, -0.12f);
            Stone(s, {x, y}, stoneSize * (0.8f + 0.35f * Hash(n, 5)), n + h.seed * 31, c);
        }
    }
}

void GravelHeap(Sprite& s, const Heap& h) {
    Mound(s, h, p::Grey, Shade(p::GreyDark, 0.1f));
    std::vector<Vector2> top = h.Top();
    const Color chips[] = {p::GreyLight, p::GreyDark, p::White, Shade(p::Grey, -0.2f)};
    // The count follows the box around the heap: 2 wide and 1 tall gives 90 + 10 = 100 chips.
    // Fewer are drawn where the outline is low, because a skipped chip is not tried again.
    const int count = static_cast<int>((h.x1 - h.x0) * h.height * 45.f) + 10;
    for (int i = 0; i < count; ++i) {
        float x = h.x0 + (h.x1 - h.x0) * (0.05f + 0.9f * Hash(i, h.seed + 20));
        float limit = TopAt(top, x) - 0.07f;
        // Skips places where the heap is 0.14 tall or less; elsewhere the range for y on the next
        // line stays positive.
        if (limit <= h.floor + 0.07f) continue;
        float y = h.floor + 0.06f + (limit - h.floor - 0.06f) * Hash(i, h.seed + 21);
        float r = 0.05f + 0.04f * Hash(i, 22);
        float turn = 360.f * Hash(i, 24);
        s.Polygon({{x - r, y - r * 0.6f}, {x + r, y - r * 0.8f}, {x + r * 0.6f, y + r}},
                  chips[i % 4])
            .Rotate(turn);
    }
}

void MudHeap(Sprite& s, const Heap& h) {
    Mound(s, h, p::Earth, p::EarthDark);
    std::vector<Vector2> top = h.Top();
    for (int i = 0; i < 7; ++i) {  // wet lumps and shine
        float x = h.x0 + (h.x1 - h.x0) * (0.15f + 0.7f * Hash(i, h.seed + 30));
        float limit = TopAt(top, x);
        float y = h.floor + (limit - h.floor) * (0.3f + 0.4f * Hash(i, h.seed + 31));
        float r = 0.06f + 0.08f * Hash(i, 32);
        s.Ellipse({x, y}, {r * 1.5f, r}, Shade(p::EarthDark, -0.1f));
    }
    // Drops the first four and last eight points so the shine stops short of both feet. This needs
    // clearly more than twelve points from Heap::Top, so mind it when changing the smoothing
    // there.
    s.Stroke(std::vector<Vector2>(top.begin() + 4, top.end() - 8), 0.06f, p::EarthLight);
}

void SandHeap(Sprite& s, const Heap& h) {
    Mound(s, h, p::YellowLight, p::EarthLight);
    std::vector<Vector2> top = h.Top();
    // The number of grains is fixed, unlike the gravel's, so a larger heap looks more thinly
    // sprinkled.
    for (int i = 0; i < 30; ++i) {  // grains
        float x = h.x0 + (h.x1 - h.x0) * (0.1f + 0.8f * Hash(i, h.seed + 40));
        float limit = TopAt(top, x) - 0.06f;
        if (limit <= h.floor + 0.06f) continue;
        float y = h.floor + 0.05f + (limit - h.floor - 0.05f) * Hash(i, h.seed + 41);
        s.Circle({x, y}, 0.025f + 0.02f * Hash(i, 42), p::Earth);
    }
}

Sprite LoadSprite(const char* name, Load kind, float halfWidth, float below, float above,
                  int seed) {
    Sprite s(name);
    // The wall fraction is chosen so that the walls end at y 0, the pivot. With `below` 0.3 and
    // `above` 0.5 the floor is -0.3, the height 0.8 and the fraction 0.375, and -0.3 + 0.8 * 0.375
    // = 0. The two depths must not add up to 0.
    const Heap heap{-halfWidth, halfWidth, -below, below + above, seed, below / (below + above)};
    // A new Load value needs its own case; without one the sprite comes back empty.
    switch (kind) {
        case Load::Stones:
            StoneHeap(s, heap, 0.13f);
            break;
        case Load::Gravel:
            GravelHeap(s, heap);
            break;
        case Load::Mud:
            MudHeap(s, heap);
            break;
        case Load::Sand:
            SandHeap(s, heap);
            break;
    }
    return s;
}

Sprite AtPivot(const char* name, const Sprite& drawn, Vector2 pivot) {
    Sprite s(name);
    // Shifting by minus the pivot brings that point to the origin: with pivot (0.2, 1.3), what was
    // drawn there lands on (0, 0).
    s.Append(drawn, -pivot);
    return s;
}

// Spots already on the rig are counted first, so a second call carries on the numbering: after
// eleven spots the next is Spot11. This relies on the earlier ones being numbered from 0 without
// gaps. Points beyond the twelve names are dropped without notice.
void AddSpots(Rig& rig, const std::vector<std::pair<std::string_view, Vector2>>& spots) {
    size_t next = 0;
    for (const Anchor& a : rig.anchors)
        if (a.name.substr(0, 4) == "Spot") ++next;
    for (const auto& [part, at] : spots)
        if (next < kSpotNames.size()) rig.anchors.push_back({kSpotNames[next++], part, at});
}

// Walks the rig's parts, not the pose's, because parts the pose leaves alone must be mirrored as
// well. A role missing from the rig is ignored, and if the pose lists a role twice the last entry
// wins. Vertical shifts and other settings of the entry are carried over.
Pose FacingLeft(const Rig& rig, const Pose& pose, std::string_view name) {
    Pose out{name, {}};
    for (const Part& part : rig.parts) {
        PartPose pp{part.role};
        for (const PartPose& q : pose.parts)
            if (q.role == part.role) pp = q;
        // Mirrored about the root's vertical axis: x offsets and turns change sign.
        float x = part.offset.x + pp.shift.x;
        // The shift is added to the part's offset, so the offset has to be taken off again. A
        // wheel at 1.35 with no shift gets -2.70, and 1.35 - 2.70 = -1.35.
        pp.shift.x = -x - part.offset.x;
        pp.degrees = -pp.degrees;
        pp.scale.x = -pp.scale.x;
        out.parts.push_back(pp);
    }
    return out;
}

}  // namespace art::detail::earth
