// The level 7 cement mixer: a green truck with a white drum striped in orange.

#include "art/fleet/build/cement_mixer.h"

#include <cmath>

#include "art/fleet/build/cement_bag.h"
#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace cement_mixer;

// Draws the truck's parts as separate sprites and then lists the rigs that pose them. The drum's
// shape comes from one axis profile, which the outline, painted bands, ring, shine and front stand
// read too, so a change to the profile moves them together. AddCementMixer hands over the sprites,
// while AddCementMixerRigs refers to sprites and parts by name, so a renamed part has to change in
// both places. The rigs share one part table filled with different role names, and each pose lists
// what is hidden, turned or swapped.
constexpr Color kCement = p::Grey;  // wet cement
// The distance from kMouth to kNose, sqrt(2.85^2 + 0.65^2), which is about 2.92. It is written out
// by hand, so moving either point means updating it, or the body no longer ends at the nose.
constexpr float kDrumLength = 2.92f;
// The stream falls this far from the chute's lip: with the drum tipped and the chute swung
// down, its splash lands on the ground line.
constexpr float kPourDrop = 1.47f;

// The drum's body: along the axis from the mouth (t = 0) to the nose (t = 1) its radius
// swells and narrows again, always bulging, so the outline stays convex.
struct DrumAxis {
    Vector2 along, across;  // unit vectors
    // The radius is 0.33 at both ends and peaks at 0.8. The power 0.85 shifts the widest place
    // towards the mouth, to about t = 0.44 instead of 0.5.
    float Radius(float t) const {
        return 0.33f + 0.47f * std::sin(engine::Mathf::PI * std::pow(t, 0.85f));
    }
    Vector2 At(float u, float v) const { return kMouth + along * u + across * v; }
};

// Turns mouth-to-nose into a unit vector and takes its left-hand normal as `across`. The axis runs
// rightwards, so `across` points up and positive v is the drum's upper side.
DrumAxis Axis() {
    Vector2 d = kNose - kMouth;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    d = d * (1 / len);
    return {d, {-d.y, d.x}};
}

// Walks the upper edge from mouth to nose and the lower edge back again, giving one closed ring of
// 50 points. Without the reversal the two halves would cross.
std::vector<Vector2> DrumOutline(const DrumAxis& axis) {
    constexpr int kSteps = 24;
    std::vector<Vector2> top, bottom;
    for (int i = 0; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps, u = t * kDrumLength;
        top.push_back(axis.At(u, axis.Radius(t)));
        bottom.push_back(axis.At(u, -axis.Radius(t)));
    }
    top.insert(top.end(), bottom.rbegin(), bottom.rend());
    return top;
}

Sprite DrumSprite(std::string_view name, int frame) {
    Sprite s{std::string(name)};
    DrumAxis axis = Axis();
    std::vector<Vector2> body = DrumOutline(axis);
    s.RoundedPolygon(body, 0.12f, p::White).Gradient(p::White, p::GreyLight).Outline(kLine);
    // Spiral fins painted on: slanted bands that move a third of a pitch per frame.
    constexpr float kPitch = 0.72f, kBand = 0.3f, kSlant = 0.55f;
    // The frames shift the bands by 0, 0.24 and 0.48 towards the nose. A further step would be
    // 0.72, a whole pitch, which looks like frame 0 again, so the cycle repeats without a jump.
    float phase = kPitch * static_cast<float>(frame) / 3.f;
    // The range of k overshoots both ends, so no band is missing in any frame. In frame 2 the band
    // k = -2 reaches only u = -0.96 + 0.85 = -0.11, and in frame 0 the band k = 5 starts at u =
    // 3.05, beyond the nose.
    for (int k = -2; k < 6; ++k) {
        float u = phase + kPitch * static_cast<float>(k);
        // The corners lie at v = -1 and 1, outside the largest radius of 0.8, so the clipping
        // against the body shapes the band's ends. A band wholly off the drum comes back empty and
        // is skipped.
        std::vector<Vector2> band =
            ClipToConvex({axis.At(u - kSlant, -1), axis.At(u + kBand - kSlant, -1),
                          axis.At(u + kBand + kSlant, 1), axis.At(u + kSlant, 1)},
                         body);
        if (!band.empty())
            s.Polygon(band, p::Orange).Gradient(Shade(p::Orange, 0.2f), p::OrangeDark);
    }
    // The rolling ring, the shine along the top, and the rim of the mouth.
    float ringU = 0.62f, ringR = axis.Radius(ringU / kDrumLength);
    s.Stroke({axis.At(ringU, -ringR + 0.02f), axis.At(ringU, ringR - 0.02f)}, 0.1f, p::GreyDark)
        .Outline(kLine * 0.6f);
    std::vector<Vector2> shine;
    for (float t = 0.2f; t <= 0.8f; t += 0.1f)
        shine.push_back(axis.At(t * kDrumLength, axis.Radius(t) * 0.72f));
    s.Stroke(shine, 0.08f, p::Shine);
    s.Stroke({axis.At(0.02f, -0.36f), axis.At(0.02f, 0.36f)}, 0.14f, p::GreyDark).Outline(kLine);
    // The nose cap with its hub.
    s.Circle(axis.At(kDrumLength - 0.02f, 0), 0.16f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle(axis.At(kDrumLength - 0.02f, 0), 0.06f, p::GreyDark);
    // The hinge on the rear stand (the drum's pivot).
    s.Circle({0, 0}, 0.13f, p::GreyLight).Outline(kLine * 0.8f);
    s.Circle({0, 0}, 0.05f, p::GreyDark);
    return s;
}

Sprite ChassisSprite() {
    Sprite s("CementMixerChassis");
    DrumAxis axis = Axis();
    // The ladder up the back to the hopper, behind everything else.
    Vector2 foot{-2.62f, 0.3f}, head{-2.45f, 2.05f};
    for (float side : {-0.14f, 0.14f})
        s.Stroke({foot + Vector2{side, 0}, head + Vector2{side, 0}}, 0.06f, p::GreyLight)
            .Outline(kLine * 0.6f);
    // Rungs at t = 0.15, 0.35, 0.55, 0.75 and 0.95, interpolated between foot and head so that
    // they follow the ladder's lean.
    for (float t = 0.15f; t < 1.0f; t += 0.2f) {
        Vector2 at = foot + (head - foot) * t;
        s.Stroke({at + Vector2{-0.14f, 0}, at + Vector2{0.14f, 0}}, 0.045f, p::GreyLight)
            .Outline(kLine * 0.5f);
    }
    Chassis(s, -2.75f, 2.55f, 0.24f, {kWheelX[0], kWheelX[1], kWheelX[2]}, kGreenPaint);
    s.RoundedRect({-0.9f, 0.3f}, {3.7f, 0.16f}, 0.06f, p::GreyDark).Outline(kLine);  // sub-frame
    // Rear stand carrying the hinge, and the front stand the nose rests on.
    Stand(s, kDrumHinge, 0.32f, 0.7f);
    // The point on the drum's underside at 82% of its length, moved from drum to chassis units by
    // adding the hinge. It comes to about (-0.09, 0.68) and holds for the untipped drum only.
    Vector2 rest = kDrumHinge + axis.At(kDrumLength * 0.82f, -axis.Radius(0.82f));
    Stand(s, rest, 0.32f, 0.6f);
    s.Circle(rest + Vector2{0, 0.02f}, 0.1f, p::Grey).Outline(kLine * 0.7f);
    FuelTank(s, FuelInletAt(), 0.78f);  // between the axles
    return s;
}

Sprite HopperSprite() {
    Sprite s("CementMixerHopper");
    s.RoundedPolygon({{-0.14f, -0.26f}, {0.14f, -0.26f}, {0.48f, 0.5f}, {-0.55f, 0.5f}}, 0.06f,
                     p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    s.RoundedRect({-0.035f, 0.52f}, {1.14f, 0.14f}, 0.06f, p::OrangeDark).Outline(kLine);  // rim
    s.Stroke({{-0.25f, 0.3f}, {-0.08f, -0.12f}}, 0.06f, p::Shine);
    return s;
}

Sprite CementSprite() {
    Sprite s("CementMixerCement");
    // The heap sits around y = 0 and rises from there, so a smaller y scale sinks it towards the
    // hopper instead of shrinking it in mid-air.
    Blob heap{{{{-0.28f, 0.06f}, 0.16f}, {{0.0f, 0.12f}, 0.2f}, {{0.26f, 0.06f}, 0.15f}}};
    heap.Draw(s, kCement, kLine);
    s.Circle({-0.05f, 0.2f}, 0.06f, p::GreyLight);
    s.Circle({0.16f, 0.12f}, 0.04f, p::GreyLight);
    return s;
}

Sprite ChuteSprite() {
    Sprite s("CementMixerChute");
    std::vector<Vector2> path = Smooth({{0, 0}, {-0.35f, -0.2f}, {-0.6f, -0.5f}, kChuteEnd}, 5);
    s.Stroke(path, 0.3f, p::Orange).Outline(kLine);  // an open trough
    s.Stroke(path, 0.12f, p::OrangeDark);
    // The highlight follows the upper bend by index, so the smoothed path must keep at least four
    // points.
    s.Stroke({path[1], path[3]}, 0.04f, Shade(p::Orange, 0.35f));
    s.Circle(kChuteEnd, 0.08f, p::OrangeDark).Outline(kLine * 0.6f);  // its lip
    s.Circle({0, 0}, 0.1f, p::GreyLight).Outline(kLine * 0.7f);
    return s;
}

// The origin is the chute's lip. With the drum at 16 degrees and the chute at -25, the lip is near
// y 0.44, so the splash's lowest edge, 1.62 below it, lands near -1.18, just above the ground line
// at -1.2.
Sprite PourSprite() {
    Sprite s("CementMixerPour");
    std::vector<Vector2> left, right;
    for (int i = 0; i <= 12; ++i) {
        float y = -kPourDrop * static_cast<float>(i) / 12,
              wave = 0.03f * std::sin(static_cast<float>(i) * 1.3f);
        // The stream widens from 0.18 at the lip to 0.26 at the splash, while `wave` sways both
        // edges together and so leaves the width alone.
        float half = 0.09f + 0.04f * static_cast<float>(i) / 12;
        left.push_back({wave - half, y});
        right.push_back({wave + half, y});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    s.RoundedPolygon(left, 0.05f, kCement).Gradient(p::GreyLight, kCement).Outline(kLine * 0.8f);
    Blob splash{{{{-0.25f, -kPourDrop - 0.02f}, 0.13f},
                 {{0.0f, -kPourDrop + 0.02f}, 0.17f},
                 {{0.24f, -kPourDrop - 0.03f}, 0.12f}}};
    splash.Draw(s, kCement, kLine * 0.8f);
    return s;
}

}  // namespace

// The names given to these sprites must match the BUILD_FLEET_SPRITE lines below, since those
// functions look a sprite up by its own name.
void AddCementMixer(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(Cabin("CementMixerCabin", kGreenPaint, p::Orange));
    for (int frame = 0; frame < 3; ++frame) out.push_back(DrumSprite(DrumFrames[frame], frame));
    out.push_back(HopperSprite());
    out.push_back(CementSprite());
    out.push_back(ChuteSprite());
    out.push_back(PourSprite());
}

void AddCementMixerRigs(std::vector<Rig>& out) {
    const Roles& m = kMixer;
    // The drum turns by swapping its sprite, with a nod of 2 degrees in the second mixing pose.
    // For the bag, PlaceOver moves the target (-0.03, 0.95) to about (-0.53, 1.24), where the
    // tipped bag's mouth is over the hopper.
    out.push_back({"CementLoader",
                   PartsOf(Parts(m)),
                   {{"driving", Hidden({"Pour", m.cement})},
                    {"mixing", Hidden({"Pour"}, {{.role = m.drum, .sprite = DrumFrames[1]}})},
                    {"mixing, turned",
                     Hidden({"Pour"}, {{.role = m.drum, .degrees = 2, .sprite = DrumFrames[2]}})}},
                   {{"crane10", m.hopper, {-0.03f, 0.5f}},
                    {"CementBag", m.hopper, cement_bag::PlaceOver({-0.03f, 0.95f})}}});
    // The chute hangs from the drum and the stream from the chute, so their angles add up: 16 - 25
    // + 9 = 0 keeps the stream upright. The cement is at half height while pouring and hidden once
    // poured.
    const Roles& f = kFilled;
    out.push_back(
        {"FilledCementLoader",
         PartsOf(Parts(f)),
         {{"driving", Hidden({"Pour"})},
          {"pouring",
           {{.role = f.drum, .degrees = TippedAngle, .sprite = DrumFrames[1]},
            {.role = "Chute", .degrees = ChutePourAngle},
            {.role = "Pour", .degrees = PourUpright},
            {.role = f.cement, .scale = {1, 0.5f}}}},
          {"poured", Hidden({"Pour", f.cement},
                            {{.role = f.drum, .degrees = TippedAngle, .sprite = DrumFrames[2]},
                             {.role = "Chute", .degrees = ChutePourAngle}})}},
         {{"ChuteMouth", "Chute", kChuteEnd}}});
    const Roles& r = kPrep;
    // The loose parts at the end are the same four that "parts off" hides besides the stream and
    // the cement, so keep the two lists in step. The eleven spots fit within the twelve names that
    // Spots can give.
    out.push_back(PrepRig(
        "CementMixer", PartsOf(Parts(r)),
        {{"assembled", Hidden({"Pour", r.cement})},
         {"parts off", Hidden({"Pour", r.cement, r.drum, "MovingParts1", "Wheels1", "Wheels2"})}},
        "MovingParts0", FuelInletAt(),
        Spots({{r.drum, {0.4f, 1.35f}},
               {r.drum, {1.2f, 1.25f}},
               {r.drum, {1.9f, 0.75f}},
               {r.drum, {0.9f, 0.6f}},
               {"MovingParts1", {-0.45f, -0.45f}},
               {"MovingParts1", {0.2f, -0.55f}},
               {"MovingParts1", {0.55f, 0.45f}},
               {"MovingParts0", {-2.3f, -0.05f}},
               {"MovingParts0", {-1.25f, -0.1f}},
               {"MovingParts0", {1.25f, 0.0f}},
               {r.hopper, {0.0f, 0.2f}}}),
        {r.drum, "MovingParts1", "Wheels1", "Wheels2"}));
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(CementMixerChassis)
BUILD_FLEET_SPRITE(CementMixerCabin)
BUILD_FLEET_SPRITE(CementMixerDrum0)
BUILD_FLEET_SPRITE(CementMixerDrum1)
BUILD_FLEET_SPRITE(CementMixerDrum2)
BUILD_FLEET_SPRITE(CementMixerHopper)
BUILD_FLEET_SPRITE(CementMixerCement)
BUILD_FLEET_SPRITE(CementMixerChute)
BUILD_FLEET_SPRITE(CementMixerPour)

}  // namespace art
