// The loader truck: green tractor, orange tipping trailer.

#include "art/fleet/earth/loader_truck.h"

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace loader_truck;

// Draws the loader truck's pieces as sprites and sets them out as a rig with poses.
// AddLoaderTruckSprites builds each sprite and appends it under a name; the parts in the header,
// the mud and sand poses and the getters at the end use that same string, so a rename has to reach
// all of them. Pieces are drawn either in the truck's own coordinates, like the chassis and the
// tractor, or round their own pivot, like the trailer body. The two lengths below size the body,
// its loads and the point where loads land, which keeps those in step.
constexpr float kBodyLength = 2.75f, kBodyHeight = 0.97f;

Sprite ChassisSprite() {
    Sprite s("LoaderTruckChassis");
    // Trailer frame with mudguards over its wheels.
    s.RoundedRect({-1.2f, -0.3f}, {2.9f, 0.3f}, 0.1f, p::GreyDark).Outline(kLine);
    // The chassis part sits at {0, 0}, so the wheel offsets serve here unchanged and the mudguards
    // follow a trailer wheel that is moved in the header.
    for (const Part& w : {TrailerRear, TrailerFront})
        s.Arc(w.offset, 0.62f, 20, 160, 0.14f, p::Grey).Outline(kLine * 0.8f);
    // Drawbar to the tractor's hitch.
    s.Stroke({{0.2f, -0.3f}, {0.75f, -0.38f}}, 0.14f, p::GreyDark).Outline(kLine * 0.8f);
    Pin(s, {0.75f, -0.38f}, 0.1f);
    // Tractor frame and front axle.
    s.RoundedRect({1.85f, -0.55f}, {1.6f, 0.3f}, 0.1f, p::GreyDark).Outline(kLine);
    s.RoundedRect({-2.62f, -0.32f}, {0.16f, 0.26f}, 0.05f, p::Red).Outline(kLine * 0.7f);
    return s;
}

// Drawn in the truck's coordinates, so that the rear wheel's offset can be used directly for the
// mudguard; AtPivot then re-bases the drawing on the tractor part's offset.
Sprite TractorSprite() {
    Sprite d;
    // Bonnet with grille and headlight.
    d.RoundedPolygon(
         {{1.55f, -0.35f}, {3.0f, -0.35f}, {3.05f, 0.35f}, {2.85f, 0.62f}, {1.55f, 0.62f}}, 0.14f,
         p::Green)
        .Gradient(Shade(p::Green, 0.25f), p::GreenDark)
        .Outline(kLine);
    for (float y : {-0.15f, 0.05f, 0.25f})
        d.RoundedRect({2.93f, y}, {0.12f, 0.12f}, 0.04f, p::GreenDark);
    Headlight(d, {2.7f, 0.4f}, 0.1f);
    // Cabin over the big rear wheel, with a wide mudguard.
    Cab{{0.5f, 0.25f}, {1.75f, 2.05f}, 0.22f, p::Green, Shade(p::Green, 0.3f)}.Draw(d);
    d.RoundedRect({1.1f, 2.1f}, {1.6f, 0.14f}, 0.07f, p::GreenDark).Outline(kLine);  // roof
    d.Arc(TractorRear.offset, 0.88f, 10, 170, 0.16f, p::GreenDark).Outline(kLine * 0.8f);
    // LoaderTruckRig repeats this point for `FuelInlet`, relative to the tractor part: {1.95,
    // 0.12} - {1.55, 0.6} = {0.4, -0.48}. Move the two together.
    FuelCap(d, {1.95f, 0.12f});
    return AtPivot("LoaderTruckTractor", d, Tractor.offset);
}

Sprite BodySprite() {
    // Pivot at the hinge: the bottom rear corner of the trailer body.
    Sprite s("LoaderTruckBody");
    const float L = kBodyLength, H = kBodyHeight;
    // With the hinge at {0, 0}, turning the part swings the body about this corner: at TippedAngle
    // the far bottom corner rises by 2.75 * sin 38, about 1.69.
    s.RoundedPolygon({{0, 0}, {L, 0}, {L + 0.1f, H}, {-0.1f, H}}, 0.1f, p::Orange)
        .Gradient(Shade(p::Orange, 0.18f), p::OrangeDark)
        .Outline(kLine);
    // The ribs are H - 0.25 = 0.72 tall and run from 0.125 to 0.845, ending just under the rim
    // bar, which starts at 0.86.
    for (float x : {0.7f, 1.4f, 2.1f})
        s.RoundedRect({x, H * 0.5f}, {0.14f, H - 0.25f}, 0.07f, Shade(p::Orange, -0.1f));
    s.RoundedRect({L * 0.5f, H - 0.02f}, {L + 0.3f, 0.18f}, 0.08f, p::OrangeDark).Outline(kLine);
    Glare(s, {0.3f, H - 0.3f}, {0.55f, H - 0.3f}, 0.07f);
    Pin(s, {0.1f, 0.08f}, 0.11f);
    return s;
}

}  // namespace

void AddLoaderTruckSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(TractorSprite());
    out.push_back(BodySprite());
    // `half` is 1.255, so a load centred at x 1.4 spans 0.145 to 2.655, inside the 2.75 body. At y
    // scale 0.5, `above` gives 0.3 over the pivot at 0.85, or 1.15, which clears the rim bar's top
    // at 1.04.
    const float half = kBodyLength * 0.5f - 0.12f, below = 0.75f, above = 0.6f;
    // `Load::` finds the kind of load although the header also has a part called `Load`: a name
    // before `::` is looked up only among types and namespaces.
    out.push_back(LoadSprite("LoaderTruckLoadStones", Load::Stones, half, below, above, 8));
    out.push_back(LoadSprite("LoaderTruckLoadMud", Load::Mud, half, below, above, 8));
    out.push_back(LoadSprite("LoaderTruckLoadSand", Load::Sand, half, below, above, 8));
    out.push_back(WheelSprite("LoaderTruckWheel", 0.5f, false));
    out.push_back(WheelSprite("LoaderTruckFrontWheel", 0.45f, true));
    out.push_back(ExhaustSprite("LoaderTruckExhaust", 0.8f));
    out.push_back(BeaconSprite("LoaderTruckBeacon", p::Orange));
}

Rig LoaderTruckRig() {
    // Changes only the y scale, so a load grows upwards at full width. The return type is spelled
    // out because a lambda can't deduce one from a bare braced list.
    auto load = [](float y) { return PartPose{"StoneInTruck", 0, {}, {1, y}}; };
    Rig rig{"LoaderTruck",
            PartList(Parts),
            {{"empty", {load(0)}},
             {"one load", {load(0.5f)}},
             {"two loads", {load(1)}},
             {"three mud loads", {{"StoneInTruck", 0, {}, {1, 1.5f}, "LoaderTruckLoadMud"}}},
             {"sand", {{"StoneInTruck", 0, {}, {1, 1}, "LoaderTruckLoadSand"}}},
             {"tipping", {load(1), {"Container", TippedAngle}}}},
            {{"LoadArea", "Container", {kBodyLength * 0.5f, kBodyHeight}},  // where loads land
             {"FuelInlet", "MovingParts0", Vector2{1.95f, 0.12f} - Tractor.offset}},
            {"Wheels2", "Wheels3", "Container", "Wheels0"}};
    AddSpots(rig, {{"Container", {0.4f, 0.35f}},
                   {"Container", {1.1f, 0.6f}},
                   {"Container", {1.75f, 0.3f}},
                   {"Container", {2.4f, 0.6f}},
                   {"MovingParts0", {-0.75f, 0.0f}},
                   {"MovingParts0", {-0.2f, 0.5f}},
                   {"MovingParts0", {0.9f, 0.2f}},
                   {"MovingParts0", {1.2f, -0.6f}},
                   {"MovingParts0", {-0.3f, 1.15f}},
                   {"Chassis", {-1.4f, -0.3f}}});
    return rig;
}

}  // namespace detail

const engine::Sprite& LoaderTruckChassis() {
    return Get("LoaderTruckChassis");
}
const engine::Sprite& LoaderTruckTractor() {
    return Get("LoaderTruckTractor");
}
const engine::Sprite& LoaderTruckBody() {
    return Get("LoaderTruckBody");
}
const engine::Sprite& LoaderTruckLoadStones() {
    return Get("LoaderTruckLoadStones");
}
const engine::Sprite& LoaderTruckLoadMud() {
    return Get("LoaderTruckLoadMud");
}
const engine::Sprite& LoaderTruckLoadSand() {
    return Get("LoaderTruckLoadSand");
}

}  // namespace art
