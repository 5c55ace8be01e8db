#include "game/levels/stonecrusher/stone_crusher_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/level1/level1_art.h"
#include "art/levels/level2/level2_art.h"
#include "art/levels/level4/level4_art.h"
#include "art/levels/stonecrusher/stonecrusher_art.h"
#include "art/rig.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/tween.h"
#include "game/flow/main_menu.h"
#include "game/levels/level4/lifter_site.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/stones_loader.h"

using namespace engine;

namespace {

using Manager = StoneCrusherLevelManager;

// The yard, left to right: the loader starts at kStart and drives past the crusher to dump
// its stones in front of it; the lifter waits left of the crusher and works between its two
// marks (the stones, the hopper); the crushed-stone truck waits under the conveyor's end and
// drives out to kCrane4End.
constexpr float kStart = -27;
constexpr float kLifterWait = -21;
constexpr float kCrane4End = 24;
constexpr float kCrusherScale = 1.2f;
constexpr float kCameraLead = 3;
// The crushed-stone truck's camera looks back at the crusher feeding it.
constexpr float kCrane4Camera = -4;
// The heap lies a little into the lowered bucket's reach.
constexpr float kHeapIntoBucket = -0.1f;
// The lifter's pile trigger is low (the bucket down finds it); the loader's trigger rides
// above it, on the loader's body, and meets only the dump spot.
constexpr float kPileTriggerHeight = 1.0f;
constexpr float kLoaderTriggerY = 1.0f, kLoaderTriggerHeight = 1.6f;

// Where the lifter's bucket trigger is from the lifter's root, arm down and arm raised, and
// where its lip tips a raised load.
struct Reach {
    Vector2 low, raised;
    float lip = 3.6f;
};

Reach LifterReach(const art::Rig& rig) {
    const art::Pose* driving = rig.poses.empty() ? nullptr : &rig.poses.front();
    const art::Pose* raised = nullptr;
    for (const art::Pose& pose : rig.poses)
        if (pose.name == "raised") raised = &pose;
    const art::Anchor* load = rig.FindAnchor("BucketLoad");
    const art::Anchor* lip = rig.FindAnchor("BucketLip");
    Reach r;
    if (!load || !lip) return r;
    auto middle = [&](const art::Pose* pose) {
        return (art::AnchorOnMachine(rig, *load, pose) + art::AnchorOnMachine(rig, *lip, pose)) *
               0.5f;
    };
    r.low = middle(driving);
    r.raised = middle(raised);
    r.lip = art::AnchorOnMachine(rig, *lip, raised).x;
    return r;
}

// ---- the crusher

struct Crusher {
    MachineObjects machine;
    Vector2 chuteEnd;  // world
};

Crusher SpawnCrusher(Scene& scene, const Reach& reach) {
    // The hopper stands under the raised bucket on the crusher mark.
    const float dropX = Manager::kCrusherX + reach.lip;
    auto root = scene.Spawn("StoneMachine");
    auto machine = SpawnMachine(root, "StoneMachine", SortingLayer::Scenery);
    const Vector2 drop = machine.Anchor("DropPoint") * kCrusherScale;
    const float groundY = kSiteTrackY - 1.2f;
    root.At(dropX - drop.x, groundY + 1.2f * kCrusherScale).Scale(kCrusherScale);
    const Vector3 at = root.transform()->position();

    // The rollers and the flywheel turn all the time; the load tumbles while it is crushed,
    // the gravel falls off the conveyor meanwhile.
    for (const char* part : {"Roller0", "Roller1", "Flywheel"})
        DOLocalRotate(machine.Part(part).transform(), {0, 0, part[0] == 'F' ? -360.f : 360.f},
                      part[0] == 'F' ? 1.2f : 0.8f, RotateMode::FastBeyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    auto stones = machine.Part("StonesAnimation");
    auto tumble = stones.Add<Animator>();
    tumble->BindBool("crush", {MotionKind::Shake, 0.06f, 0.12f, 0});
    tumble->SetBool("crush", true);
    machine.Part("CrushedStone").transform()->SetParent(stones.transform(), true);
    stones.Active(false);

    // The hopper's trigger: met by the raised bucket from the stones mark on, never by the
    // bucket down at the stones.
    const float left = Manager::kCrusherX + reach.raised.x - 0.5f;
    const float right = Manager::kStonesX + reach.raised.x + 0.3f;
    const float bottom = kSiteTrackY + reach.low.y + 0.7f;
    const float top = kSiteTrackY + reach.raised.y + 0.6f;
    scene.Spawn("stonemachine")
        .At((left + right) * 0.5f, (bottom + top) * 0.5f)
        .Box({right - left, top - bottom})
        .Trigger();
    Vector2 chute = machine.Anchor("ChuteEnd") * kCrusherScale;
    return {machine, {at.x + chute.x, at.y + chute.y}};
}

// ---- the stones dumped in front of the crusher

struct Dump {
    MachineObjects stones;  // the lifter's Stones, with the loader's three groups
    std::vector<Ref<Transform>> groups[3];
};

Dump SpawnDump(Scene& scene, const Reach& reach) {
    auto root = scene.Spawn("Stones");
    auto dump = SpawnMachine(root, "StonesLoaderDump", SortingLayer::Props);
    const Vector2 scoop = dump.Anchor("ScoopPoint");
    root.At(Manager::kStonesX + reach.low.x + kHeapIntoBucket - scoop.x, kSiteTrackY);
    // One wide pile trigger: the bucket coming down anywhere between the two marks finds it,
    // so lowering the arm over the hopper brings the lifter back to the stones.
    const float x0 = Manager::kCrusherX + reach.low.x - 0.3f;
    const float x1 = Manager::kStonesX + reach.low.x + 0.5f;
    const float rootX = root.transform()->position().x;
    root.Tag("Stone").Box({x1 - x0, kPileTriggerHeight},
                          {(x0 + x1) * 0.5f - rootX, reach.low.y - kPileTriggerHeight * 0.45f});
    Dump d{dump, {}};
    const char* names[] = {"stones1", "stones2", "stones3"};
    for (int g = 0; g < 3; ++g) {
        auto group = dump.Part(names[g]);
        group.Active(false);
        d.groups[g].push_back(group.transform());
    }
    return d;
}

// ---- the machines

struct Loader {
    worksite::Driven driven;
    Ref<StonesLoader> loader;
};

// The loader drives in from the left past the crusher; its trigger is its back end, above
// the lifter's pile trigger, and meets the dump spot just right of the stones.
Loader SpawnLoader(Scene& scene, const Dump& dump) {
    auto truck =
        worksite::SpawnDriven(scene, "Crane10", "StonesLoader", kStart, kCrane4End, kCameraLead);
    constexpr float kBack = -2.6f;  // the trigger's middle, behind the body's hinge
    constexpr float kBackWheelPastStones = 2.2f;
    truck.root().Box({0.5f, kLoaderTriggerHeight}, {kBack, kLoaderTriggerY}).Trigger();
    // Met when the loader stands with its back wheels just past the stones' place.
    const float stonesX = dump.stones.root.transform()->position().x;
    scene.Spawn("DumpSpot")
        .At(stonesX + kBackWheelPastStones + kBack + 0.5f, kSiteTrackY + kLoaderTriggerY)
        .Tag("Stone")
        .Box({0.5f, kLoaderTriggerHeight});
    auto loader = truck.root().Add<StonesLoader>();
    loader->Container = truck.Part("Container");
    loader->StonesInTruck = truck.Part("StonesInTruck");
    loader->stones1 = dump.groups[0];
    loader->stones2 = dump.groups[1];
    loader->stones3 = dump.groups[2];
    auto particle =
        level4site::PourOfStones(truck.machine, truck.Part("Container"), "StoneParticle");
    loader->StoneParticle = particle;
    return {truck, loader};
}

worksite::Driven SpawnCrane4(Scene& scene, Vector2 chuteEnd) {
    auto truck = worksite::SpawnDriven(scene, "Crane4", "CrushedStoneTruck", 0, kCrane4End,
                                       kCrane4Camera, SortingLayer::VehicleBack);
    const Vector2 area = truck.machine.Anchor("LoadArea");
    truck.root().At(chuteEnd.x - area.x, kSiteTrackY);
    truck.Part("StoneInTruck").Scale(1, 0);
    truck.root().Active(false);
    return truck;
}

// ---- the scenery

struct Scenery {
    Ref<SpriteRenderer> bg;
    std::vector<Ref<SpriteRenderer>> tufts, planks;
};

Scenery SpawnScenery(Scene& scene) {
    namespace a = art::level4;
    Scenery s;
    const float piles[][2] = {{-33, 0.8f}, {-16.5f, 1.0f}, {2, 0.9f}, {12, 1.1f}};
    for (int i = 0; i < 4; ++i)
        scene.Spawn("Stockpile" + std::to_string(i))
            .At(piles[i][0], -2.6f)
            .Scale(piles[i][1])
            .Sprite(art::stonecrusher::Stockpile, SortingLayer::Scenery, i % 2);
    s.bg = scene.Spawn("Bg")
               .At(7, -2.6f)
               .Sprite(a::SiteBuilding, SortingLayer::Scenery, 2)
               .Get<SpriteRenderer>();
    scene.Spawn("Sign").At(-24.5f, -2.65f).Sprite(art::stonecrusher::Sign, SortingLayer::Trees);
    scene.Spawn("Hut").At(-30.5f, -2.6f).Sprite(art::level1::Hut, SortingLayer::Trees);
    const float cones[] = {-25.5f, -3.0f, 18.5f};
    for (int i = 0; i < 3; ++i)
        scene.Spawn("Cone" + std::to_string(i))
            .At(cones[i], -3.35f)
            .Sprite(art::level1::Cone, SortingLayer::Props, 2);
    const float tufts[] = {-29, -19, -6, 6, 15};
    for (int i = 0; i < 5; ++i)
        s.tufts.push_back(scene.Spawn("GrassSprites" + std::to_string(i))
                              .At(tufts[i], kSiteGroundY + 0.95f)
                              .Sprite(a::Tuft, SortingLayer::Props, 1)
                              .Get<SpriteRenderer>());
    const float planks[] = {-22, 9};
    for (int i = 0; i < 2; ++i)
        s.planks.push_back(scene.Spawn("GrassSteps" + std::to_string(i))
                               .At(planks[i], kSiteGroundY + 0.72f)
                               .Sprite(a::Plank, SortingLayer::Props)
                               .Get<SpriteRenderer>());
    return s;
}

}  // namespace

void BuildStoneCrusherScene(Scene& scene) {
    auto camera = OpenWorkSite(scene, kStart + kCameraLead, kStart - 14, kCrane4End + 10);
    Scenery scenery = SpawnScenery(scene);

    auto managerObject = scene.Spawn("StoneCrusherLevelManager");
    auto crusher = managerObject.Add<StoneCrusherLevelManager>();

    auto lifter =
        level4site::SpawnLifter(scene, "Crane2", kLifterWait, Manager::kStonesX + 1, kCameraLead);
    const Reach reach = LifterReach(*lifter.driven.machine.rig);
    Crusher machine = SpawnCrusher(scene, reach);
    Dump dump = SpawnDump(scene, reach);
    Loader loader = SpawnLoader(scene, dump);
    auto crane4 = SpawnCrane4(scene, machine.chuteEnd);
    lifter.driven.root().Active(false);
    auto controller =
        worksite::SpawnController(scene, camera, loader.driven.root().transform(), kStart);

    StonesLifter& stones = *lifter.lifter;
    stones.crane = Crane::Stone;
    stones.Stones = dump.stones.root.transform();
    stones.StoneInTruck = crane4.Part("StoneInTruck");
    stones.NextVehicle = crane4.root().transform();

    level4site::DressForTheGarden(scene, scenery.bg, scenery.tufts, scenery.planks);

    // ---- the controls
    auto canvas = worksite::SpawnControls(scene);
    crusher->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    crusher->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    auto controls = level4site::SpawnLifterControls(canvas, lifter.lifter);
    crusher->Joypad = controls.joypad;
    crusher->ContainerButton = controls.containerButton;
    crusher->mudtapupIndicator = controls.raiseHint;
    crusher->mudtapdownIndicator = controls.lowerHint;
    Ref<StonesLoader> l = loader.loader;
    crusher->DropStoneButton =
        worksite::HoldButton(
            canvas, "DropStoneButton", art::stonecrusher::DropButton, {1, 0}, level4site::kButtonAt,
            level4site::kButtonSize, [l] { l->DropStones(); }, [l] { l->Stop(); })
            .Active(false);
    loader.loader->DropStonesButton = crusher->DropStoneButton;

    // ---- what the manager and the machines point at
    crusher->Crane10 = loader.driven.root();
    crusher->Crane2 = lifter.driven.root().transform();
    crusher->Crane4 = crane4.root().transform();
    crusher->StonesAnimation = machine.machine.Part("StonesAnimation");
    crusher->StoneParticle = worksite::GrindingDust(
        machine.machine.Part("Hopper").Child("StoneParticle").At(0, 0.9f), "Dust");
    const float stonesX = dump.stones.root.transform()->position().x;
    crusher->Indicator = scene.Spawn("Indicator")
                             .At(stonesX, kSiteTrackY + 2.6f)
                             .Sprite(art::level2::DropArrow, SortingLayer::Hints);
    crusher->Particle = worksite::Sparkles(scene.Spawn("Particle").At(stonesX, -0.5f), "Sparkles");
    crusher->Level4 = managerObject.Clip("WorkMusic");
}
