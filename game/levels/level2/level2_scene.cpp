#include "game/levels/level2/level2_scene.h"

#include <string>

#include "art/art.h"
#include "art/levels/level2/level2_art.h"
#include "art/rig.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/levels/level2/crane_hook.h"
#include "game/levels/level2/level2_manager.h"
#include "game/levels/level2/pick_tree.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"

using namespace engine;

namespace {

// The clearing, left to right: the claw crane starts at kStart, four trees stand between it
// and the truck, the truck waits at kTruck and is driven out to kTruckEnd.
constexpr float kStart = -4;
constexpr float kTrees[] = {4, 8, 12, 16};
constexpr float kTruck = 26;
constexpr float kCraneEnd = kTruck - 4.6f;  // the claw just over the truck's bed
constexpr float kTruckEnd = kTruck + 24;
constexpr float kCameraLead = 3;

// A tree is taken by its trunk: only the lowered claw reaches it, the claw carried at
// driving height passes over the bushes' tops.
constexpr Vector2 kTrunkSize{0.9f, 1.25f};
constexpr float kTrunkMiddle = 0.825f;  // above the tree's foot

void Scenery(Scene& scene) {
    namespace a = art::level2;
    SpawnRow(
        scene, "Pine", a::Pine,
        {{-9, 1.1f}, {-2, 0.9f}, {6.5f}, {14, 1.15f}, {21, 0.95f}, {31, 1.1f}, {38}, {46, 0.9f}},
        -2.55f, SortingLayer::Scenery, 0, RowSteps::Alternate);
    SpawnRow(scene, "Bush", a::Bush,
             {{-6.5f, 0.9f}, {2, 0.8f}, {10}, {18.5f, 0.85f}, {33}, {41, 0.9f}}, -2.6f,
             SortingLayer::Trees, 1);
    scene.Spawn("Logs").At(-8, -2.75f).Sprite(a::Logs, SortingLayer::Trees, 2);
    SpawnRow(scene, "Mushrooms", a::Mushrooms, {-1, 6, 14, 29}, -3.4f, SortingLayer::Props, 3);
}

// The trees to take: each a tree over its stump.
void Trees(Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        auto tree = SpawnMachine(scene.Spawn("PickTree" + std::to_string(i))
                                     .At(kTrees[i], kSiteTrackY)
                                     .Scale(1.f + 0.08f * static_cast<float>(i % 2)),
                                 "ClawCraneTree", SortingLayer::VehicleBack);
        auto standing = tree.Part("PickTree").Tag("tree").Box(kTrunkSize, {0, kTrunkMiddle});
        standing.With<PickTree>([&](PickTree& t) { t.Base = tree.Part("Base"); });
    }
}

}  // namespace

void BuildLevel2Scene(Scene& scene) {
    auto camera = OpenWorkSite(scene, kStart + kCameraLead, kStart - 12, kTruckEnd + 10);
    Scenery(scene);
    Trees(scene);

    auto managerObject = scene.Spawn("Level2Manager");
    auto level = managerObject.Add<Level2Manager>();

    auto crane =
        worksite::SpawnDriven(scene, "Vehicle", "ClawCrane", kStart, kCraneEnd, kCameraLead);
    auto truck = worksite::SpawnDriven(scene, "TruckLoader", "TreeTruck", kTruck, kTruckEnd, 2,
                                       SortingLayer::Props);
    auto controller = worksite::SpawnController(scene, camera, crane.root(), kStart);

    level->Vehicle = crane.root();
    level->TruckLoader = truck.root();
    level->Gaurd1 = crane.Part("Gaurd1");
    level->Gaurd2 = crane.Part("Gaurd2");
    level->rod = crane.Part("rod");
    level->Hook1 = crane.Part("Hook1");
    level->Hook2 = crane.Part("Hook2");
    // The tree in the claw is drawn over the arm, the claw's halves over its trunk: a child
    // sees the tree being carried.
    auto held = crane.Part("Tree");
    held.Get<SpriteRenderer>()->sortingOrder = SortingLayer::VehicleBody + 7;
    for (const char* half : {"Hook1", "Hook2"})
        crane.Part(half).Get<SpriteRenderer>()->sortingOrder = SortingLayer::VehicleBody + 8;
    level->Tree = held.Active(false);
    level->Level2 = managerObject.Clip("WorkMusic");

    // The claw's trigger sits between its halves, on the rod (it does not turn with them).
    auto claw = crane.Part("rod");
    const art::Anchor* grip = crane.machine.rig->FindAnchor("ClawGrip");
    claw.Box({0.6f, 0.6f}, grip ? grip->at : Vector2{}).Trigger();
    auto hook = claw.Add<CraneHook>();
    hook->Tree = level->Tree;
    for (const auto& tree : truck.machine.PartsStartingWith("CraneTrees")) {
        tree->gameObject()->SetActive(false);
        hook->CraneTrees.push_back(tree->gameObject());
    }
    hook->DropTreeSound = claw.Clip("DropTreeSound");

    // The truck's bed takes trees from the claw at any height.
    const Vector2 drop = truck.machine.Anchor("DropArea");
    truck.root().Child("crane10").At(drop.x, drop.y - 0.5f).Box({3.2f, 5.0f}).Trigger();
    auto arrow = truck.root()
                     .Child("Indicator")
                     .At(drop.x, drop.y + 1.3f)
                     .Sprite(art::level2::DropArrow, SortingLayer::Hints);
    level->Indicator = arrow.Active(false);
    level->particle =
        worksite::Sparkles(truck.root().Child("particle").At(drop.x, drop.y), "Burst");
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");

    // ---- the controls
    auto canvas = worksite::SpawnControls(scene);
    level->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    Ref<Level2Manager> m = level;
    auto boom = worksite::ArmPad(
        canvas, "BoomPad", {1, 0}, {-150, 400}, true, {"MoveUp", "ButtonUp", [m] { m->MoveUp(); }},
        {"MoveDown", "ButtonDown", [m] { m->MoveDown(); }}, [m] { m->StopUPDown(); });
    worksite::ArmPad(canvas, "JibPad", {0, 0}, {170, 330}, false,
                     {"MoveLeft", art::level2::SwingLeft, [m] { m->MoveLeft(); }},
                     {"MoveRight", art::level2::SwingRight, [m] { m->MoveRight(); }},
                     [m] { m->StopleftRight(); });
    (void)boom;
    level->tapIndicator = worksite::HintHand(canvas, "tapIndicator", {1, 0}, {-150, 325});
    level->tapdownIndicator =
        worksite::HintHand(canvas, "tapdownIndicator", {1, 0}, {-150, 325}, false);
    level->HookButton = worksite::TapButton(canvas, "HookButton", art::level2::ClawButton,
                                            {0.5f, 0}, {0, 250}, 190, [m] { m->OpenHook(); })
                            .Active(false);
}
