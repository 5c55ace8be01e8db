// The level 6 rod truck: a blue flatbed carrying a pile of ribbed iron rods.

#include "art/fleet/build/rod_truck.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace rod_truck;

// Draws the truck, its stakes and a single rod, then builds a rig in which that one rod sprite is
// reused for both piles. The piles occupy the same place on the deck, so the poses hide one or
// both of them. Stakes are a separate sprite because they must be drawn in front of the rods,
// while the chassis stays behind.
Sprite ChassisSprite() {
    Sprite s("RodTruckChassis");
    // Headboard behind the cabin: a ladder rack that keeps the rods off the cab.
    s.RoundedRect({0.86f, 1.0f}, {0.16f, 1.3f}, 0.06f, p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float y : {0.65f, 1.05f, 1.45f})
        s.RoundedRect({0.86f, y}, {0.22f, 0.07f}, 0.03f, p::YellowDark);
    Chassis(s, -2.75f, 2.55f, 0.24f, {kWheelX[0], kWheelX[1], kWheelX[2]}, kBluePaint);
    // Wooden deck on the frame.
    WoodenDeck(s, -2.8f, 0.95f, 0.55f);
    return s;
}

Sprite StakesSprite() {
    Sprite s("RodTruckStakes");
    // The posts stand at -2.27 and 0.38, about 0.3 in from the rod ends, and move with kPileX.
    // Their order of 30 stays above the highest rod, 17.
    for (float x : {kPileX - 1.35f, kPileX + 1.3f}) {
        s.RoundedRect({x, 0.95f}, {0.16f, 1.2f}, 0.07f, p::Yellow)
            .Gradient(p::YellowLight, p::YellowDark)
            .Outline(kLine);
        s.Circle({x, 1.45f}, 0.035f, p::YellowDark);
        s.Circle({x, 0.6f}, 0.035f, p::YellowDark);
    }
    return s;
}

Sprite RodSprite() {
    Sprite s("RodTruckRod");
    const float half = kRodLength / 2;
    s.RoundedRect({0, 0}, {kRodLength, 0.12f}, 0.06f, p::Grey)
        .Gradient(p::White, p::GreyDark)
        .Outline(kLine * 0.7f);
    // The ribs that make it a reinforcing bar.
    for (float x = -half + 0.18f; x < half - 0.1f; x += 0.2f)
        s.Stroke({{x - 0.03f, -0.04f}, {x + 0.03f, 0.04f}}, 0.028f, p::GreyDark);
    // Drawn after the ribs, because the last rib, at 1.53, runs slightly under the right-hand cap,
    // which begins at 1.54.
    s.RoundedRect({-half + 0.06f, 0}, {0.1f, 0.1f}, 0.04f, p::Orange);  // painted ends
    s.RoundedRect({half - 0.06f, 0}, {0.1f, 0.1f}, 0.04f, p::Orange);
    return s;
}

}  // namespace

void AddRodTruck(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(StakesSprite());
    out.push_back(Cabin("RodTruckCabin", kBluePaint, p::Orange));
    out.push_back(RodSprite());
}

void AddRodTruckRigs(std::vector<Rig>& out) {
    std::vector<PartPose> someTaken = HiddenAll(ExtraRods);
    // Index 0 is the top rod, so hiding 0 to 4 leaves the six lowest, Rods5 to Rods10, with
    // nothing floating. The extra pile is already in the list.
    for (size_t i = 0; i < 5; ++i) someTaken.push_back({.role = Rods[i].role, .hidden = true});
    // Both anchors come from the touch areas, so they follow the pile size: their heights are
    // about 1.31 for 11 rods and 1.68 for 17.
    out.push_back({"RodTruck",
                   PartsOf(rod_truck::Parts, Rods, ExtraRods),
                   {{"building load", HiddenAll(ExtraRods)},
                    {"five rods taken", someTaken},
                    {"house load", HiddenAll(Rods)},
                    {"empty", HiddenAll(Rods, HiddenAll(ExtraRods))}},
                   {{"Rods", "", RodsArea.center()}, {"ExtraRods", "", ExtraRodsArea.center()}}});
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(RodTruckChassis)
BUILD_FLEET_SPRITE(RodTruckStakes)
BUILD_FLEET_SPRITE(RodTruckCabin)
BUILD_FLEET_SPRITE(RodTruckRod)

}  // namespace art
