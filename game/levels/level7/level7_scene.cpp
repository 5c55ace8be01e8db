/*
 * Builds the cement level as two groups, mixing and pouring, that share one manager, one vehicle
 * controller and one set of screen controls. A helper spawns each group and returns its objects in
 * a struct, and BuildLevel7Scene hands those to the manager, through which the bag and the pump
 * find each other's objects at run time. Positions start from the hopper at kHopper and the hole
 * at kHole. The mixers' roots are worked back from anchors in their rigs, so a changed drawing
 * moves the mixer and not its target.
 */
#include "game/levels/level7/level7_scene.h"

#include <string>

#include "art/art.h"
#include "art/fleet/build/cement_bag.h"
#include "art/fleet/build/cement_mixer.h"
#include "art/fleet/build/hand_pump.h"
#include "art/fleet/earth/stones_truck.h"
#include "art/levels/level5/level5_art.h"
#include "art/levels/level7/level7_art.h"
#include "art/rig.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "game/levels/level7/cement_making_scene_manager.h"
#include "game/levels/level7/chute_swing.h"
#include "game/levels/level7/drag_cement.h"
#include "game/levels/level7/water_hand_pump.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/level_calls.h"
#include "game/levels/site/loader_site.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/stones_truck.h"

using namespace engine;
namespace a7 = art::level7;
using M = CementMakingSceneManager;

namespace {

// The yard is laid out round the middle of the screen, where the camera stands while the
// lifter works at the pile and after it has gone: the pile, the mixer's hopper right where
// the bag's hint points (M::kBagTarget), and the pump on its water tower pouring into it.
// The lifter's script places it by its root at M::kPileX and M::kMixerX; its drawing stands
// kLifterDrawn ahead of its root, so at M::kMixerX its raised bucket is over the hopper.
constexpr float kGround = kSiteTrackY - 1.2f;
constexpr float kHopper = 2.82f;      // M::kBagTarget.x
constexpr float kRaisedReach = 3.1f;  // the lifter's drawing to its raised bucket
// Solves kMixerX + kLifterDrawn + kRaisedReach = kHopper, which gives -0.28 - M::kMixerX. The pile
// is built on this value too, so a change to the hopper or the raised reach also moves the pile.
constexpr float kLifterDrawn = kHopper - M::kMixerX - kRaisedReach;
constexpr float kPile = M::kPileX + kLifterDrawn + loadersite::kLifterReach;
constexpr float kLifterStart = -17;
constexpr float kLifterEnd = M::kMixerX + 0.5f;  // a little past the mixer, to raise the arm
// The offset cancels the root's own x, so at M::kPileX the two add up to 0. SpawnMixer passes -x
// for the same reason.
constexpr float kLifterCamera = -M::kPileX;      // the camera in the middle at the pile
constexpr float kMixerOut = 30;
constexpr float kBackLane = 0.45f, kBackScale = 0.9f;  // the mixer waits behind the lifter's lane
constexpr float kBag = -6.2f;
constexpr float kFilledStart = -10;
constexpr float kHole = 0;
constexpr float kFilledCamera = 2;

const Color kCementColour = Color::Hex(0xb7bec5);
const Color kWaterColour = Color::Hex(0x7cc0ff);

// Works back from the hopper to the mixer's root. The anchor is measured on the unscaled machine,
// so it shrinks by kBackScale first: an anchor 2 ahead of the root would put the root at 2.82 -
// 1.8 = 1.02. With no rig or anchor the root itself stands at kHopper.
float MixerX() {
    const art::Rig* rig = art::FindRig("CementLoader");
    const art::Anchor* hopper = rig ? rig->FindAnchor("crane10") : nullptr;
    return kHopper - kBackScale * (hopper ? art::AnchorOnMachine(*rig, *hopper).x : 0);
}

// Where the full mixer's stream comes down, from its root, as it pours.
float PourX() {
    // The mouth moves with the chute, so it is measured in the "pouring" pose and not at rest. If
    // the rig has no pose of that name, a null pose is passed on.
    const art::Rig* rig = art::FindRig("FilledCementLoader");
    const art::Anchor* mouth = rig ? rig->FindAnchor("ChuteMouth") : nullptr;
    const art::Pose* pouring = nullptr;
    if (rig)
        for (const art::Pose& pose : rig->poses)
            if (pose.name == "pouring") pouring = &pose;
    // Without a rig or a mouth the stream is taken to fall 3 behind the root, which makes
    // SpawnPouring stop the mixer at x = 3.
    return mouth ? art::AnchorOnMachine(*rig, *mouth, pouring).x : -3;
}

// ---- mixing

struct Mixing {
    ObjectBuilder group;  // CementScene
    loadersite::Lifter lifter;
    worksite::Driven mixer;
    // The pump here is its handle, which carries the collider and the script, not the root of the
    // whole pump.
    ObjectBuilder bag, pump, pumpHint, bagHint;
};

// The stack and the wheelbarrow are placed from kBag, at -4.3 and -8.1, and follow the bag if it
// is moved. The barrel, trowel and barriers have fixed places and do not.
void MixingScenery(ObjectBuilder yard) {
    // The bag to drag lies in front of the stack it came from.
    yard.Child("BagStack")
        .At(kBag + 1.9f, kGround + 0.5f)
        .Sprite(a7::BagStack, SortingLayer::Trees);
    yard.Child("Wheelbarrow")
        .At(kBag - 1.9f, kGround + 0.5f)
        .Sprite(a7::Wheelbarrow, SortingLayer::Trees);
    yard.Child("Barrel").At(10.3f, kGround + 0.5f).Sprite(a7::Barrel, SortingLayer::Trees, 1);
    yard.Child("Trowel").At(-1.7f, kGround + 0.55f).Sprite(a7::Trowel, SortingLayer::Trees, 1);
    SpawnRow(yard, "Barrier", art::level5::Barrier, {14, 22}, kGround + 0.55f, SortingLayer::Trees,
             1);
}

// Places and scales the root first, because the hopper's area is then worked out from world
// heights through the root's and the area's transforms.
worksite::Driven SpawnMixer(ObjectBuilder yard, Scene& scene) {
    const float x = MixerX();
    worksite::Driven mixer = worksite::SpawnDriven(scene, "CementLoader", "CementLoader", x,
                                                   kMixerOut, -x, SortingLayer::Props);
    mixer.root().At(x, kSiteTrackY + kBackLane).Scale(kBackScale);
    mixer.root().transform()->SetParent(yard.transform());
    // The load and the stream inside the drawing start out hidden.
    mixer.Part("Cement").Active(false);
    mixer.Part("Pour").Active(false);
    // The hopper takes loads from above: its area reaches up to where the bag is brought and
    // stops above the lowered bucket of a lifter standing beside it.
    const Vector2 hopper = mixer.machine.Anchor("crane10");
    // DragCement knows the mixer by the name "crane10" alone, so the trigger must sit on this part
    // and the part must keep its name.
    auto area = mixer.Part("crane10");
    const Vector3 hopperAt = mixer.root().transform()->TransformPoint({hopper.x, hopper.y, 0});
    const float bottom = -0.5f, top = 3.6f;  // world
    // The box is given in the part's own space, so both world heights are converted: the area
    // stays 4.1 tall in the world whatever the mixer's scale.
    const Vector3 low = area.transform()->InverseTransformPoint({hopperAt.x, bottom, 0});
    const Vector3 high = area.transform()->InverseTransformPoint({hopperAt.x, top, 0});
    // The width is divided by the scale that will shrink it again: 1.6 / 0.9 is about 1.78 here
    // and 1.6 in the world. The centre lies halfway between the two converted heights.
    area.Box({1.6f / kBackScale, high.y - low.y}, {low.x, (high.y + low.y) / 2}).Trigger();
    return mixer;
}

// The pump stands on its water tower with its spout over the hopper.
ObjectBuilder SpawnPump(ObjectBuilder yard, Scene& scene, ObjectBuilder& pumpHint) {
    namespace hp = art::hand_pump;
    // Moves the pump back by the spout's own offset, so that the spout and not the root stands at
    // kHopper.
    const float x = kHopper - hp::kSpout.x;
    yard.Child("WaterTower").At(x - 0.1f, kGround).Sprite(a7::WaterTower, SortingLayer::Scenery, 1);
    auto pump = SpawnMachine(yard.Child("Pump").At(x, kGround + a7::WaterTowerHeight + 1.2f),
                             "HandPump", SortingLayer::Scenery);
    auto handle = pump.Part("HandPump");
    const Rect box = hp::HandleBox;
    // The rectangle gives a corner while Box takes a centre, hence the added halves: a box from x
    // = 1 that is 2 wide is centred on 2.
    handle.Box({box.width, box.height}, {box.x + box.width / 2, box.y + box.height / 2});
    auto water = pump.Part("Water");
    auto strokes = handle.Add<WaterHandPump>();
    strokes->PumpSound = handle.Clip("PumpSound");
    strokes->LiquidSound = handle.Clip("LiquidSound");
    auto drops =
        loadersite::PourGrains(water.Child("WaterParticle").At(0, -0.9f), "Drops", kWaterColour);
    // The same drops serve the script, which plays and stops them, and the stream drawn below.
    strokes->WaterParticle = drops;
    loadersite::AddPourStream(pump.root, drops, water);
    // The hand over the knob of the handle.
    const Vector3 knob = handle.transform()->TransformPoint({hp::kGrip.x, hp::kGrip.y, 0});
    // The pointer is spawned in the scene and not under the handle, so the knob is first turned
    // into a world position.
    pumpHint = loadersite::SpawnPointer(scene, "HandpumpIndicator", knob.x, knob.y - 0.2f, true);
    pumpHint.transform()->SetParent(yard.transform());
    site::BobPointer(pumpHint);
    // DragCement::Mix shows this hand when the bag has been mixed in, and WaterHandPump hides it
    // during each stroke.
    pumpHint.Active(false);
    return handle;
}

// The mixer is spawned before the bag, the puff and the lifter's links, since all of them take
// positions or references from it.
Mixing SpawnMixing(Scene& scene) {
    auto group = scene.Spawn("CementScene");
    MixingScenery(group);
    auto pile = loadersite::SpawnPile(scene, "Stones", kPile, a7::GravelPile, a7::GravelLump0,
                                      a7::GravelLump1);
    pile.transform()->SetParent(group.transform());
    loadersite::Lifter lifter =
        loadersite::SpawnLifter(scene, "Crane2", kLifterStart, kLifterEnd, kLifterCamera,
                                kLifterDrawn, "StonesLifterLoadSand");
    lifter.driven.root().transform()->SetParent(group.transform());
    worksite::Driven mixer = SpawnMixer(group, scene);

    StonesLifter& loader = *lifter.lifter;
    loader.Stones = pile;
    loader.NextVehicle = mixer.root();
    const Vector2 hopper = mixer.machine.Anchor("crane10");
    loader.DustParticle =
        worksite::DustPuff(mixer.root().Child("DustParticle").At(hopper.x, hopper.y), "Puff");

    // Only a placeholder: SpawnPump fills it in and returns the handle.
    ObjectBuilder pumpHint{nullptr};
    auto pump = SpawnPump(group, scene, pumpHint);

    // Raised by half its height, so the bag's lower edge rests on the ground.
    auto bag = group.Child("Cement")
                   .At(kBag, kGround + art::cement_bag::kSize.y / 2)
                   .Sprite(art::CementBag(), SortingLayer::Props, 4)
                   .Box(art::cement_bag::kSize)
                   .Trigger();
    auto drag = bag.Add<DragCement>();
    // The plane lies at z = 0 facing along -z, so the finger's ray meets it at the depth where
    // DragCement puts the bag.
    drag->dragPlane = Plane({0, 0, -1}, Vector3{0, 0, 0});
    const Vector2 onHopper = mixer.machine.Anchor("CementBag");
    // DragCement sets a world position when the bag lands, so the anchor is converted here, once
    // the mixer has its place and scale.
    drag->Pos = mixer.root().transform()->TransformPoint({onHopper.x, onHopper.y, 0});
    drag->Buff = bag.Clip("CementMix");
    auto puff =
        mixer.root().Child("CementParticle").At(hopper.x, hopper.y + 0.5f).Add<ParticleSystem>();
    // Looping keeps the puffs coming until DragCement::Mix stops them. At 14 a second, each living
    // 1.2 seconds, about 17 are in the air together.
    puff->looping = true;
    puff->rate = 14;
    puff->lifetime = 1.2f;
    puff->speed = 0.8f;
    puff->gravity = -0.5f;
    puff->size = 0.35f;
    puff->sprite = &art::CementBagPuff();
    puff->startColor = Color(1, 1, 1, 0.9f);
    puff->endColor = Color(1, 1, 1, 0);
    puff->sortingOrder = SortingLayer::Effects + 0;
    drag->CementParticle = puff;

    auto bagHint = scene.Spawn("CementIndicator")
                       .At(kBag + 0.2f, kGround + 1.8f)
                       .Sprite(art::HandHint(), SortingLayer::Hints)
                       .Active(false);
    bagHint.transform()->SetParent(group.transform());
    // The order must follow the fields of Mixing. The last four share one type, so swapping two of
    // them would still compile and link the wrong objects.
    return {group, lifter, mixer, bag, pump, pumpHint, bagHint};
}

// ---- pouring

struct Pouring {
    ObjectBuilder group;            // CementFillScene
    ObjectBuilder building, house;  // Digs0, Digs1
    worksite::Driven mixer;
    Ref<StonesTruck> filler;
};

Pouring SpawnPouring(Scene& scene) {
    auto group = scene.Spawn("CementFillScene");
    auto building = group.Child("Digs0");
    auto house = group.Child("Digs1");
    loadersite::SpawnPlotScenery(building, house, 7.5f);
    building.Child("BagStack").At(-6, kGround + 0.5f).Sprite(a7::BagStack, SortingLayer::Trees);
    // The mixer stops with its chute over the hole, where its front (its collider reaches
    // 2.4 ahead of its root) meets the hole's stop area.
    const float stop = kHole - PourX();
    // Both holes get the same stop edge, 0.15 beyond the mixer's front when its root is at stop.
    // With PourX() at -3, stop is 3, the front is at 5.4 and the edge at 5.55.
    const loadersite::Hole b =
        loadersite::SpawnHole(building, false, kHole, a7::GroundCement, stop + 2.55f);
    const loadersite::Hole h =
        loadersite::SpawnHole(house, true, kHole, a7::GroundCement, stop + 2.55f);

    // The lane ends 1 past stop, where the front would be at stop + 3.4, so the edge at stop +
    // 2.55 lies within reach.
    worksite::Driven mixer = worksite::SpawnDriven(
        scene, "FilledCementLoader", "FilledCementLoader", kFilledStart, stop + 1, kFilledCamera);
    mixer.root().transform()->SetParent(group.transform());
    mixer.root().Box({1.0f, 2.0f}, {1.9f, 0.4f}).Trigger();
    auto pour = mixer.Part("Pour");

    auto filler = loadersite::SpawnFiller(mixer, b, h);
    // Must be set before the stream and the chute are linked, as both read it from the filler.
    filler->SandParticle =
        loadersite::PourGrains(pour.Child("SandParticle").At(0, -0.4f), "Grains", kCementColour);
    loadersite::AddPourStream(mixer.root(), filler->SandParticle, pour);
    mixer.root().With<ChuteSwing>([&](ChuteSwing& chute) {
        chute.Effect = filler->SandParticle;
        chute.Chute = mixer.Part("Chute");
        chute.pouringAngle = art::cement_mixer::ChutePourAngle;
    });
    return {group, building, house, mixer, filler};
}

}  // namespace

// Spawns both groups, then the controls that act on them, and last fills in the manager's fields.
void BuildLevel7Scene(Scene& scene) {
    // The last two values come to -19 and 40, a margin behind the lifter's start and beyond the
    // mixer's way out.
    auto camera = OpenWorkSite(scene, 0, kLifterStart - 2, kMixerOut + 10);

    auto managerObject = scene.Spawn("CementMakingSceneManager");
    auto level = managerObject.Add<M>();
    Mixing mixing = SpawnMixing(scene);
    Pouring pouring = SpawnPouring(scene);
    pouring.group.Active(false);
    auto controller =
        worksite::SpawnController(scene, camera, mixing.lifter.driven.root(), kLifterStart);

    auto canvas = worksite::SpawnControls(scene);
    level->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    // The button's callback outlives this function, so it captures a Ref by value and not a local
    // by reference. The filler below is handled the same way.
    Ref<M> manager = level;
    const loadersite::LifterControls controls = loadersite::SpawnLifterControls(
        canvas, mixing.lifter.lifter, a7::BucketButton, [manager] { manager->UpPressed(); });
    Ref<StonesTruck> filler = pouring.filler;
    level->FillButton =
        worksite::TapButton(canvas, "FillButton", a7::PourButton, {1, 0},
                            loadersite::kActionButtonAt, loadersite::kActionButtonSize,
                            [filler] { filler->StartFillDigWithStone(); })
            .Active(false);
    // The filler and the manager hold the same button and arrows, so a change made by one is seen
    // by the other.
    filler->StoneThrowButton = level->FillButton;
    filler->Left = level->Left;
    filler->Right = level->Right;

    level->Crane2 = mixing.lifter.driven.root();
    level->Cement = mixing.bag;
    // This is the very collider WaterHandPump switches off and on for its strokes; DragCement::Mix
    // enables it through the manager.
    level->HandPump = mixing.pump.Get<BoxCollider2D>();
    level->CementScene = mixing.group;
    level->CementFillScene = pouring.group;
    level->CementLoader = mixing.mixer.root();
    level->FilledCementLoader = pouring.mixer.root();
    level->Joypad = controls.joypad;
    level->Container = controls.container;
    level->Camera = camera;
    level->HandpumpIndicator = mixing.pumpHint;
    level->CementIndicator = mixing.bagHint;
    level->particle = worksite::Sparkles(scene.Spawn("particle").At(kHopper, 1), "Sparkles");
    level->ContainerButton = controls.container;
    level->mudtapupIndicator = controls.up;
    level->mudtapdownIndicator = controls.down;
    level->Digs = {pouring.building, pouring.house};
    level->Level7 = managerObject.Clip("WorkMusic");
    level->crane = mixing.lifter.lifter;
    level->Indicator = loadersite::SpawnPointer(scene, "Indicator", kPile, kGround + 2.2f);
    level->Indicator1 = loadersite::SpawnPointer(scene, "Indicator1", kHopper, 1.6f);
    // Parented to the mixing group, so the pointers disappear with it.
    level->Indicator->transform()->SetParent(mixing.group.transform());
    level->Indicator1->transform()->SetParent(mixing.group.transform());
    // Hung on the camera, so the confetti appears in view wherever the last drive ends.
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");
}
