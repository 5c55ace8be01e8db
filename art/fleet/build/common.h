#pragma once
// Drawing pieces shared by the vehicles of the building-side levels (rod truck, mixers,
// cranes, the material, house, paint and decoration trucks, the loading bar's toy truck):
// chassis with wheel arches, cab-over cabins with a driver, fuel caps, and the small helpers
// their rigs are written with. Not for game code.
//
// Their parts are named after the component field that holds them, array elements as
// <Field><index> (Wheels0, MovingParts0, ScalingParts0, RotationParts0, Rods0, Item0,
// TruckItems0...) and single fields by the field's name (Container, TruckStone, Gaurd1, Top,
// HandPump...); parts no field holds are named after what they are (Hook, Chute, Ladder).
// On every truck MovingParts0 is the chassis, which carries the fuel inlet and the body, and
// MovingParts1 the cabin.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "art/builders.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/rig.h"

namespace art::detail::build {

namespace p = palette;
inline constexpr float kLine = p::OutlineWidth;

// Every full-size vehicle of this fleet rolls on the shared "Wheel" sprite (radius 0.6), so
// its axles sit at y -0.6 and the tyres touch the ground line at y -1.2.
inline constexpr float kAxleY = -0.6f;
inline constexpr float kArchRadius = 0.72f;

// Palette colours mixed towards white or black, or made see-through.
constexpr Color Lighter(Color c, float t) {
    return Color::Lerp(c, p::White, t);
}
constexpr Color Darker(Color c, float t) {
    return Color::Lerp(c, Color{0, 0, 0, c.a}, t);
}
constexpr Color SeeThrough(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// A body colour in three shades: highlight, face, shadow.
struct Paint {
    Color light, main, dark;
};
inline constexpr Paint kYellowPaint{p::YellowLight, p::Yellow, p::YellowDark};
inline constexpr Paint kBluePaint{p::BlueLight, p::Blue, p::BlueDark};
inline constexpr Paint kRedPaint{Lighter(p::Red, 0.25f), p::Red, p::RedDark};
inline constexpr Paint kOrangePaint{Lighter(p::Orange, 0.25f), p::Orange, p::OrangeDark};
inline constexpr Paint kGreenPaint{Lighter(p::Green, 0.25f), p::Green, p::GreenDark};
inline constexpr Paint kPurplePaint{Lighter(p::Purple, 0.3f), p::Purple, Darker(p::Purple, 0.22f)};
inline constexpr Paint kGreyPaint{p::GreyLight, p::Grey, p::GreyDark};

// The lower body of a truck: dark frame rail, a coloured skirt from `rear` to `front` whose
// bottom edge arches over a wheel at every x of `wheels`, bumpers, a headlight and a tail
// light. The skirt's top edge is at `top`; its bottom at -0.42, like the dump truck's.
void Chassis(Sprite& s, float rear, float front, float top, const std::vector<float>& wheels,
             Paint paint);

// A cab-over cabin, pivot at its centre, 1.6 wide and 1.8 tall like the dump truck's, with a
// big window, the smiling driver in a hard hat, a door, a mirror, and a roof beacon of
// `beacon` colour.
Sprite Cabin(std::string name, Paint paint, Color beacon);

// A round fuel cap with a green drop on it, where the fueling scene's nozzle plugs in.
void FuelCap(Sprite& s, Vector2 at);
// A chrome fuel tank `width` wide hung under the skirt, its cap at `cap` on its top.
void FuelTank(Sprite& s, Vector2 cap, float width);
// A plank deck from `left` to `right` on the frame, its top at y 0.43.
void WoodenDeck(Sprite& s, float left, float right, float plank);
// A trapezoid stand from the frame (y `foot`) up to `top`, `spread` wide at its foot.
void Stand(Sprite& s, Vector2 top, float foot, float spread);

// Round bolt heads along a plate.
void Bolts(Sprite& s, const std::vector<Vector2>& at, float radius, Color color);

// A lattice girder from `a` to `b`, `depth` deep: two chords and zig-zag bracing.
void Lattice(Sprite& s, Vector2 a, Vector2 b, float depth, Paint paint);

// The part of `subject` inside the convex polygon `clip` (either winding): stripes and
// patterns painted on a round body without spilling over its edge.
std::vector<Vector2> ClipToConvex(std::vector<Vector2> subject, const std::vector<Vector2>& clip);

// Rig helpers.
template <typename Array>
std::vector<Part> PartsOf(const Array& array) {
    return {array.begin(), array.end()};
}
template <typename... Arrays>
std::vector<Part> PartsOf(const Arrays&... arrays) {
    std::vector<Part> out;
    (out.insert(out.end(), arrays.begin(), arrays.end()), ...);
    return out;
}
// Poses that hide every part named in `roles` (and keep `also`).
std::vector<PartPose> Hidden(std::initializer_list<std::string_view> roles,
                             std::vector<PartPose> also = {});
template <typename Array>
std::vector<PartPose> HiddenAll(const Array& parts, std::vector<PartPose> also = {}) {
    for (const Part& part : parts) also.push_back({.role = part.role, .hidden = true});
    return also;
}

// The rig of a vehicle of the assembling, fueling and washing scenes: its fuel inlet on
// `inletPart`, its wash spots Spot0, Spot1... and the parts the child puts back.
Rig PrepRig(std::string_view name, std::vector<Part> parts, std::vector<Pose> poses,
            std::string_view inletPart, Vector2 inlet, std::vector<Anchor> spots,
            std::vector<std::string_view> looseParts);

// The ten wash spots of a two-axle box truck (the paint and decoration trucks): five on its
// box (ScalingParts0, its pivot at the box's bottom middle), three on the cabin, two on the
// chassis.
std::vector<Anchor> BoxTruckSpots();

// Names "Spot0".."Spot11" for the wash spots of the preparation scenes' vehicles.
inline constexpr std::string_view kSpotNames[] = {"Spot0", "Spot1", "Spot2",  "Spot3",
                                                  "Spot4", "Spot5", "Spot6",  "Spot7",
                                                  "Spot8", "Spot9", "Spot10", "Spot11"};
struct SpotAt {
    std::string_view part;
    Vector2 at;
};
// Wash spots Spot0, Spot1... in the order given.
std::vector<Anchor> Spots(std::initializer_list<SpotAt> spots);

}  // namespace art::detail::build

// The sprite functions of the fleet's headers look their sprite up by its own name.
#define BUILD_FLEET_SPRITE(name)   \
    const engine::Sprite& name() { \
        return ::art::Get(#name);  \
    }
