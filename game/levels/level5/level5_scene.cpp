/*
 * Builds the whole Level5 scene in one call: a sand yard and a plot, each under its own group
 * object so that SandSceneManager can show one and hide the other. BuildLevel5Scene spawns the
 * manager first, then both places, then the drive controller and the on-screen controls, and hands
 * the manager handles to what it must show, hide, pulse or play. Positions derive from a few
 * constants, so the lifter's mark, the pile and the waiting truck move together. The order matters
 * where a later step reads an earlier one's handle, such as the arrows passed on to the filler.
 */
#include "game/levels/level5/level5_scene.h"

#include <string>

#include "art/art.h"
#include "art/fleet/earth/loader_truck.h"
#include "art/fleet/earth/stones_truck.h"
#include "art/levels/level5/level5_art.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "game/levels/level5/sand_scene_manager.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/loader_site.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/stones_truck.h"

using namespace engine;
namespace a5 = art::level5;

namespace {

// The sand yard, left to right: the lifter comes in from kLifterStart and scoops at the sand
// standing on SandSceneManager::kSandX (its root), the sand pile kLifterReach ahead; the truck
// waits behind the pile on the back lane and is driven out to kTruckOut. The plot: the sand
// truck comes from kSandTruckStart to the hole at kHole, fills it and is driven out to 70.
constexpr float kGround = kSiteTrackY - 1.2f;
constexpr float kLifterStart = -15;
// Pile and waiting truck hang off the lifter's mark at x = -8.7: changing kSandX shifts kPile,
// kTruckX and kTruckOut by the same amount, so the distances between them hold.
constexpr float kPile = SandSceneManager::kSandX + loadersite::kLifterReach;
constexpr float kLifterCamera = 3;
constexpr float kTruckX = kPile + 0.3f;
constexpr float kTruckOut = kTruckX + 24;
constexpr float kBackLane = 0.45f, kBackScale = 0.9f;
constexpr float kSandTruckStart = -10;
constexpr float kHole = 0;
// The sand truck's body tips over its back lip, 2.45 behind its root: it stops with the lip
// over the hole, where its front (its collider reaches 2.4 ahead) meets the hole's stop area.
constexpr float kLipBehind = 2.45f;
constexpr float kStopAhead = 2.4f;
constexpr float kSandTruckCamera = 0.5f;

const Color kSandColour = Color::Hex(0xf2c46b);

// ---- the sand yard

struct Yard {
    // SpawnYard fills these by position, so its return list must keep this order; group and pile
    // share a type, and swapping them would still compile.
    ObjectBuilder group;  // SandScene
    ObjectBuilder pile;
    loadersite::Lifter lifter;
    worksite::Driven truck;
};

void YardScenery(ObjectBuilder yard) {
    SpawnRow(yard, "Dunes", a5::Dunes, {{-14}, {0, 0.9f}, {15, 1.05f}, {30, 0.95f}}, kGround + 0.7f,
             SortingLayer::Scenery, 0, RowSteps::Alternate);
    yard.Child("Sieve").At(-12.5f, kGround + 0.5f).Sprite(a5::Sieve, SortingLayer::Trees);
    yard.Child("Sign").At(2.5f, kGround + 0.55f).Sprite(a5::Sign, SortingLayer::Trees, 1);
    yard.Child("Pail").At(-1.2f, kGround - 0.2f).Scale(0.8f).Sprite(a5::Pail, SortingLayer::Props);
    SpawnRow(yard, "SandLump", a5::SandLump0, {-17, 8, 19}, kGround + 0.1f, SortingLayer::Trees, 2);
    SpawnRow(yard, "Barrier", a5::Barrier, {12, 26}, kGround + 0.55f, SortingLayer::Trees, 1);
}

// Pile, lifter and truck are spawned on their own and then parented to the group; one left out
// would stay on screen when SegmentChange hides SandScene.
Yard SpawnYard(Scene& scene) {
    auto group = scene.Spawn("SandScene");
    YardScenery(group);
    auto pile =
        loadersite::SpawnPile(scene, "Stones", kPile, a5::SandPile, a5::SandLump0, a5::SandLump1);
    pile.transform()->SetParent(group.transform());
    loadersite::Lifter lifter =
        loadersite::SpawnLifter(scene, "crane2", kLifterStart, SandSceneManager::kSandX,
                                kLifterCamera, 0, "StonesLifterLoadSand");
    lifter.driven.root().transform()->SetParent(group.transform());

    worksite::Driven truck = worksite::SpawnDriven(scene, "crane10", "LoaderTruck", kTruckX,
                                                   kTruckOut, 2, SortingLayer::Props);
    truck.root().At(kTruckX, kSiteTrackY + kBackLane).Scale(kBackScale);
    truck.root().transform()->SetParent(group.transform());
    const Vector2 area = truck.machine.Anchor("LoadArea");
    // The trigger is 2.4 high and centred 1.6 above the load area, so it spans 0.4 to 2.8 above it
    // in the truck's own units; at kBackScale 0.9 that is 0.36 to 2.52 in the scene.
    truck.root().Child("crane10").At(area.x, area.y + 1.6f).Box({3.2f, 2.4f}).Trigger();
    truck.Part("StoneInTruck").Scale(1, 0).Active(false).Get<SpriteRenderer>()->sprite =
        &art::LoaderTruckLoadSand();

    StonesLifter& loader = *lifter.lifter;
    loader.Stones = pile;
    loader.StoneInTruck = truck.Part("StoneInTruck");
    loader.NextVehicle = truck.root();
    loader.DustParticle =
        worksite::DustPuff(truck.root().Child("DustParticle").At(area.x, area.y + 0.3f), "Puff");
    return {group, pile, lifter, truck};
}

// ---- the plot

struct Plot {
    // The sites of both stages are built in every run, and SandSceneManager::Start shows one of
    // them. building and house go into Digs in this order, which has to stay 0 and 1.
    ObjectBuilder group{nullptr};                     // Environment
    ObjectBuilder building{nullptr}, house{nullptr};  // Digs0, Digs1
    worksite::Driven truck;
    Ref<StonesTruck> filler;
};

Plot SpawnPlot(Scene& scene) {
    auto group = scene.Spawn("Environment");
    auto building = group.Child("Digs0");
    auto house = group.Child("Digs1");
    loadersite::SpawnPlotScenery(building, house, 7);
    // With the hole at 0 this comes to 2.45 + 2.4 + 0.15 = 5. The truck's front reaches x = 5 when
    // its root is at 2.6, which puts the tipping lip at 0.15, over the hole.
    const float stop = kHole + kLipBehind + kStopAhead + 0.15f;
    const loadersite::Hole buildingHole =
        loadersite::SpawnHole(building, false, kHole, a5::GroundSand, stop);
    const loadersite::Hole houseHole =
        loadersite::SpawnHole(house, true, kHole, a5::GroundSand, stop);

    worksite::Driven truck =
        worksite::SpawnDriven(scene, "SandTruck", "StonesTruck", kSandTruckStart,
                              kHole + kLipBehind + 1, kSandTruckCamera);
    truck.root().transform()->SetParent(group.transform());
    // The offset takes off half the width of 1: 2.4 - 0.5 = 1.9, so the trigger runs from 1.4 to
    // 2.4 ahead of the root and its front edge is exactly kStopAhead. A new width needs a new
    // offset.
    truck.root().Box({1.0f, 2.0f}, {kStopAhead - 0.5f, 0.4f}).Trigger();
    truck.Part("TruckStone").Get<SpriteRenderer>()->sprite =
        &truck.root().SpriteNamed(a5::TruckSand);
    auto pour = truck.Part("Pour");
    pour.Get<SpriteRenderer>()->sprite = &truck.root().SpriteNamed(a5::SandPour);

    auto filler = loadersite::SpawnFiller(truck, buildingHole, houseHole);
    // SandParticle has to be set before AddPourStream below, which is handed it together with the
    // pour sprite.
    filler->SandParticle = loadersite::PourGrains(
        truck.Part("Container").Child("SandParticle").At(0, 0.4f), "Grains", kSandColour);
    loadersite::AddPourStream(truck.root(), filler->SandParticle, pour);
    return {group, building, house, truck, filler};
}

}  // namespace

void BuildLevel5Scene(Scene& scene) {
    // The three x values come to -12, -27 and 80. The last is taken from kTruckEndPoint, so moving
    // the sand truck's exit moves it too.
    auto camera = OpenWorkSite(scene, kLifterStart + kLifterCamera, kLifterStart - 12,
                               SandSceneManager::kTruckEndPoint + 10);

    auto managerObject = scene.Spawn("SandSceneManager");
    auto level = managerObject.Add<SandSceneManager>();
    Yard yard = SpawnYard(scene);
    Plot plot = SpawnPlot(scene);
    // Driving begins with the lifter; SegmentChange later puts the sand truck in its place on the
    // controller.
    auto controller =
        worksite::SpawnController(scene, camera, yard.lifter.driven.root(), kLifterStart);

    auto canvas = worksite::SpawnControls(scene);
    level->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    const loadersite::LifterControls controls =
        loadersite::SpawnLifterControls(canvas, yard.lifter.lifter, a5::BucketButton);
    Ref<StonesTruck> filler = plot.filler;
    // The button starts hidden. Its callback keeps its own copy of the filler handle, because it
    // runs long after this function has returned.
    filler->StoneThrowButton =
        worksite::TapButton(canvas, "StoneThrowButton", a5::DumpButton, {1, 0},
                            loadersite::kActionButtonAt, loadersite::kActionButtonSize,
                            [filler] { filler->StartFillDigWithStone(); })
            .Active(false);
    // These are the same two arrows the manager pulses. Copied before DriveArrow had made them,
    // the handles would be empty.
    filler->Left = level->Left;
    filler->Right = level->Right;
    // No native ads are served in this build: the panels are where one would show.
    level->NativeAdLeft = canvas.Child("NativeAdLeft").Anchor({0, 0.5f}, {170, 0}, {300, 250});
    level->NativeAdRight = canvas.Child("NativeAdRight").Anchor({1, 0.5f}, {-170, 0}, {300, 250});

    level->SandScene = yard.group;
    level->Environment = plot.group;
    level->SandTruck = plot.truck.root();
    level->Indicator = loadersite::SpawnPointer(scene, "Indicator", kPile, kGround + 2.2f);
    level->Indicator1 = loadersite::SpawnPointer(scene, "Indicator1", kTruckX - 3, kGround + 3.6f);
    level->Indicator->transform()->SetParent(yard.group.transform());
    level->Indicator1->transform()->SetParent(yard.group.transform());
    level->Joypad = controls.joypad;
    level->crane2 = yard.lifter.driven.wheeler;
    level->crane10 = yard.truck.wheeler;
    // The sparkles stay outside both groups: the manager plays them at the end of the yard work
    // and again when the hole is full, and a hidden group would take them along.
    level->particle =
        worksite::Sparkles(scene.Spawn("particle").At(kPile, kGround + 2), "Sparkles");
    level->Container = controls.container;
    level->mudtapupIndicator = controls.up;
    level->mudtapdownIndicator = controls.down;
    level->Digs = {plot.building, plot.house};
    level->Level5 = managerObject.Clip("WorkMusic");
    // As a child of the camera the confetti stays in view wherever the last drive has taken it.
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");
}
