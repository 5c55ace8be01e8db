// The paint truck: a blue truck with a paint-splashed white box, a ladder and a bucket.

#include "art/fleet/build/paint_truck.h"

#include "art/fleet/build/common.h"
#include "art/fleet/build/fleet.h"

namespace art {
namespace detail::build {
namespace {

using namespace paint_truck;

// Draws the paint truck's five sprites and poses them as a rig. The box body is the hub of the
// upper half: ladder and bucket are parented to it and placed from kBoxSize.y, so they follow its
// height and its movement. Splash decorates the box with one shape at several sizes. Sprite names
// tie the drawings to the Parts table and must agree with it.
Sprite ChassisSprite() {
    Sprite s("PaintTruckChassis");
    Chassis(s, -2.6f, 2.5f, 0.24f, {kWheelX[0], kWheelX[1]}, kBluePaint);
    FuelTank(s, kFuelInlet, 0.6f);
    return s;
}

// A splash of paint: a round blob with a few drops and a run down.
void Splash(Sprite& s, Vector2 c, float r, Color color) {
    // All offsets and radii are multiples of r, so the splash keeps its shape at any size. The
    // right lobe ends at 1.25r and the loose drop starts at 1.27r, just clear of it; the run
    // reaches 1.2r below the centre.
    Blob blob{{{c, r},
               {c + Vector2{r * 0.8f, r * 0.35f}, r * 0.45f},
               {c + Vector2{-r * 0.75f, r * 0.4f}, r * 0.4f},
               {c + Vector2{0.1f * r, -r * 0.85f}, r * 0.35f}}};
    blob.Draw(s, color, kLine * 0.5f);
    s.Circle(c + Vector2{r * 1.45f, -r * 0.2f}, r * 0.18f, color);
    s.Circle(c + Vector2{-r * 0.3f, r * 0.3f}, r * 0.3f, p::Shine);
}

// The origin is the bottom middle, so stretching the part in y leaves its base on the chassis and
// raises only the top: at 1.05 the 1.85 high box gains about 0.09.
Sprite BoxSprite() {
    Sprite s("PaintTruckBox");
    const float w = kBoxSize.x, h = kBoxSize.y;
    s.RoundedRect({0, h / 2}, {w, h}, 0.18f, p::White)
        .Gradient(p::White, p::GreyLight)
        .Outline(kLine);
    // These positions are fixed numbers that do not follow kBoxSize. A splash reaches 1.63r to the
    // right, so the green one ends near 1.44, inside the wall at 1.725; check this when resizing
    // the box or a splash.
    Splash(s, {-1.05f, 1.15f}, 0.32f, p::Red);
    Splash(s, {-0.05f, 0.75f}, 0.36f, p::Yellow);
    Splash(s, {0.95f, 1.2f}, 0.3f, p::Green);
    Splash(s, {0.45f, 0.4f}, 0.18f, p::Purple);
    // A rainbow stripe along the bottom.
    const Color band[] = {p::Red, p::Orange, p::Yellow, p::Green, p::Blue};
    // The count must equal the length of band. Blocks 0.22 wide at a pitch of 0.25 leave gaps of
    // 0.03, with centres from -1.375 to -0.375.
    for (int i = 0; i < 5; ++i)
        s.RoundedRect({-w / 2 + 0.35f + 0.25f * static_cast<float>(i), 0.22f}, {0.22f, 0.18f},
                      0.06f, band[i]);
    s.RoundedRect({0, h - 0.06f}, {w - 0.1f, 0.12f}, 0.06f, p::GreyLight).Outline(kLine * 0.7f);
    s.RoundedRect({-w / 2 + 0.2f, h / 2}, {0.08f, h - 0.4f}, 0.04f, p::GreyLight);  // door hinge
    return s;
}

Sprite LadderSprite() {
    Sprite s("PaintTruckLadder");
    for (float y : {-0.07f, 0.07f})
        s.RoundedRect({0, y}, {2.6f, 0.06f}, 0.03f, p::GreyLight).Outline(kLine * 0.6f);
    // Gives eight rungs, from -1.15 to 1.16. The limit of 1.2 leaves slack for rounding in the
    // repeated float addition, so the last rung is not lost.
    for (float x = -1.15f; x <= 1.2f; x += 0.33f)
        s.RoundedRect({x, 0}, {0.06f, 0.2f}, 0.03f, p::Grey).Outline(kLine * 0.5f);
    // The clamps reach 0.2 below the ladder's pivot, which is 0.1 above the box, so their feet
    // overlap the roof.
    for (float x : {-0.9f, 0.9f})  // roof clamps
        s.RoundedRect({x, -0.12f}, {0.12f, 0.16f}, 0.03f, p::GreyDark).Outline(kLine * 0.5f);
    return s;
}

// The roller's handle starts at 0.3, below the brim, and is drawn before the pail so that the pail
// hides its lower end.
Sprite BucketSprite() {
    Sprite s("PaintTruckBucket");
    s.Stroke({{0.05f, 0.3f}, {0.35f, 0.75f}}, 0.07f, p::GreyDark).Outline(kLine * 0.5f);  // roller
    s.RoundedRect({0.38f, 0.78f}, {0.34f, 0.16f}, 0.07f, p::Red).Outline(kLine * 0.7f);
    s.Arc({0, 0.5f}, 0.26f, 10, 170, 0.035f, p::GreyDark);  // handle
    s.RoundedPolygon({{-0.28f, 0.5f}, {0.28f, 0.5f}, {0.22f, 0}, {-0.22f, 0}}, 0.05f, p::GreyLight)
        .Gradient(p::White, p::Grey)
        .Outline(kLine);
    s.RoundedRect({0, 0.49f}, {0.58f, 0.08f}, 0.04f, p::Blue);            // paint at the brim
    s.Polygon({{0.12f, 0.46f}, {0.2f, 0.46f}, {0.17f, 0.26f}}, p::Blue);  // a run
    return s;
}

}  // namespace

void AddPaintTruck(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(Cabin("PaintTruckCabin", kBluePaint, p::Yellow));
    out.push_back(BoxSprite());
    out.push_back(LadderSprite());
    out.push_back(BucketSprite());
}

void AddPaintTruckRigs(std::vector<Rig>& out) {
    // Bumping stretches the box, tilts the bucket and lifts the cabin, each by its own part. The
    // four roles hidden in the last pose are repeated as the final argument, so edit both lists
    // together.
    Rig rig = PrepRig("PaintTruck", PartsOf(paint_truck::Parts),
                      {{"driving", {}},
                       {"bumping along",
                        {{.role = "ScalingParts0", .scale = {1, 1.05f}},
                         {.role = "RotationParts0", .degrees = 4},
                         {.role = "MovingParts1", .shift = {0, 0.1f}}}},
                       {"parts off", Hidden({"Ladder", "ScalingParts0", "Wheels0", "Wheels1"})}},
                      "MovingParts0", kFuelInlet, BoxTruckSpots(),
                      {"Ladder", "ScalingParts0", "Wheels0", "Wheels1"});
    out.push_back(std::move(rig));
}

}  // namespace detail::build

BUILD_FLEET_SPRITE(PaintTruckChassis)
BUILD_FLEET_SPRITE(PaintTruckCabin)
BUILD_FLEET_SPRITE(PaintTruckBox)
BUILD_FLEET_SPRITE(PaintTruckLadder)
BUILD_FLEET_SPRITE(PaintTruckBucket)

}  // namespace art
