// The level 8 tower crane: a yellow lattice crane with a two-piece jib, a hook block in
// hazard stripes and a concrete floor slab on its chains.

#include "art/fleet/build/tower_crane.h"

#include <cmath>

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace tower_crane;

// Draws the tower crane in pieces and poses them as a rig. Mast, jibs, trolley, hook and the two
// loads are separate sprites so that the jibs can turn while the hook stays plumb. Shared lengths
// such as kCable, kChain and kSlabWidth tie the pieces together, and FloorSlab holds the slab
// drawing apart from its chains. Within a sprite, shapes are added from back to front, so moving a
// call changes what covers what.
Sprite MastSprite() {
    Sprite s("TowerCraneMast");
    // The counter-jib and its pendant from the apex, behind the mast.
    Vector2 apex{0, 8.6f}, counterEnd{2.7f, kMastHead.y};
    s.Stroke({apex, counterEnd + Vector2{-0.1f, 0.1f}}, 0.05f, p::GreyDark);
    Lattice(s, kMastHead + Vector2{0.3f, 0}, counterEnd, 0.36f, kYellowPaint);
    // The weight, its lines and the cab below use fixed heights, while the counter-jib, apex frame
    // and mast top follow kMastHead; if the mast head moves, these have to be moved by hand.
    s.RoundedRect({2.3f, 5.92f}, {0.95f, 0.9f}, 0.08f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);  // counterweight
    for (float y : {5.7f, 6.0f, 6.25f}) s.Stroke({{1.9f, y}, {2.7f, y}}, 0.035f, p::GreyDark);
    // Apex frame.
    s.RoundedPolygon({{-0.42f, kMastHead.y + 0.1f}, {0.42f, kMastHead.y + 0.1f}, apex}, 0.05f,
                     p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    s.Circle(apex, 0.12f, p::Red).Outline(kLine * 0.8f);  // warning light
    // The foot and the mast.
    s.RoundedRect({0, -0.98f}, {2.2f, 0.44f}, 0.1f, p::Grey)
        .Gradient(p::GreyLight, p::GreyDark)
        .Outline(kLine);
    // The lattice starts at -0.76, exactly the top of the foot (-0.98 + 0.22). Its upper end is
    // covered by the plate drawn next, which spans 0.23 below to 0.03 above the mast head.
    Lattice(s, {0, -0.76f}, {0, kMastHead.y - 0.15f}, 0.9f, kYellowPaint);
    s.RoundedRect({0, kMastHead.y - 0.1f}, {1.3f, 0.26f}, 0.08f, p::GreyDark).Outline(kLine);
    // The operator's cab beside the mast head.
    s.RoundedPolygon({{0.45f, 5.3f}, {1.35f, 5.3f}, {1.5f, 5.85f}, {1.35f, 6.25f}, {0.45f, 6.25f}},
                     0.1f, p::White)
        .Gradient(p::White, p::GreyLight)
        .Outline(kLine);
    s.RoundedPolygon({{0.6f, 5.72f}, {1.38f, 5.72f}, {1.28f, 6.12f}, {0.6f, 6.12f}}, 0.06f,
                     p::Glass)
        .Outline(kLine * 0.7f);
    // Comes after the window, otherwise the glass would cover the driver.
    Driver(s, {0.95f, 5.82f}, 0.7f);
    s.RoundedRect({0.95f, 5.42f}, {0.8f, 0.1f}, 0.04f, p::Orange);
    return s;
}

// Serves both jibs, which differ in name, tip and depth. The jib starts at the origin, the point
// it turns about, and that hub is drawn larger than the one at the tip.
Sprite JibSprite(const char* name, Vector2 tip, float depth) {
    Sprite s(name);
    Lattice(s, {0, 0}, tip, depth, kYellowPaint);
    s.Circle(tip, 0.16f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle({0, 0}, 0.2f, p::GreyLight).Outline(kLine);
    s.Circle({0, 0}, 0.07f, p::GreyDark);
    return s;
}

Sprite TrolleySprite() {
    Sprite s("TowerCraneTrolley");
    s.Circle({0, 0}, 0.26f, p::Red).Gradient(Shade(p::Red, 0.2f), p::RedDark).Outline(kLine);
    s.Circle({0, 0}, 0.15f, p::GreyLight).Outline(kLine * 0.6f);
    s.Circle({0, 0}, 0.05f, p::GreyDark);
    return s;
}

Sprite HookSprite() {
    Sprite s("TowerCraneHook");
    // Everything below the cable is measured up from -kCable, so changing kCable lengthens the
    // ropes and leaves block and hook unchanged. The hook's arc has its centre 0.13 above that
    // level and a radius of 0.13, so its lowest point is exactly -kCable.
    const float blockY = -kCable + 0.55f;
    for (float x : {-0.06f, 0.06f}) s.Stroke({{x, 0}, {x, blockY}}, 0.04f, p::GreyDark);
    std::vector<Vector2> block{{-0.28f, blockY - 0.24f},
                               {0.28f, blockY - 0.24f},
                               {0.28f, blockY + 0.2f},
                               {-0.28f, blockY + 0.2f}};
    s.RoundedPolygon(block, 0.08f, p::Yellow).Outline(kLine);
    // Starting left of the block lets the first slanted stripe fill its upper left corner. The
    // pass at x = 0.38 lies wholly beyond the right edge, 0.28, and clips to nothing, hence the
    // test for an empty stripe.
    for (float x = -0.5f; x < 0.4f; x += 0.22f) {  // hazard stripes
        std::vector<Vector2> stripe = ClipToConvex({{x, blockY - 0.24f},
                                                    {x + 0.1f, blockY - 0.24f},
                                                    {x + 0.3f, blockY + 0.2f},
                                                    {x + 0.2f, blockY + 0.2f}},
                                                   block);
        if (!stripe.empty()) s.Polygon(stripe, p::Outline);
    }
    s.Circle({0, blockY}, 0.07f, p::GreyLight).Outline(kLine * 0.6f);
    s.Stroke({{0, blockY - 0.24f}, {0, -kCable + 0.2f}}, 0.07f, p::GreyDark);
    s.Arc({0, -kCable + 0.13f}, 0.13f, 170, 380, 0.07f, p::GreyDark).Outline(kLine * 0.6f);
    return s;
}

Sprite TopSprite() {
    Sprite s("TowerCraneTop");
    // FloorSlab computes its lifting loops with the same 0.35 factor; change both, or the chains
    // will miss the loops. The slab is drawn after the chains and so lies over their lower ends.
    const float loopX = kSlabWidth * 0.35f;
    for (float x : {-loopX, loopX}) {
        s.Stroke({{0, 0}, {x, -kChain + 0.05f}}, 0.035f, p::GreyDark);
        for (float t : {0.25f, 0.5f, 0.75f}) s.Circle(Vector2{x, -kChain} * t, 0.04f, p::GreyDark);
    }
    FloorSlab(s, kSlabCentre);
    s.Circle({0, 0}, 0.06f, p::GreyDark);  // the ring on the hook
    return s;
}

Sprite TopHutSprite() {
    Sprite s("TowerCraneTopHut");
    // The eaves overhang the slab by 0.12 on either side. The roof's height comes from kChain, the
    // drop also used for the slab's chains, and the ridge ring overlaps the peak slightly.
    const float half = kSlabWidth / 2 + 0.12f;
    s.RoundedRect({0.7f, 0.35f}, {0.22f, 0.45f}, 0.04f, p::RedDark).Outline(kLine);  // chimney
    s.RoundedPolygon({{-half, 0}, {half, 0}, {0, kChain - 0.08f}}, 0.06f, p::Red)
        .Gradient(Shade(p::Red, 0.15f), p::RedDark)
        .Outline(kLine);
    for (float t : {0.3f, 0.6f}) {  // rows of tiles
        // The roof narrows evenly to its peak, so a row at fraction t of the height is 1 - t of
        // the base width: at 0.3 it is 70 percent, and its ends meet the sloping edges.
        float y = (kChain - 0.08f) * t, w = half * (1 - t);
        s.Stroke({{-w, y}, {w, y}}, 0.04f, p::RedDark);
    }
    s.Circle({0, kChain - 0.02f}, 0.07f, p::GreyLight).Outline(kLine * 0.6f);  // ridge ring
    return s;
}

}  // namespace

// Defined outside the unnamed namespace, so it can be called from other sources too. The loops are
// half circles centred on the top face and go in before the slab, which covers their feet. The
// four dots have fixed offsets and do not spread with kSlabWidth.
void FloorSlab(Sprite& s, Vector2 centre) {
    const float loopX = kSlabWidth * 0.35f;
    for (float x : {-loopX, loopX})
        s.Arc(centre + Vector2{x, kSlabHeight / 2}, 0.09f, 0, 180, 0.045f, p::Orange)
            .Outline(kLine * 0.5f);
    s.RoundedRect(centre, {kSlabWidth, kSlabHeight}, 0.08f, p::Grey)
        .Gradient(p::GreyLight, p::Grey)
        .Outline(kLine);
    for (float x : {-0.95f, -0.4f, 0.2f, 0.75f})
        s.Circle(centre + Vector2{x, 0.03f}, 0.035f, p::GreyDark);
    s.Stroke({centre + Vector2{-kSlabWidth / 2 + 0.15f, kSlabHeight / 2 - 0.08f},
              centre + Vector2{kSlabWidth / 2 - 0.15f, kSlabHeight / 2 - 0.08f}},
             0.05f, p::Shine);
}

void AddTowerCrane(std::vector<Sprite>& out) {
    out.push_back(MastSprite());
    out.push_back(JibSprite("TowerCraneJib", kJibTip, 0.55f));
    out.push_back(JibSprite("TowerCraneOuterJib", kOuterTip, 0.45f));
    out.push_back(TrolleySprite());
    out.push_back(HookSprite());
    out.push_back(TopSprite());
    out.push_back(TopHutSprite());
}

// The jibs turned by the joypad, the hook hanging plumb.
std::vector<PartPose> Turned(float gaurd1, float gaurd2, std::vector<PartPose> also = {}) {
    also.push_back({.role = "Gaurd1", .degrees = gaurd1});
    also.push_back({.role = "Gaurd2", .degrees = gaurd2});
    // The hook inherits both jib turns, so it must undo their sum: over the foundation, -20.2 +
    // 78.25 = 58.05, giving -58.05. The poses passed in `also` are kept, which lets a caller
    // combine hidden parts with a turn.
    also.push_back({.role = "Hook", .degrees = -(gaurd1 + gaurd2)});
    return also;
}

void AddTowerCraneRigs(std::vector<Rig>& out) {
    // Three poses hide one of the two loads; the last hides neither, so slab and roof are up
    // together. The Top anchor uses kSlabCentre, the same point TopSprite draws the slab at, so it
    // stays on the slab.
    out.push_back({"TowerCrane",
                   PartsOf(tower_crane::Parts),
                   {{"waiting for the truck", Hidden({"Top"})},
                    {"top picked", Hidden({"TopHut"})},
                    {"over the foundation", Turned(-20.2f, 78.25f, Hidden({"TopHut"}))},
                    {"over the third storey", Turned(-50.2f, 72.5f, Hidden({"TopHut"}))},
                    {"roof up high", Turned(-60.f, 63.1f)}},
                   {{"HookGrip", "Hook", kGrip}, {"Top", "Top", kSlabCentre}}});
}

}  // namespace detail::build

// The jib names must match the strings AddTowerCrane passes to JibSprite, since that function has
// no name of its own to give.
BUILD_FLEET_SPRITE(TowerCraneMast)
BUILD_FLEET_SPRITE(TowerCraneJib)
BUILD_FLEET_SPRITE(TowerCraneOuterJib)
BUILD_FLEET_SPRITE(TowerCraneTrolley)
BUILD_FLEET_SPRITE(TowerCraneHook)
BUILD_FLEET_SPRITE(TowerCraneTop)
BUILD_FLEET_SPRITE(TowerCraneTopHut)

}  // namespace art
