#include "game/levels/level4/level4_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/fleet/earth/stones_lifter.h"
#include "art/levels/level1/level1_art.h"
#include "art/levels/level2/level2_art.h"
#include "art/levels/level4/level4_art.h"
#include "art/rig.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/flow/main_menu.h"
#include "game/levels/level4/level4_manager.h"
#include "game/levels/level4/lifter_site.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/levels/stonecrusher/stone_crusher_level_manager.h"
#include "game/machines/leveler_crane.h"
#include "game/machines/pour_stream.h"
#include "game/machines/rigged_machines.h"
#include "game/machines/stones_lifter.h"
#include "game/machines/stones_truck.h"

using namespace engine;
using level4site::kLifterReach;

namespace {

// The dig site, left to right: the machines start at kStart; the pile (first visit) and the
// hole (second visit) lie at kHoleX, where the lifter scoops standing at the manager's pile
// mark; the trolley waits on the back lane further on, under the lifter's raised bucket at
// the manager's trolley mark, and drives out to kTraliEnd.
constexpr float kStart = 5;
constexpr float kHoleX = Level4Manager::kPileX + kLifterReach;
constexpr float kTraliEnd = 60;
constexpr float kBackLane = 0.45f, kBackScale = 0.9f;
constexpr float kCameraLead = 3;
// Where things behind the track stand: their feet just under the grass edge.
constexpr float kBehindTrackY = -2.6f;
// The hole's own collider lies in the hole, under every machine's reach but the truck's.
constexpr float kHoleColliderDepth = -1.55f;
// The dig objects hang from a point deep under the ground: shrunk to nothing in the first
// visit, they shrink to that point and no machine meets them.
constexpr float kDigAnchorY = -8;
// The dig-filling truck's trigger is the point its load pours from: it stops with that point
// over the hole.
constexpr float kTruckPour = -2.55f;

bool HouseStage() {
    return MainMenu::SelectedLevel == 1;
}

// ---- the two stages' sites

struct Dig {
    ObjectBuilder dig;  // BuildingDig or HouseDig
    MachineObjects parts;
    Ref<BoxCollider2D> collider;
};

// The hole of one stage under its site group, shrunk away until the second visit.
Dig SpawnDig(ObjectBuilder site, const std::string& name, bool garden) {
    auto dig = site.Child(name).AtWorld(kHoleX, kDigAnchorY).Scale(0);
    auto parts = SpawnMachine(dig.Child("Hole").At(0, kSiteTrackY - kDigAnchorY), "StonesTruckDig",
                              SortingLayer::Props);
    if (garden) {
        parts.Part("Digback").Sprite("StonesTruckDigBackGrass", SortingLayer::Props, 0);
        parts.Part("DigFront").Sprite("StonesTruckDigFrontGrass", SortingLayer::Props, 2);
    }
    parts.Part("StonesOnGround").Scale(1, 0);
    // Narrow, on the right half of the hole's middle: the truck coming from the left meets it
    // with its pour point over the middle.
    auto hole = dig.Child("DigTrigger")
                    .At(0.2f, kSiteTrackY - kDigAnchorY + kHoleColliderDepth)
                    .Tag("Stone")
                    .Box({0.4f, 0.5f})
                    .Trigger();
    return {dig, parts, hole.Get<BoxCollider2D>()};
}

struct Sites {
    Dig building, house;
    Ref<Transform> stonePile, mudPatch;  // the lifter's piles, first visit only
    ObjectBuilder grassPatch;
    Ref<SpriteRenderer> bg;
    std::vector<Ref<SpriteRenderer>> tufts, planks;
};

Sites SpawnSites(Scene& scene, bool firstVisit) {
    namespace a = art::level4;
    auto building = scene.Spawn("BuildingSite");
    auto house = scene.Spawn("HouseSite");
    Sites s{SpawnDig(building, "BuildingDig", false),
            SpawnDig(house, "HouseDig", true),
            nullptr,
            nullptr,
            ObjectBuilder(nullptr),
            nullptr,
            {},
            {}};
    if (firstVisit) {
        auto pile = SpawnMachine(building.Child("Digs0").AtWorld(kHoleX, kSiteTrackY),
                                 "StonesLifterPile", SortingLayer::VehicleBack);
        s.stonePile =
            pile.Part("Stones").Tag("Stone").Box({1.6f, 1.3f}, {0.2f, -0.45f}).transform();
        auto mud = SpawnMachine(house.Child("Digs1").AtWorld(kHoleX, kSiteTrackY),
                                "StonesLifterMud", SortingLayer::Props);
        auto patch = mud.Part("Stones").Tag("Stone").Box({1.8f, 0.8f}, {0.1f, -0.8f});
        mud.Part("Hole").Scale(art::stones_lifter::MudHoleStartScale);
        s.mudPatch = patch.transform();
    }
    // The lawn comes back round the hole in the garden: on the ground, under the hole and
    // the heap.
    s.grassPatch = house.Child("grassPatch")
                       .AtWorld(kHoleX + 0.5f, kSiteGroundY + 0.98f)
                       .Sprite(a::GrassPatch, SortingLayer::Ground, 5)
                       .Active(false);

    // What stands behind: a building going up on the site, the house in the garden
    // (SetupDig swaps them with the tufts and boards).
    s.bg = scene.Spawn("Bg")
               .At(kHoleX + 6, kSiteGroundY + 1.0f)
               .Sprite(a::SiteBuilding, SortingLayer::Scenery)
               .Get<SpriteRenderer>();
    const float tufts[] = {kStart - 3, kStart + 4.5f, 13, 17.5f, 27, 33, 41};
    for (int i = 0; i < 7; ++i)
        s.tufts.push_back(scene.Spawn("GrassSprites" + std::to_string(i))
                              .At(tufts[i], kSiteGroundY + 0.95f)
                              .Sprite(a::Tuft, SortingLayer::Props, 1)
                              .Get<SpriteRenderer>());
    const float planks[] = {kStart + 1.5f, 15, 30, 38};
    for (int i = 0; i < 4; ++i)
        s.planks.push_back(scene.Spawn("GrassSteps" + std::to_string(i))
                               .At(planks[i], kSiteGroundY + 0.72f)
                               .Sprite(a::Plank, SortingLayer::Props)
                               .Get<SpriteRenderer>());
    // Each stage's own props.
    const float barriers[] = {kStart - 5, 11.5f, 35.5f};
    for (int i = 0; i < 3; ++i)
        building.Child("Barrier" + std::to_string(i))
            .AtWorld(barriers[i], kBehindTrackY)
            .Sprite(a::Barrier, SortingLayer::Trees);
    // Cones stand where no machine stops.
    const float cones[] = {0, 11.5f, 29.5f, 34};
    for (int i = 0; i < 4; ++i)
        building.Child("Cone" + std::to_string(i))
            .AtWorld(cones[i], kSiteGroundY + 0.65f)
            .Sprite(art::level1::Cone, SortingLayer::Props, 2);
    const float fences[] = {kStart - 6, kStart - 2, 9.5f, 33, 37, 41};
    for (int i = 0; i < 6; ++i)
        house.Child("Fence" + std::to_string(i))
            .AtWorld(fences[i], kBehindTrackY)
            .Sprite(a::Fence, SortingLayer::Trees);
    SpawnRow(scene, "Tree", "Tree", {{-3}, {14, 0.85f}, {44, 1.05f}, {52, 0.9f}}, -0.7f,
             SortingLayer::Trees, 1);
    return s;
}

// The heap the truck grows in the hole and the leveler flattens. In the garden it starts
// stretched 3.058125 wide (the truck's House heap); its drawing is scaled back to the
// hole's size.
struct Heap {
    Ref<Transform> heap;
    Ref<GameObject> sprite;
    Ref<BoxCollider2D> trigger;
};

Heap SetUpHeap(const Dig& dig, bool house) {
    constexpr Vector2 kHouseHeap{3.058125f, 1.704f};
    auto heap = dig.parts.Part("StonesOnGround");
    const Sprite& drawing = heap.SpriteNamed("StonesTruckGroundHeap");
    heap.Get<SpriteRenderer>()->SetEnabled(false);
    auto sprite =
        heap.Child(house ? "sandHeap" : "HeapStones").Sprite(drawing, SortingLayer::Props, 1);
    if (house) sprite.Scale(1.2f / kHouseHeap.x, 1.25f / kHouseHeap.y).At(0, 0.18f / kHouseHeap.y);
    // The leveler's trigger on the grown heap, off until the leveler comes.
    auto trigger = dig.dig.Child("Stone")
                       .At(0, kSiteTrackY - kDigAnchorY - 1.0f)
                       .Tag("Stone")
                       .Box({2.0f, 1.2f})
                       .Trigger();
    trigger.Get<BoxCollider2D>()->SetEnabled(false);
    return {heap.transform(), sprite, trigger.Get<BoxCollider2D>()};
}

// ---- the machines

level4site::Lifter SpawnLiferCrane(Scene& scene) {
    auto l = level4site::SpawnLifter(scene, "LiferCrane", kStart, Level4Manager::kTrolleyX + 1,
                                     kCameraLead);
    l.lifter->crane = HouseStage() ? Crane::Mud : Crane::Stone;
    return l;
}

// The trolley on the back lane: its body lies under the lifter's raised bucket when the
// lifter stands on its trolley mark, and the trolley's trigger ("crane10") is met by the
// raised bucket only there, not from the pile.
worksite::Driven SpawnTrali(Scene& scene, const art::Rig& lifterRig) {
    const art::Pose* raised = nullptr;
    for (const art::Pose& pose : lifterRig.poses)
        if (pose.name == "raised") raised = &pose;
    const art::Anchor* lip = lifterRig.FindAnchor("BucketLip");
    const float lipReach = lip ? art::AnchorOnMachine(lifterRig, *lip, raised).x : 3.6f;
    const float dropX = Level4Manager::kTrolleyX + lipReach;

    auto trali =
        worksite::SpawnDriven(scene, "Trali", "LoaderTruck", 0, kTraliEnd, 2, SortingLayer::Props);
    const Vector2 area = trali.machine.Anchor("LoadArea");
    const float x = dropX - area.x * kBackScale;
    trali.root().At(x, kSiteTrackY + kBackLane).Scale(kBackScale);
    // Met by the bucket's trigger ahead of the lip; its left edge is where the raised
    // bucket arrives on the trolley mark.
    const float left = (dropX - 0.3f - x) / kBackScale;
    trali.root().Child("crane10").At(left + 1.3f, area.y + 1.7f).Box({2.6f, 2.4f}).Trigger();
    trali.Part("StoneInTruck").Scale(1, 0).Active(false);
    if (HouseStage())
        trali.Part("StoneInTruck").Sprite("LoaderTruckLoadMud", SortingLayer::Props, 3);
    return trali;
}

Ref<StonesTruck> SpawnStoneTruck(Scene& scene, const Dig& dig, const Heap& heap) {
    auto truck = worksite::SpawnDriven(scene, "StoneTruck", "StonesTruck", kStart, kTraliEnd,
                                       kCameraLead - 1);
    truck.root().Box({0.3f, 2.6f}, {kTruckPour, -0.4f}).Trigger();
    auto stones = truck.root().Add<StonesTruck>();
    stones->Container = truck.Part("Container");
    stones->TruckStone = truck.Part("TruckStone");
    stones->StonesOnGround = heap.heap;
    stones->Digback = dig.parts.Part("Digback").Get<SpriteRenderer>();
    stones->DigFront = dig.parts.Part("DigFront").Get<SpriteRenderer>();
    auto particle =
        level4site::PourOfStones(truck.machine, truck.Part("Container"), "SandParticle");
    stones->SandParticle = particle;
    truck.root().With<PourStream>([&](PourStream& p) {
        p.source = particle;
        p.stream = truck.Part("Pour").Get<SpriteRenderer>();
    });
    truck.root().Active(false);
    return stones;
}

struct Leveler {
    ObjectBuilder root;
    Ref<LevelerCrane> crane;
};

Leveler SpawnLeveler(Scene& scene) {
    auto root = scene.Spawn("LevelerCrane").At(kStart - 2, kSiteTrackY);
    auto machine = SpawnMachine(root, "LevelerCrane");
    RigTracks(machine, kHoleX + 6, kCameraLead);
    const Vector2 edge = machine.Anchor("BladeEdge");
    root.Box({0.6f, 1.2f}, {edge.x - 0.1f, edge.y + 0.3f}).Trigger();
    auto crane = root.Add<LevelerCrane>();
    crane->Guard = machine.Part("Guard");
    for (int i = 0; i < 2; ++i) {
        auto dust =
            worksite::DustPuff(root.Child("DustParticle" + std::to_string(i))
                                   .At(edge.x - 0.4f + 0.8f * static_cast<float>(i), edge.y),
                               "Puff");
        dust->sprite = &root.SpriteNamed("LevelerCraneDust");
        dust->size = 0.45f;
        crane->DustParticle.push_back(dust);
    }
    root.Active(false);
    return {root, crane};
}

}  // namespace

void BuildLevel4Scene(Scene& scene) {
    const bool house = HouseStage();
    const bool firstVisit = !StoneCrusherLevelManager::isLevelSubCompleted;
    auto camera = OpenWorkSite(scene, kStart + kCameraLead, kStart - 14, kTraliEnd + 10);

    auto managerObject = scene.Spawn("Level4Manager");
    auto level = managerObject.Add<Level4Manager>();
    Sites sites = SpawnSites(scene, firstVisit);
    const Dig& dig = house ? sites.house : sites.building;
    Heap heap = SetUpHeap(dig, house);

    level4site::DressForTheGarden(scene, sites.bg, sites.tufts, sites.planks);

    auto lifter = SpawnLiferCrane(scene);
    auto trali = SpawnTrali(scene, *lifter.driven.machine.rig);
    auto truck = SpawnStoneTruck(scene, dig, heap);
    auto leveler = SpawnLeveler(scene);
    auto controller =
        worksite::SpawnController(scene, camera, lifter.driven.root().transform(), kStart);

    StonesLifter& stones = *lifter.lifter;
    stones.Digs = {sites.stonePile, sites.mudPatch};
    stones.StoneInTruck = trali.Part("StoneInTruck");
    stones.NextVehicle = trali.root().transform();
    const Vector2 area = trali.machine.Anchor("LoadArea");
    stones.DustParticle =
        worksite::DustPuff(trali.root().Child("DustParticle").At(area.x, area.y + 0.3f), "Puff");

    LevelerCrane& flattener = *leveler.crane;
    flattener.Stone = heap.trigger;
    flattener.Stones = heap.heap;
    flattener.sandHeap = heap.sprite;
    auto flat = dig.dig.Child(house ? "FlatGroundHouse" : "FlatGround")
                    .At(0, kSiteTrackY - kDigAnchorY - 1.2f)
                    .Sprite(house ? "LevelerCraneFlatGroundHouse" : "LevelerCraneFlatGround",
                            SortingLayer::Props, 4)
                    .Active(false);
    if (house)
        flattener.FlatGroundHouse = flat;
    else
        flattener.FlatGround = flat;
    if (house) {
        // The garden's flat ground is the lawn; the site's earth is there for a scene
        // without one.
        flattener.FlatGround = dig.dig.Child("FlatGround")
                                   .At(0, kSiteTrackY - kDigAnchorY - 1.2f)
                                   .Sprite("LevelerCraneFlatGround", SortingLayer::Props, 4)
                                   .Active(false);
    }

    // ---- the controls
    auto canvas = worksite::SpawnControls(scene);
    level->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    Ref<Level4Manager> manager = level;
    auto controls = level4site::SpawnLifterControls(canvas, lifter.lifter,
                                                    [manager] { manager->ShowDropIndicator(); });
    level->Joypad = controls.joypad;
    level->ContainerButton = controls.containerButton;
    level->mudtapupIndicator = controls.raiseHint;
    level->mudtapdownIndicator = controls.lowerHint;

    Ref<StonesTruck> t = truck;
    level->fillButton = worksite::TapButton(canvas, "fillButton", art::level4::ThrowButton, {1, 0},
                                            level4site::kButtonAt, level4site::kButtonSize,
                                            [t] { t->StartFillDigWithStone(); })
                            .Active(false);
    truck->StoneThrowButton = level->fillButton;
    truck->Right = level->Right;
    truck->Left = level->Left;

    Ref<LevelerCrane> f = leveler.crane;
    level->LevelerButton =
        worksite::HoldButton(
            canvas, "LevelerButton", art::level4::FlattenButton, {1, 0}, level4site::kButtonAt,
            level4site::kButtonSize, [f] { f->FlatterStone(); }, [f] { f->StopFlattern(); })
            .Active(false);
    flattener.FlatternButton = level->LevelerButton;
    level->LevelerJoypad =
        worksite::ArmPad(canvas, "LevelerJoypad", {0, 0}, {170, 345}, true,
                         {"MoveUp", "ButtonUp", [f] { f->MoveUp(); }},
                         {"MoveDown", "ButtonDown", [f] { f->MoveDown(); }}, [f] { f->Stop(); })
            .Active(false);
    level->ProgressBar = worksite::ProgressBar(canvas, "ProgressBar");
    flattener.ProgressBar = level->ProgressBar;
    // No native ads are served in this build: these are where they would go.
    level->NativeAdLeft = canvas.Child("NativeAdLeft").Anchor({0, 1}, {330, -90}, {300, 120});
    level->NativeAdRight =
        canvas.Child("NativeAdRight").Anchor({1, 1}, {-330, -90}, {300, 120}).Active(false);

    // ---- what the manager points at and plays
    level->LiferCrane = lifter.driven.root();
    level->crane = lifter.lifter;
    level->Trali = trali.root();
    level->StoneTruck = truck->gameObject();
    level->LevelerCrane = leveler.root;
    level->BuildingDig = sites.building.dig;
    level->HouseDig = sites.house.dig;
    level->grassPatch = sites.grassPatch;
    level->Stone = heap.trigger;
    level->Stone1 = dig.collider;
    level->Indicator = scene.Spawn("Indicator")
                           .At(trali.root().transform()->position().x + area.x * kBackScale,
                               kSiteTrackY + kBackLane + 3.6f)
                           .Sprite(art::level2::DropArrow, SortingLayer::Hints)
                           .Active(false);
    level->Particle = worksite::Sparkles(scene.Spawn("Particle").At(kHoleX, -0.5f), "Sparkles");
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");
    level->Level4 = managerObject.Clip("WorkMusic");
}
