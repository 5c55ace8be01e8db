// The stones lifter: yellow body and cabin, orange arm, steel bucket; and its piles.

#include "art/fleet/earth/stones_lifter.h"

#include <cmath>
#include <string>

#include "art/art.h"
#include "art/fleet/earth/kit.h"

namespace art {
namespace detail {
namespace {

using namespace earth;
using namespace stones_lifter;

constexpr float kUpperArmDeg = -5.f, kLowerArmDeg = -55.f;

// A point of the mouth-up bucket drawing where it lies on the turned bucket.
Vector2 Tilted(Vector2 v) {
    float a = BucketTilt * engine::Mathf::Deg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Sprite ChassisSprite() {
    Sprite s("StonesLifterChassis");
    const float archY = RearWheel.offset.y;
    std::vector<Arch> arches{{RearWheel.offset.x, 0.88f}, {FrontWheel.offset.x, 0.88f}};
    WheelWells(s, archY, arches);
    // Engine hood at the back with its grille.
    s.RoundedPolygon(
         {{-2.4f, 0.2f}, {-0.45f, 0.2f}, {-0.45f, 1.1f}, {-2.25f, 1.1f}, {-2.4f, 0.85f}}, 0.14f,
         p::Yellow)
        .Gradient(p::YellowLight, p::YellowDark)
        .Outline(kLine);
    for (float x : {-2.0f, -1.7f, -1.4f, -1.1f})
        s.RoundedRect({x, 0.68f}, {0.1f, 0.46f}, 0.05f, p::YellowDark);
    // The arm tower at the front carries the shoulder pin.
    Tower(s, 0.55f, 1.6f, 0.75f, Gaurd.offset, p::Orange, Shade(p::Orange, 0.2f));
    // Lower body.
    s.RoundedPolygon(ArchedSide(-2.5f, 1.75f, -0.25f, 0.42f, archY, arches), 0.1f, p::Yellow)
        .Gradient(p::Yellow, p::YellowDark)
        .Outline(kLine);
    s.RoundedRect({-2.55f, 0.05f}, {0.3f, 0.55f}, 0.1f, p::GreyDark).Outline(kLine);  // weight
    s.RoundedRect({-2.4f, 0.55f}, {0.12f, 0.18f}, 0.04f, p::Red).Outline(kLine * 0.7f);
    HazardStripes(s, {-0.45f, -0.12f}, {0.55f, 0.28f}, 0.13f);
    s.RoundedRect({1.78f, 0.05f}, {0.24f, 0.4f}, 0.08f, p::GreyLight).Outline(kLine);
    Headlight(s, {1.42f, 0.55f}, 0.11f);
    return s;
}

Sprite CabinSprite() {
    Sprite s("StonesLifterCabin");
    Cab{{-0.62f, -0.93f}, {0.62f, 0.9f}, 0.28f, p::Yellow, p::YellowLight}.Draw(s);
    s.RoundedRect({-0.05f, 0.97f}, {1.45f, 0.14f}, 0.07f, p::GreyDark).Outline(kLine);  // roof
    FuelCap(s, {-0.38f, -0.62f});
    return s;
}

// An arm piece from its pin (0, 0) along `degrees`, `length` long, with a ram on it.
Sprite ArmSprite(const char* name, float length, float degrees, float width, bool lastPin) {
    Sprite along;
    along
        .RoundedPolygon({{-0.2f, -width * 0.5f},
                         {length + 0.18f, -width * 0.38f},
                         {length + 0.18f, width * 0.38f},
                         {-0.2f, width * 0.5f}},
                        width * 0.45f, p::Orange)
        .Gradient(Shade(p::Orange, 0.2f), p::OrangeDark)
        .Outline(kLine);
    Ram(along, {length * 0.15f, width * 0.62f}, {length * 0.78f, width * 0.5f}, 0.13f);
    Pin(along, {0, 0}, 0.15f);
    if (lastPin) Pin(along, {length, 0}, 0.13f);
    Sprite s(name);
    s.Append(along, {}, degrees);
    return s;
}

// The bucket, drawn mouth up: hinge at its top back (the pivot), scoop forward and below
// it, teeth on the front lip.
std::vector<Vector2> BucketSide() {
    return {{-0.12f, 0.1f}, {-0.16f, -0.3f}, {-0.02f, -0.6f}, {0.3f, -0.72f},
            {0.72f, -0.7f}, {0.95f, -0.45f}, {1.0f, -0.05f},  {0.92f, 0.02f}};
}

Sprite BucketSprite() {
    Sprite up;
    for (int i = 0; i < 3; ++i) {  // teeth on the lip
        float y = -0.05f - 0.18f * static_cast<float>(i);
        up.RoundedPolygon({{0.95f, y + 0.08f}, {1.14f, y}, {0.95f, y - 0.08f}}, 0.03f, p::GreyLight)
            .Outline(kLine * 0.8f);
    }
    up.RoundedPolygon(BucketSide(), 0.1f, p::Grey).Gradient(p::GreyLight, p::Grey).Outline(kLine);
    up.Stroke({{0.85f, -0.05f}, {0.8f, -0.45f}, {0.6f, -0.6f}, {0.25f, -0.62f}}, 0.06f,
              Shade(p::Grey, -0.12f));  // the curved front
    up.RoundedRect({0.4f, 0.02f}, {1.05f, 0.1f}, 0.05f, p::GreyDark).Outline(kLine * 0.7f);  // rim
    Pin(up, {0, 0}, 0.13f);
    Sprite s("StonesLifterBucket");
    s.Append(up, {}, BucketTilt);
    return s;
}

// Loads stand on the rim's middle (their pivot): hidden walls down to the bucket floor and a
// dome above the rim.
constexpr float kLoadHalf = 0.47f, kLoadBelow = 0.5f, kLoadAbove = 0.5f;

Sprite MudLoadSprite() {
    // Drawn larger, for the mud load shown at MudLoadScale; its outline is drawn behind it
    // again so that it comes out the usual width at that scale.
    const float k = 1 / MudLoadScale;
    Sprite drawn = LoadSprite("", Load::Mud, kLoadHalf * k, kLoadBelow * k, kLoadAbove * k);
    Sprite s;
    const Heap same{
        -kLoadHalf * k, kLoadHalf * k, -kLoadBelow * k, (kLoadBelow + kLoadAbove) * k, 5, 0.5f};
    s.RoundedPolygon(same.Top(), 0.05f, p::Outline).Outline(kLine * k);
    s.Append(drawn);
    return s;
}

// Loads lean with the bucket's mouth.
Sprite TiltedLoad(const char* name, const Sprite& upright) {
    Sprite s(name);
    s.Append(upright, {}, BucketTilt);
    return s;
}

Sprite PileSprite() {
    Sprite s("StonesLifterPile");
    s.Ellipse({0, -1.2f}, {1.55f, 0.14f}, p::Shadow);
    StoneHeap(s, {-1.4f, 1.4f, -1.2f, 1.25f, 2}, 0.16f);
    return s;
}

Sprite RockSprite(int shape) {
    Sprite s("StonesLifterRock" + std::to_string(shape));
    const Color base[] = {p::Grey, p::GreyLight, Shade(p::Grey, -0.1f)};
    const float r[] = {0.3f, 0.27f, 0.32f};
    Stone(s, {0, 0}, r[shape], 40 + shape * 7, base[shape]);
    s.Stroke({{-r[shape] * 0.2f, -r[shape] * 0.1f}, {r[shape] * 0.25f, -r[shape] * 0.35f}}, 0.04f,
             p::GreyDark);  // a crack
    return s;
}

Sprite MudPatchSprite() {
    // A wide, low bank of wet mud on the ground.
    Sprite s("StonesLifterMudPatch");
    s.Ellipse({0, -1.2f}, {1.95f, 0.14f}, p::Shadow);
    MudHeap(s, {-1.8f, 1.8f, -1.2f, 0.45f, 4, 0.35f});
    return s;
}

Sprite MudHoleSprite() {
    // Drawn at scale 1; the scene starts it at MudHoleStartScale and three scoops take it
    // to 1.5, still inside the mud bank.
    Sprite s("StonesLifterMudHole");
    s.Ellipse({0, 0}, {0.6f, 0.15f}, Shade(p::EarthDark, -0.3f)).Outline(kLine);
    s.Ellipse({0.04f, -0.03f}, {0.42f, 0.08f}, Shade(p::EarthDark, -0.55f));
    return s;
}

}  // namespace

void AddStonesLifterSprites(std::vector<Sprite>& out) {
    out.push_back(ChassisSprite());
    out.push_back(CabinSprite());
    out.push_back(ArmSprite("StonesLifterUpperArm", UpperArmLength, kUpperArmDeg, 0.42f, false));
    out.push_back(ArmSprite("StonesLifterLowerArm", LowerArmLength, kLowerArmDeg, 0.34f, false));
    out.push_back(BucketSprite());
    out.push_back(TiltedLoad("StonesLifterLoadStones",
                             LoadSprite("", Load::Stones, kLoadHalf, kLoadBelow, kLoadAbove)));
    out.push_back(TiltedLoad("StonesLifterLoadMud", MudLoadSprite()));
    out.push_back(TiltedLoad("StonesLifterLoadSand",
                             LoadSprite("", Load::Sand, kLoadHalf, kLoadBelow, kLoadAbove)));
    out.push_back(ExhaustSprite("StonesLifterExhaust", 0.85f));
    out.push_back(BeaconSprite("StonesLifterBeacon", p::Orange));
    out.push_back(PileSprite());
    for (int shape = 0; shape < 3; ++shape) out.push_back(RockSprite(shape));
    out.push_back(MudPatchSprite());
    out.push_back(MudHoleSprite());
}

Rig StonesLifterRig() {
    const Vector2 hidden{1, 0};  // Stack1 before a scoop: no height yet
    Rig rig{"StonesLifter",
            PartList(Parts),
            {{"driving", {{"Container", ReadyAngle}, {"Stack1", 0, {}, hidden}}},
             {"scooping", {{"Container", ReadyAngle * 0.5f}, {"Stack1", 0, {}, {1, 0.6f}}}},
             {"scooped", {}},
             {"raised", {{"Gaurd", Guard1Rot}, {"Gaurd2", Guard2Rot}}},
             {"tipping",
              {{"Gaurd", Guard1Rot},
               {"Gaurd2", Guard2Rot},
               {"Container", TipAngle},
               {"Stack1", 0, {}, hidden}}},
             {"mud load",
              {{"Gaurd", Guard1Rot * 0.5f},
               {"Gaurd2", Guard2Rot * 0.5f},
               {"Stack1", 0, {}, {MudLoadScale, MudLoadScale}, "StonesLifterLoadMud"}}},
             {"sand load",
              {{"Gaurd", Guard1Rot},
               {"Gaurd2", Guard2Rot},
               {"Stack1", 0, {}, {1, 1}, "StonesLifterLoadSand"}}}},
            {{"BucketLoad", "Container", Tilted({0.45f, 0.3f})},  // top of the load
             {"BucketLip", "Container", Tilted({1.0f, 0.0f})},    // where a tipped load pours
             {"FuelInlet", "MovingParts0", {-0.38f, -0.62f}}},
            {"Wheels0", "Wheels1", "Container", "MovingParts0"}};
    AddSpots(rig, {{"Chassis", {-1.9f, 0.75f}},
                   {"Chassis", {-1.0f, 0.8f}},
                   {"Chassis", {-2.0f, 0.05f}},
                   {"Chassis", {0.05f, 0.1f}},
                   {"Chassis", {1.3f, 0.2f}},
                   {"MovingParts0", {-0.3f, -0.35f}},
                   {"MovingParts0", {0.3f, -0.7f}},
                   {"MovingParts0", {0.1f, 0.55f}},
                   {"Gaurd", {0.7f, -0.2f}},
                   {"Container", Tilted({0.5f, -0.4f})}});
    return rig;
}

Rig StonesLifterPileRig() {
    return {"StonesLifterPile",
            PartList(PileParts),
            {{"whole", {}},
             {"after one scoop",
              {{"Stones", 0, {}, {0, 0}},
               {"Stone0", 0, {}, {0, 0}},
               {"Stone1", 0, {}, {0, 0}},
               {"Stone2", 0, {}, {0, 0}}}}},
            {{"ScoopPoint", "", {-1.0f, -0.9f}}}};
}

Rig StonesLifterMudRig() {
    const float start = MudHoleStartScale, third = 0.3333f;
    return {"StonesLifterMud",
            PartList(MudParts),
            {{"untouched", {{"Hole", 0, {}, {start, start}}}},
             {"after three scoops", {{"Hole", 0, {}, {start + 3 * third, start + 3 * third}}}}},
            {{"ScoopPoint", "", {-1.1f, -0.9f}}}};
}

}  // namespace detail

const engine::Sprite& StonesLifterChassis() {
    return Get("StonesLifterChassis");
}
const engine::Sprite& StonesLifterCabin() {
    return Get("StonesLifterCabin");
}
const engine::Sprite& StonesLifterUpperArm() {
    return Get("StonesLifterUpperArm");
}
const engine::Sprite& StonesLifterLowerArm() {
    return Get("StonesLifterLowerArm");
}
const engine::Sprite& StonesLifterBucket() {
    return Get("StonesLifterBucket");
}
const engine::Sprite& StonesLifterLoadStones() {
    return Get("StonesLifterLoadStones");
}
const engine::Sprite& StonesLifterLoadMud() {
    return Get("StonesLifterLoadMud");
}
const engine::Sprite& StonesLifterLoadSand() {
    return Get("StonesLifterLoadSand");
}
const engine::Sprite& StonesLifterPile() {
    return Get("StonesLifterPile");
}
const engine::Sprite& StonesLifterRock(int shape) {
    return Get("StonesLifterRock" + std::to_string(shape));
}
const engine::Sprite& StonesLifterMudPatch() {
    return Get("StonesLifterMudPatch");
}
const engine::Sprite& StonesLifterMudHole() {
    return Get("StonesLifterMudHole");
}

}  // namespace art
