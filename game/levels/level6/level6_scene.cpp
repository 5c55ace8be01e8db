#include "game/levels/level6/level6_scene.h"

#include <string>

#include "art/art.h"
#include "art/fleet/build/rod_truck.h"
#include "art/levels/level6/level6_art.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/levels/level6/drag_controller.h"
#include "game/levels/level6/drag_indicator.h"
#include "game/levels/level6/level6_manager.h"
#include "game/levels/level6/rod.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/loader_site.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/leveler_crane.h"
#include "game/machines/rigged_machines.h"

using namespace engine;
namespace a6 = art::level6;

namespace {

// The site, left to right: the leveler starts at kStart and flattens the heap at kHeap; the
// cage then stands where the heap was, and the rod truck stops with its cab just before it.
constexpr float kStart = -8;
constexpr float kGround = kSiteTrackY - 1.2f;  // where wheels and tracks touch the ground
constexpr float kHeap = 2.5f;
constexpr float kLevelerReach = 2.75f;  // the leveler's root to the front of its blade
constexpr float kLevelerCamera = 3;
// The rod truck stops where its cab (its collider reaches 2.3 ahead of its root) meets the
// cage's stop area, just before the cage's boards.
constexpr float kStopX = kHeap - 3.3f;
constexpr float kTruckStop = kStopX - 0.1f - 2.3f;
constexpr float kTruckCamera = 3.2f;
constexpr float kLevelerOut = 70;

// ---- the ground: the heap, the flat ground, the cages

struct Ground {
    ObjectBuilder building{nullptr}, house{nullptr};  // Digs0, Digs1
    ObjectBuilder stones{nullptr}, sandHeap{nullptr}, flat{nullptr}, flatHouse{nullptr};
    ObjectBuilder stone{nullptr};  // the heap's trigger
};

// One stage's ground: its plot, a prop beside it, the heap and the flat ground that replaces
// it, each an object name and its sprite.
struct StageGround {
    const char* plot;
    std::string_view plotSprite;
    const char* prop;
    std::string_view propSprite;
    const char* heap;
    std::string_view heapSprite;
    const char* flat;
    std::string_view flatSprite;
};

ObjectBuilder SpawnStageGround(Scene& scene, const std::string& name, const StageGround& g,
                               ObjectBuilder& heap, ObjectBuilder& flat) {
    auto group = scene.Spawn(name);
    group.Child(g.plot).At(kHeap, kGround).Sprite(g.plotSprite, SortingLayer::Props);
    group.Child(g.prop).At(kHeap + 4, kGround).Sprite(g.propSprite, SortingLayer::Props, 1);
    heap = group.Child(g.heap).At(kHeap, kGround).Sprite(g.heapSprite, SortingLayer::Props, 2);
    flat = group.Child(g.flat)
               .At(kHeap, kGround - 0.05f)
               .Sprite(g.flatSprite, SortingLayer::Props, 1)
               .Active(false);
    return group;
}

Ground SpawnGround(Scene& scene) {
    Ground g;
    g.building = SpawnStageGround(scene, "Digs0",
                                  {"SitePatch", a6::SitePatch, "Pegs", a6::Pegs, "Stones",
                                   "LevelerCraneHeap", "FlatGround", "LevelerCraneFlatGround"},
                                  g.stones, g.flat);
    g.house =
        SpawnStageGround(scene, "Digs1",
                         {"GardenPatch", a6::GardenPatch, "Flowers", "Level5Flowers", "sandHeap",
                          "LevelerCraneSandHeap", "FlatGroundHouse", "LevelerCraneFlatGroundHouse"},
                         g.sandHeap, g.flatHouse);
    g.stone =
        scene.Spawn("Stone").At(kHeap, kGround + 0.6f).Tag("Stone").Box({2.4f, 1.2f}).Trigger();
    return g;
}

// A cage and its slots: each slot is a rod drawn where it goes (hidden until it is placed)
// whose collider covers the whole cage, so a rod let go anywhere on the cage lands in the
// open slot.
std::vector<Ref<GameObject>> SpawnCage(ObjectBuilder cage, bool standing, int rods,
                                       const std::string& slotName) {
    std::vector<Ref<GameObject>> slots;
    const Rect frame = cage.object()->GetComponent<SpriteRenderer>()->sprite->bounds();
    const Vector2 middle{frame.x + frame.width / 2, frame.y + frame.height / 2};
    for (int i = 0; i < rods; ++i) {
        const Vector2 at =
            standing ? Vector2{a6::HouseCageFirstRod + a6::HouseCagePitch * i, a6::HouseCageRodY}
                     : Vector2{0, a6::CageFirstRod + a6::CageRodPitch * i};
        // The cage's middle and size in the slot's own units (a standing rod is turned).
        const Vector2 d = middle - at;
        const Vector2 offset = standing ? Vector2{d.y, -d.x} : d;
        const Vector2 size =
            standing ? Vector2{frame.height, frame.width} : Vector2{frame.width, frame.height};
        auto slot = cage.Child(slotName + std::to_string(i))
                        .At(at.x, at.y)
                        .Rotation(standing ? 90.f : 0.f)
                        .Tag("rod")
                        .Sprite(art::RodTruckRod(), SortingLayer::Props, 3)
                        .Tint(Color(1, 1, 1, 0))
                        .Box(size, offset)
                        .Trigger();
        slots.push_back(slot);
    }
    return slots;
}

// ---- the machines

struct Leveler {
    worksite::Driven driven;
    Ref<LevelerCrane> crane;
};

Leveler SpawnLeveler(Scene& scene, const Ground& ground) {
    auto machine =
        SpawnMachine(scene.Spawn("LevelerCrane").At(kStart, kSiteTrackY), "LevelerCrane");
    auto root = machine.root;
    const TrackedMachine tracked =
        RigTracks(machine, kHeap - 1.2f - kLevelerReach + 0.6f, kLevelerCamera);

    // The blade's trigger rides on the blade arm.
    auto blade = machine.Part("Guard");
    const art::Anchor* edge = machine.rig->FindAnchor("BladeEdge");
    const Vector2 at = edge ? edge->at : Vector2{2.6f, -0.62f};
    blade.Box({0.7f, 1.3f}, {at.x - 0.15f, at.y + 0.6f}).Trigger();
    auto crane = blade.Add<LevelerCrane>();
    crane->Guard = blade;
    crane->Stone = ground.stone.Get<BoxCollider2D>();
    crane->Stones = ground.stones;
    crane->sandHeap = ground.sandHeap;
    crane->FlatGround = ground.flat;
    crane->FlatGroundHouse = ground.flatHouse;
    for (int i = 0; i < 2; ++i)
        crane->DustParticle.push_back(worksite::DustPuff(
            blade.Child("DustParticle" + std::to_string(i)).At(at.x + 0.3f * i, at.y + 0.3f),
            "Puff"));
    return {{machine, tracked.tracks, tracked.vehicle}, crane};
}

// The rod truck. Its parts come in the rig's orders, and the stakes, cab and wheels (drawn
// over both loads) are brought into the machines' band of sorting orders.
worksite::Driven SpawnRodTruck(Scene& scene) {
    auto truck = worksite::SpawnDriven(scene, "crane5", "RodTruck", kStart, kTruckStop + 0.5f,
                                       kTruckCamera, SortingLayer::VehicleBack);
    const struct {
        const char* role;
        int step;
    } over[] = {
        {"Stakes", 18}, {"MovingParts1", 19}, {"Wheels0", 20}, {"Wheels1", 20}, {"Wheels2", 20}};
    for (const auto& part : over)
        truck.Part(part.role).Get<SpriteRenderer>()->sortingOrder =
            SortingLayer::VehicleBack + part.step;
    for (const art::Part& rod : art::rod_truck::ExtraRods) truck.Part(rod.role).Active(false);
    // What the cage's stop area meets: the cab.
    truck.root().Box({1.2f, 2.0f}, {1.7f, 0.4f});
    truck.root().Active(false);
    return truck;
}

// ---- the scenery

void Scenery(Scene& scene) {
    auto scenery = scene.Spawn("Scenery");
    scenery.Child("TowerCrane")
        .At(12, kGround + 0.6f)
        .Sprite(a6::TowerCrane, SortingLayer::Scenery);
    scenery.Child("Cabin")
        .At(-4.5f, kGround + 0.55f)
        .Scale(0.9f)
        .Sprite(a6::Cabin, SortingLayer::Scenery, 1);
    scenery.Child("Bricks").At(9, kGround + 0.35f).Sprite(a6::Bricks, SortingLayer::Trees);
    SpawnRow(scenery, "Tree", "Tree", {-14, -9.5f, 16, 24, 33, 45, 58}, -0.7f, SortingLayer::Trees);
    SpawnRow(scenery, "Barrier", "Level5Barrier", {20, 38, 52}, kGround + 0.55f,
             SortingLayer::Trees, 1);
    SpawnRow(scenery, "Rock", "Rock", {{-6, 0.4f}, {13.5f, 0.5f}, {29, 0.45f}}, -3.35f,
             SortingLayer::Props);
}

}  // namespace

void BuildLevel6Scene(Scene& scene) {
    auto camera = OpenWorkSite(scene, kStart + kLevelerCamera, kStart - 12, kLevelerOut + 10);
    Scenery(scene);

    auto managerObject = scene.Spawn("Level6Manager");
    auto level = managerObject.Add<Level6Manager>();
    Ground ground = SpawnGround(scene);
    auto cage = scene.Spawn("Cage").At(kHeap, kGround).Sprite(a6::Cage, SortingLayer::Props, 2);
    auto houseCage =
        scene.Spawn("HouseCage").At(kHeap, kGround).Sprite(a6::HouseCage, SortingLayer::Props, 2);
    const auto slots = SpawnCage(cage, false, a6::CageRods, "CageRods");
    const auto houseSlots = SpawnCage(houseCage, true, a6::HouseCageRods, "CageRodsHouse");
    cage.Active(false);
    houseCage.Active(false);

    Leveler leveler = SpawnLeveler(scene, ground);
    worksite::Driven truck = SpawnRodTruck(scene);
    auto controller = worksite::SpawnController(scene, camera, leveler.driven.root(), kStart);

    // The truck's rods: taken from the top of its pile by the drag.
    const Rect area = art::rod_truck::ExtraRodsArea;
    auto rodArea = truck.root()
                       .Child("TruckCollider")
                       .At(area.x + area.width / 2, area.y + area.height / 2)
                       .Box({area.width, area.height});
    auto drag = rodArea.Add<DragController>();
    drag->dragPlane = Plane({0, 0, -1}, Vector3{0, 0, 0});
    for (const art::Part& rod : art::rod_truck::Rods) drag->Rods.push_back(truck.Part(rod.role));
    for (const art::Part& rod : art::rod_truck::ExtraRods)
        drag->ExtraRods.push_back(truck.Part(rod.role));
    drag->CageRods = slots;
    drag->CageRodsHouse = houseSlots;
    auto dragged = scene.Spawn("DraggedItem")
                       .Sprite(art::RodTruckRod(), SortingLayer::Effects, 5)
                       .Box({1.2f, 0.3f})
                       .Trigger();
    dragged.Add<Rod>();
    dragged.Active(false);
    drag->DraggedItem = dragged;

    auto canvas = worksite::SpawnControls(scene);
    level->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    Ref<LevelerCrane> crane = leveler.crane;
    level->FlatternButton =
        worksite::HoldButton(
            canvas, "FlatternButton", a6::FlattenButton, {1, 0}, {-200, 170}, 190,
            [crane] { crane->FlatterStone(); }, [crane] { crane->StopFlattern(); })
            .Active(false);
    crane->FlatternButton = level->FlatternButton;
    level->ProgressBar = worksite::ProgressBar(canvas, "ProgressBar");
    crane->ProgressBar = level->ProgressBar;

    // Where the truck stops: the hand slides from its rods to the cage.
    auto stop = scene.Spawn("CageStop").At(kStopX, kSiteTrackY + 0.4f).Box({0.2f, 2.0f}).Trigger();
    auto hint = stop.Add<DragIndicator>();
    hint->Left = level->Left;
    hint->Right = level->Right;
    hint->TruckCollider = rodArea.Get<BoxCollider2D>();
    const Vector2 rods{kTruckStop + area.x + area.width / 2, kSiteTrackY + area.y + area.height};
    hint->Indicator = scene.Spawn("Indicator")
                          .At(rods.x, rods.y)
                          .Sprite(art::HandHint(), SortingLayer::Hints)
                          .Active(false);
    hint->pos = {kHeap, kGround + 1.6f, 0};

    level->LevelerCrane = leveler.driven.root();
    level->Truck = truck.root();
    level->Cage = cage;
    level->HouseCage = houseCage;
    level->Digs = {ground.building, ground.house};
    level->particle =
        worksite::Sparkles(scene.Spawn("particle").At(kHeap, kGround + 1.5f), "Sparkles");
    level->AssembleParticle = worksite::Sparkles(scene.Spawn("AssembleParticle"), "Sparkles");
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");
    level->Level6 = managerObject.Clip("WorkMusic");
}
