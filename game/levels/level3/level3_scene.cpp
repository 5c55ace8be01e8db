/*
 * Builds the park and wires its parts together; the play itself happens in the components added
 * here. Positions come from the constants at the top, which keep gate, marker, grass and turning
 * place in order along x. The level manager is created before the mower and is filled in as each
 * object is spawned. It shares the arm, the grass animation and the brush clip with PickGrass.
 */
#include "game/levels/level3/level3_scene.h"

#include <string>

#include "art/art.h"
#include "art/fleet/earth/mower.h"
#include "art/levels/level3/level3_art.h"
#include "art/rig.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/levels/level3/grass.h"
#include "game/levels/level3/level3_manager.h"
#include "game/levels/level3/pick_grass.h"
#include "game/levels/level3/pick_lanter.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"

using namespace engine;

namespace {

// The park, left to right: the mower starts at 0, the gate folds up at kGate, the cutter is
// lowered at the marker kMarker, the grass runs from kGrassFrom to kGrassTo, and the mower
// turns round at Level3Manager::kTurnX for the way back.
constexpr float kStart = 0;
constexpr float kGate = 8;
constexpr float kMarker = 10.5f;
constexpr float kGrassFrom = 13, kGrassStep = 1.05f;
constexpr int kPatches = 21;
// Position of the last patch: 13 + 1.05 * 20 = 34, two short of kMowerEnd.
constexpr float kGrassTo = kGrassFrom + kGrassStep * (kPatches - 1);
constexpr float kMowerEnd = 36;
constexpr float kCameraLead = 3;
constexpr float kGroundY = kSiteTrackY - 1.2f;  // where things stand on the track

void Scenery(Scene& scene) {
    namespace a = art::level3;
    SpawnRow(scene, "Fence", a::Fence, {-8, -4, 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40},
             kGroundY + 0.7f, SortingLayer::Scenery);
    constexpr float kTall = 1.4f;  // the park's trees stand taller than the site's
    SpawnRow(scene, "Tree", "Tree",
             {{-4, 1.0f * kTall},
              {6, 1.1f * kTall},
              {19, 0.95f * kTall},
              {27, 1.05f * kTall},
              {41, 1.0f * kTall}},
             kGroundY + 1.75f, SortingLayer::Trees);
    SpawnRow(scene, "Flowers", a::Flowers, {-6, 2.5f, 16, 24, 31, 39}, kGroundY + 0.45f,
             SortingLayer::Trees, 1);
    scene.Spawn("Bench").At(22, kGroundY + 0.55f).Sprite(a::Bench, SortingLayer::Trees, 2);
}

// The park's gate: its barrier arm folds up when the mower's top reaches the gate's area.
void Gate(Scene& scene) {
    namespace a = art::level3;
    // The arm hangs on the post and the end piece on the arm, so turning Gaurd1 carries Gaurd2
    // along, and Gaurd2's own turn adds to it.
    auto gate = scene.Spawn("Gate").At(kGate, kGroundY).Sprite(a::GatePost, SortingLayer::Trees, 3);
    auto arm = gate.Child("Gaurd1").At(0, a::GatePin).Sprite(a::GateArm, SortingLayer::Trees, 4);
    auto end =
        arm.Child("Gaurd2").At(-a::GateArmLength, 0).Sprite(a::GateArmEnd, SortingLayer::Trees, 4);
    // Centred four units left of the post and 8.5 wide, the area runs from -0.25 to 8.25, so the
    // arm can start folding before the mower reaches the post.
    gate.Box({8.5f, 4.0f}, {-4.0f, 2.0f}).Trigger();
    gate.With<PickLanter>([&](PickLanter& l) {
        l.Gaurd1 = arm;
        l.Gaurd2 = end;
    });
}

}  // namespace

void BuildLevel3Scene(Scene& scene) {
    auto camera =
        OpenWorkSite(scene, kStart + kCameraLead, kStart - 12, Level3Manager::kTurnX + 12);
    Scenery(scene);
    Gate(scene);

    auto managerObject = scene.Spawn("Level3Manager");
    auto level = managerObject.Add<Level3Manager>();
    auto mower = worksite::SpawnDriven(scene, "Vehicle", "Mower", kStart, kMowerEnd, kCameraLead);
    auto controller = worksite::SpawnController(scene, camera, mower.root(), kStart);
    level->Vehicle = mower.root();
    level->Gaurd = mower.Part("Gaurd");
    level->Level3 = managerObject.Clip("WorkMusic");
    level->brush = managerObject.Clip("brush");

    // The cut grass on the mower, shaking while the cutter works.
    auto pile = mower.Part("Grass").Scale(art::mower::GrassStartScale, 1);
    auto shake = pile.Add<Animator>();
    // The bool stays true; switching the Animator on and off is what starts and stops the shake.
    // PickGrass enables it on a cut, the manager disables it.
    shake->BindBool("cut", {MotionKind::Shake, 0.03f, 0.12f, 0});
    shake->SetBool("cut", true);
    shake->SetEnabled(false);
    pile.Active(false);
    level->grass = shake;

    // Without a CutterHead anchor the box sits at the arm's own origin. It belongs to the arm the
    // manager rotates, so the contact area swings with it.
    const art::Anchor* head = mower.machine.rig->FindAnchor("CutterHead");
    auto cutter = mower.Part("Gaurd").Box({0.5f, 0.5f}, head ? head->at : Vector2{}).Trigger();
    cutter.With<PickGrass>([&](PickGrass& g) {
        g.Grass = pile;
        g.brush = level->brush;
    });
    // The tag the gate's PickLanter looks for; without it the barrier stays down.
    mower.Part("RotationParts0").Tag("top").Box({0.4f, 0.4f}).Trigger();

    for (int i = 0; i < kPatches; ++i) {
        // Boxes 1.2 wide on a step of 1.05 overlap by 0.15, which leaves no gap in the strip. The
        // order i % 2 keeps overlapping neighbours from sharing one drawing order.
        auto patch = scene.Spawn("Grass" + std::to_string(i))
                         .At(kGrassFrom + kGrassStep * static_cast<float>(i), kGroundY)
                         .Tag("grass")
                         .Sprite("MowerGrassFull", SortingLayer::Props, i % 2)
                         .Box({1.2f, 0.6f}, {0, 0.28f});
        patch.With<Grass>([&](Grass& g) { g.HalfCut = &patch.SpriteNamed("MowerGrassHalf"); });
        // CheckFirstSegment and CheckLevelCompleted look at this list alone, so a patch left out
        // would not be waited for.
        level->Grass.push_back(patch.Get<SpriteRenderer>());
    }
    level->dig1 = scene.Spawn("dig1")
                      .At(kMarker, kGroundY)
                      .Tag("dig")
                      .Sprite("MowerMarker", SortingLayer::Props, 2)
                      .Box({0.6f, 1.3f}, {0.2f, 0.65f});
    // At 35, between the last patch and the turning place; the manager hides it in Start.
    level->dig2 = scene.Spawn("dig2")
                      .At(Level3Manager::kTurnX - 3, kGroundY)
                      .Tag("dig")
                      .Sprite("MowerMarker", SortingLayer::Props, 2)
                      .Box({0.6f, 1.3f}, {0.2f, 0.65f});
    level->Particle =
        worksite::Sparkles(scene.Spawn("Particle").At(kGrassTo + 1, -1.0f), "Sparkles");
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");

    auto canvas = worksite::SpawnControls(scene);
    level->Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level->Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);
    Ref<Level3Manager> m = level;
    // Both buttons call the same method; the manager tells the passes apart by
    // isFirstSegmentCompleted. They start hidden: the marker brings up this one, TurnRound the
    // other.
    level->Button = worksite::TapButton(canvas, "Button", art::level3::CutterButton, {1, 0},
                                        {-170, 340}, 190, [m] { m->SetGaurdForPickGrass(); })
                        .Active(false);
    level->Button1 = worksite::TapButton(canvas, "Button1", art::level3::CutterButton, {0, 0},
                                         {170, 340}, 190, [m] { m->SetGaurdForPickGrass(); })
                         .Active(false);
    // The holder a native ad would fill; this game shows none there.
    level->NativeAd = canvas.Child("NativeAd").Anchor({0.5f, 1}, {0, -150}, {300, 80});
}
