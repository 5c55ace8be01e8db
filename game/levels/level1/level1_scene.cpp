/*
 * Builds the quarry and ties its objects together, so that play can run on the references set
 * here. Helpers spawn the rock with its crack stages, the three machines, the scenery and the
 * controls; BuildLevel1Scene then passes the spawned parts to the drill, the stones lifter and the
 * level manager. The crane's stopping place and the rock's height come from one rig anchor, which
 * keeps drill and rock aligned. Lifter, trolley, broken stones and arm controls are spawned
 * inactive and wait to be switched on. The controls come near the end because their handlers need
 * the finished machines.
 */
#include "game/levels/level1/level1_scene.h"

#include <string>

#include "art/art.h"
#include "art/fleet/earth/drill_crane.h"
#include "art/levels/level1/level1_art.h"
#include "art/rig.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/levels/level1/level1_manager.h"
#include "game/levels/level1/rock_break.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/drill.h"
#include "game/machines/drill_crane.h"
#include "game/machines/rigged_machines.h"
#include "game/machines/stones_lifter.h"

using namespace engine;

namespace {

// The quarry, left to right: the drill crane starts at kStart, the rock (and later the pile
// of broken stones) stands at kRock, the trolley waits behind it on the back lane and drives
// out to kTraliEnd.
constexpr float kStart = -6;
constexpr float kRock = 8;
constexpr float kLifterStart = -4;
// Taken off kRock to give the lifter's stop: 8 - 4.5 = 3.5, a drive of 7.5 from kLifterStart.
constexpr float kLifterReach = 4.5f;  // the lifter's root to the pile, bucket at its foot
constexpr float kTraliX = 8.0f;
constexpr float kTraliEnd = kTraliX + 24;
constexpr float kBackLane = 0.45f, kBackScale = 0.9f;
constexpr float kCameraLead = 3;

// Where the rock's middle stands from the drill crane at work (its rig says).
Vector2 RockSpot() {
    const art::Rig* rig = art::FindRig("DrillCrane");
    const art::Anchor* spot = rig ? rig->FindAnchor("RockSpot") : nullptr;
    // Without the rig or its anchor the spot is zero: the crane's track then ends with its root at
    // kRock itself and the rock stands at track height.
    return spot ? art::AnchorOnMachine(*rig, *spot) : Vector2{};
}

// ---- the rock and the pile

struct Rock {
    ObjectBuilder rock;
    // SpawnRock puts four cracks in here, the first at index 0; the fifth step is the pile, kept
    // apart in stones.
    std::vector<ObjectBuilder> stages;  // Step1..Step5, each one object
    ObjectBuilder stones;
};

Rock SpawnRock(Scene& scene) {
    // The anchor's height goes to the rock and its x to the crane's stop (kRock - x), so both have
    // to use the same RockSpot. An anchor 3 ahead of the root, say, would stop the crane at 5.
    Rock r{scene.Spawn("Rock")
               .At(kRock, kSiteTrackY + RockSpot().y)
               .Tag("Stone")
               .Sprite(art::Rock(), SortingLayer::VehicleBack, 1)
               .Box({2.0f, 1.4f}),
           {},
           ObjectBuilder(nullptr)};
    // Makes Step10 to Step40 with the pictures DrillCraneCrack1 to 4, drawn at order 2 over the
    // rock's 1.
    for (int stage = 1; stage <= 4; ++stage)
        r.stages.push_back(
            r.rock.Child("Step" + std::to_string(stage) + "0")
                .Sprite("DrillCraneCrack" + std::to_string(stage), SortingLayer::VehicleBack, 2)
                .Active(false));
    // The pile of broken stones is the hole's last stage.
    auto pile = SpawnMachine(scene.Spawn("StonePile").At(kRock, kSiteTrackY), "StonesLifterPile",
                             SortingLayer::VehicleBack);
    r.stones = pile.Part("Stones").Tag("Stone").Box({1.6f, 1.3f}, {0.2f, -0.45f});
    // The pile stands where the rock does and carries the same tag, so its collider starts
    // switched off; the manager gets this collider as level->Stones.
    r.stones.Get<BoxCollider2D>()->SetEnabled(false);
    r.stones.With<RockBreak>([&](RockBreak& burst) {
        burst.Rock = r.rock.Get<SpriteRenderer>();
        // The cracks have renderers of their own and would stay visible when the rock's is
        // switched off, so RockBreak needs the whole list. The stages must be filled before this
        // copy.
        for (const auto& stage : r.stages) burst.Cracks.push_back(stage);
        burst.Dust = worksite::DustPuff(pile.root.Child("BreakDust").At(0, -0.2f), "Puff");
    });
    // RockBreak does its work in OnEnable: switching the pile on is what makes the rock vanish, so
    // the pile has to wait inactive.
    r.stones.Active(false);
    return r;
}

// ---- the machines

worksite::Driven SpawnDrillCrane(Scene& scene, Drill*& drillOut) {
    auto crane = worksite::SpawnDriven(scene, "DrillCrane", "DrillCrane", kStart,
                                       kRock - RockSpot().x, kCameraLead);
    // The crane's own trigger reaches the rock just before the crane stops on its track end.
    crane.root().Box({4.7f, 2.0f}, {0.3f, 0.3f}).Trigger();
    crane.Part("Item2").Rotation(art::drill_crane::FoldedItem2);  // folded while driving
    auto bit = crane.Part("Drill");
    const art::Anchor* tip = crane.machine.rig->FindAnchor("DrillTip");
    // The trigger sits at the bit's tip; without a DrillTip anchor it falls back to the bit's own
    // origin.
    bit.Box({0.35f, 0.35f}, tip ? tip->at : Vector2{}).Trigger();
    bit.Get<BoxCollider2D>()->SetEnabled(false);  // on once the arm is in place
    auto spin = bit.Add<Animator>();
    spin->BindBool("drill", {MotionKind::Shake, 0.05f, 0.07f, 0});

    auto drilling = crane.root().Add<DrillCrane>();
    drilling->Item1 = crane.Part("Item1");
    drilling->Item2 = crane.Part("Item2");
    drilling->animator = spin;
    drilling->DrillCollider = bit.Get<BoxCollider2D>();
    drilling->DrillSound = crane.root().Clip("DrillSound");

    auto drill = bit.Add<Drill>();
    // Reads the clip stored on the crane above, so both components share one sound and this line
    // has to follow that one.
    drill->DrillSound = drilling->DrillSound;
    // BuildLevel1Scene fills in the steps and the drill button through this pointer, which owns
    // nothing.
    drillOut = drill.get();
    return crane;
}

worksite::Driven SpawnLifter(Scene& scene) {
    auto lifter = worksite::SpawnDriven(scene, "StoneLifterCrane", "StonesLifter", kLifterStart,
                                        kRock - kLifterReach, kCameraLead);
    ReadyToDig(lifter.machine);
    lifter.root().Active(false);
    return lifter;
}

worksite::Driven SpawnTrali(Scene& scene) {
    auto trali = worksite::SpawnDriven(scene, "Trali", "LoaderTruck", kTraliX, kTraliEnd, 2,
                                       SortingLayer::Props);
    // At sets both coordinates, so kTraliX is given again while the trolley moves up to the back
    // lane. Its children's offsets shrink with the scale: 1.6 up becomes 1.44.
    trali.root().At(kTraliX, kSiteTrackY + kBackLane).Scale(kBackScale);
    const Vector2 area = trali.machine.Anchor("LoadArea");
    trali.root().Child("crane10").At(area.x, area.y + 1.6f).Box({3.2f, 2.4f}).Trigger();
    // Zero height as well as inactive: the load shows only once it has been both switched on and
    // scaled up.
    trali.Part("StoneInTruck").Scale(1, 0).Active(false);
    trali.root().Active(false);
    return trali;
}

// ---- the scenery

void Scenery(Scene& scene) {
    // The scenery's places are written out by hand and do not follow kStart, kRock or kTraliEnd;
    // moving those leaves the scenery where it is.
    SpawnRow(
        scene, "Boulder", "Rock",
        {{-9.5f, 0.55f, -2.6f}, {1.5f, 0.4f, -2.75f}, {14.5f, 0.5f, -2.7f}, {22, 0.6f, -2.65f}}, 0,
        SortingLayer::Props);
    namespace a = art::level1;
    SpawnRow(scene, "Cliff", a::Cliff, {{-10, 0.9f}, {2}, {14, 0.85f}, {26}}, -2.7f,
             SortingLayer::Scenery, 0, RowSteps::Alternate);
    scene.Spawn("Hut").At(-11.5f, -2.6f).Sprite(a::Hut, SortingLayer::Trees);
    scene.Spawn("Sign").At(12.2f, -2.75f).Sprite(a::Sign, SortingLayer::Trees, 1);
    SpawnRow(scene, "Cone", a::Cone, {-14, -9.5f, 18.5f, 20.0f}, -3.35f, SortingLayer::Props);
    SpawnRow(scene, "Pebbles", a::Pebbles, {-8, 1, 13, 26}, -3.4f, SortingLayer::Props);
}

// ---- the controls

void SpawnControls(Scene& scene, Level1Manager& level, Ref<VehicleController> controller,
                   DrillCrane& crane, StonesLifter& lifter) {
    auto canvas = worksite::SpawnControls(scene);
    level.Left = worksite::DriveArrow(canvas, DriveDirection::Reverse, controller);
    level.Right = worksite::DriveArrow(canvas, DriveDirection::Forward, controller);

    // The button handlers run long after this function has returned, so they capture these Refs by
    // value.
    Ref<DrillCrane> c(&crane);
    Ref<StonesLifter> l(&lifter);
    auto joyPad = worksite::ArmPad(
        canvas, "JoyPad", {1, 0}, {-170, 230}, true, {"MoveUp", "ButtonUp", [c] { c->MoveUp(); }},
        {"MoveDown", "ButtonDown", [c] { c->MoveDown(); }}, [c] { c->Stop(); });
    // This pad, the bucket button and the lifter's pad share the place {-170, 230} in the same
    // corner, so two shown together would lie on top of each other. All three start hidden.
    level.JoyPad = joyPad.Active(false);
    level.TapIndicatior = worksite::HintHand(canvas, "TapIndicatior", {1, 0}, {-170, 155}, false);

    level.DrillButton = worksite::HoldButton(
                            canvas, "DrillButton", "ButtonDrill", {1, 0}, {-190, 170}, 190,
                            [c] { c->Drill(); }, [c] { c->StopDrill(); })
                            .Active(false);

    level.Progressbar = worksite::ProgressBar(canvas, "Progressbar");

    level.ContainerButton =
        worksite::TapButton(canvas, "ContainerButton", art::level1::BucketButton, {1, 0},
                            {-170, 230}, 190, [l] { l->AnimateContainer(); })
            .Active(false);
    lifter.ContainerButton = level.ContainerButton;

    auto lifterPad =
        worksite::ArmPad(canvas, "Crane2Joypad", {1, 0}, {-170, 230}, true,
                         {"MoveUp", "ButtonUp", [l] { l->MoveUp(); }},
                         {"MoveDown", "ButtonDown", [l] { l->MoveDown(); }}, [l] { l->Stop(); });
    level.Crane2Joypad = lifterPad.Active(false);
    // The pad's middle is at 230: this hand at 305 is 75 above it, by the up button, and the next
    // one at 155 is 75 below, by the down button.
    level.TapupIndicatior = worksite::HintHand(canvas, "TapupIndicatior", {1, 0}, {-170, 305});
    level.TapDownIndicator =
        worksite::HintHand(canvas, "TapDownIndicator", {1, 0}, {-170, 155}, false);
}

}  // namespace

void BuildLevel1Scene(Scene& scene) {
    // The numbers come to -3, -18 and 42, so they move along when the start or the trolley's end
    // is changed.
    auto camera = OpenWorkSite(scene, kStart + kCameraLead, kStart - 12, kTraliEnd + 10);
    Scenery(scene);

    auto managerObject = scene.Spawn("Level1Manager");
    auto level = managerObject.Add<Level1Manager>();
    Rock rock = SpawnRock(scene);

    Drill* drill = nullptr;
    auto crane = SpawnDrillCrane(scene, drill);
    auto lifter = SpawnLifter(scene);
    auto trali = SpawnTrali(scene);
    // The drill crane is the first vehicle to be driven. The controller has to exist before the
    // controls, since both drive arrows take it.
    auto controller = worksite::SpawnController(scene, camera, crane.root(), kStart);

    // Pairs each crack with the drill's step of the same rank: stage 0 puts the object Step10 into
    // drill->Step1, stage 3 puts Step40 into drill->Step4.
    for (int stage = 0; stage < 4; ++stage) {
        std::vector<Ref<GameObject>>* steps[] = {&drill->Step1, &drill->Step2, &drill->Step3,
                                                 &drill->Step4};
        steps[stage]->push_back(rock.stages[static_cast<size_t>(stage)]);
    }
    // The last step is the pile itself, whose activation also clears the rock and its cracks away.
    drill->Step5 = {rock.stones};

    auto stonesLifter = AddStonesLifter(lifter.machine, lifter.wheeler);
    stonesLifter->Stones = rock.stones.transform();
    stonesLifter->StoneInTruck = trali.Part("StoneInTruck");
    stonesLifter->NextVehicle = trali.root().transform();
    const Vector2 area = trali.machine.Anchor("LoadArea");
    // A child of the trolley, so the puff stays over the load area wherever the trolley stands.
    stonesLifter->DustParticle =
        worksite::DustPuff(trali.root().Child("DustParticle").At(area.x, area.y + 0.3f), "Puff");

    level->DrillCrane = crane.root();
    level->StoneLifterCrane = lifter.root();
    level->Trali = trali.root();
    level->Stones = rock.stones.Get<BoxCollider2D>();
    // Hung on the rock, not on the pile: RockBreak switches off only the rock's renderer, so this
    // child stays active after the burst.
    level->StonesParticle =
        worksite::GrindingDust(rock.rock.Child("StonesParticle").At(0.1f, 0.6f), "Dust");
    level->Particle = worksite::Sparkles(scene.Spawn("Particle").At(kRock, -0.5f), "Sparkles");
    // Under the camera, so the confetti falls in view wherever the drive has ended.
    level->LevelCompletedParticle =
        SpawnConfetti(camera.Child("Celebration").At(0, 2.5f), "LevelCompletedParticle");
    level->Level1New = managerObject.Clip("WorkMusic");

    SpawnControls(scene, *level, controller, *crane.root().Get<DrillCrane>(), *stonesLifter);
    // Has to follow SpawnControls, which creates the button; copied earlier, the reference would
    // still be empty.
    drill->DrillButton = level->DrillButton;
}
