// The tree truck: red cab, wooden flatbed with steel stakes, the trees lying on it.

#include "art/fleet/earth/tree_truck.h"

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace tree_truck;

// The wheel offsets come from the layout's RearWheel and FrontWheel parts, so moving a wheel there
// also moves the matching point of the frame.
Sprite ChassisSprite() {
    Sprite s("TreeTruckChassis");
    TruckFrame{-2.5f,
               2.5f,
               0.2f,
               RearWheel.offset.y,
               {{RearWheel.offset.x, 0.72f}, {FrontWheel.offset.x, 0.72f}},
               p::Red,
               Shade(p::Red, 0.2f),
               p::RedDark}
        .Draw(s);
    // The wooden bed and its stakes (drawn over the trees, which lie between them).
    s.RoundedRect({-0.85f, BedTop - 0.15f}, {3.4f, 0.3f}, 0.08f, p::EarthLight)
        .Gradient(p::EarthLight, p::Earth)
        .Outline(kLine);
    // The bed spans x -2.55 to 0.85 and is 0.3 high, so these grooves end 0.02 short of its top
    // and bottom edges.
    for (float x : {-2.0f, -1.2f, -0.4f, 0.4f})
        s.Stroke({{x, BedTop - 0.28f}, {x, BedTop - 0.02f}}, 0.03f, p::Earth);
    // Each stake runs from BedTop - 0.03 to BedTop + 1.27: its foot sinks into the bed so no gap
    // shows, and its head stands above the middle of the top tree at BedTop + 1.06.
    for (float x : {-2.35f, -0.85f, 0.65f})
        s.RoundedRect({x, BedTop + 0.62f}, {0.14f, 1.3f}, 0.06f, p::GreyLight)
            .Gradient(p::White, p::Grey)
            .Outline(kLine);
    return s;
}

Sprite CabinSprite() {
    Sprite s("TreeTruckCabin");
    Cab{{-0.75f, -0.92f}, {0.75f, 0.92f}, 0.32f, p::Red, Shade(p::Red, 0.25f)}.Draw(s);
    s.RoundedRect({0, 0.99f}, {1.35f, 0.12f}, 0.06f, p::RedDark).Outline(kLine * 0.8f);
    return s;
}

Sprite LyingTreeSprite() {
    // Crown at the back, trunk forward, root ball at the front.
    Sprite s("TreeTruckTree");
    // The trunk goes first because the crown and root ball painted after it cover its two ends, at
    // x -0.9 and 1.4.
    s.RoundedRect({0.25f, 0}, {2.3f, 0.2f}, 0.08f, p::EarthDark).Outline(kLine);
    Blob{{{{1.45f, 0}, 0.17f}, {{1.55f, 0.08f}, 0.12f}}}.Draw(s, p::Earth, kLine);
    Blob{{{{-1.15f, 0.05f}, 0.34f}, {{-0.8f, 0.1f}, 0.26f}, {{-1.45f, -0.02f}, 0.24f}}}.Draw(
        s, p::Green, kLine);
    s.Circle({-1.1f, 0.18f}, 0.12f, Shade(p::Green, 0.25f));
    s.Circle({-0.85f, -0.05f}, 0.05f, p::Red);
    return s;
}

}  // namespace

// The names given here must match the sprite names in the layout's Parts and in the getters below,
// since those find the pictures by string.
void AddTreeTruckSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    out.push_back(LyingTreeSprite());
    out.push_back(ExhaustSprite("TreeTruckExhaust", 0.85f));
    out.push_back(BeaconSprite("TreeTruckBeacon", p::Orange));
}

Rig TreeTruckRig() {
    const Vector2 none{0, 0};
    // A pose lists just the trees it takes off the bed, each with a zero vector. "two trees" names
    // 2 and 3, which leaves the lower pair lying, and "four trees" names none.
    return {"TreeTruck",
            PartList(Parts),
            {{"empty",
              {{"CraneTrees0", 0, {}, none},
               {"CraneTrees1", 0, {}, none},
               {"CraneTrees2", 0, {}, none},
               {"CraneTrees3", 0, {}, none}}},
             {"two trees", {{"CraneTrees2", 0, {}, none}, {"CraneTrees3", 0, {}, none}}},
             {"four trees", {}}},
            {{"DropArea", "", {-0.8f, 1.7f}}}};  // where the claw lets go
}

}  // namespace detail

const engine::Sprite& TreeTruckChassis() {
    return Get("TreeTruckChassis");
}
const engine::Sprite& TreeTruckCabin() {
    return Get("TreeTruckCabin");
}
const engine::Sprite& TreeTruckTree() {
    return Get("TreeTruckTree");
}

}  // namespace art
