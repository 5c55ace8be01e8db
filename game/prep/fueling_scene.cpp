/*
 * Assembles the fueling scene in code and hands its parts to FuelSceneManager. The manager is
 * created before the gauge, pump and vehicles, because their builders store what they spawn in its
 * fields or return it for its lists. Much of it starts inactive: hints, bubbles and meter bars
 * wait for the manager to show them. Names, tags and child order matter here, since the manager
 * and the playbook find some objects by them.
 */
#include "game/prep/fueling_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/prep/prep_art.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/particle_system.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "game/flow/front_art.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/prep/click_pump.h"
#include "game/prep/fuel_hose.h"
#include "game/prep/fuel_scene_manager.h"
#include "game/prep/item_drag.h"
#include "game/prep/prep_scene_kit.h"
#include "game/prep/prep_vehicles.h"
#include "game/prep/vehicle_fueling.h"

using namespace engine;
namespace pa = art::prep;

namespace {

constexpr float kPumpX = 5.5f;
constexpr float kIslandTop = kSiteGroundY + 1.8f;
constexpr float kPumpY = kIslandTop + 1.78f;  // the pump body's plinth on the island
constexpr float kVehicleFront = 3.5f;         // a waiting vehicle's nose stops here
constexpr float kWaitOffScreen = -14;
constexpr float kArrowAbove = 0.95f;
constexpr int kHoseRings = 34;
// FuelSceneManager lights bar 6 when the tank is full, so the meter needs seven.
constexpr int kMeterBars = 7;

void Scenery(Scene& scene) {
    prep::Stand(scene, "Tree0", "Tree", -8.8f, 1.0f);
    prep::Stand(scene, "Tree1", "Tree", -2.5f, 0.85f);
    prep::Stand(scene, "Tree2", "Tree", 8.9f, 1.1f);
    scene.Spawn("Canopy")
        .At(kPumpX, kSiteGroundY + 1.5f)
        .Sprite(pa::FuelCanopy, SortingLayer::Scenery);
    scene.Spawn("Island").At(kPumpX, kIslandTop).Sprite(pa::FuelIsland, SortingLayer::Props);
    prep::Stand(scene, "Cone0", pa::Cone, 8.0f, 0.8f, SortingLayer::Props);
}

// The gauge board on its post: the dial with the needle, and the meter's seven bars.
void SpawnGauge(Scene& scene, FuelSceneManager& manager) {
    auto board =
        scene.Spawn("GaugeBoard").At(-6.7f, 1.55f).Sprite(pa::GaugeBoard, SortingLayer::Props);
    board.Child("GaugePost").At(0, -1.45f).Sprite(pa::GaugePost, SortingLayer::Props, -1);
    // The needle is the dial's child, so it shares the 0.8 scale and turns about its own origin in
    // the dial's space.
    auto dial = board.Child("Dial")
                    .At(-0.72f, 0.05f)
                    .Scale(0.8f)
                    .Sprite(pa::FuelDial, SortingLayer::Props, 1);
    manager.Needle = dial.Child("Needle").Sprite(art::GaugeNeedle(), SortingLayer::Props, 2);
    for (int i = 0; i < kMeterBars; ++i) {
        // Bars climb from the bottom: bar 0 sits at -1.0 and bar 6 at -1.0 + 1.998 = 0.998.
        const float y = -1.0f + 0.333f * static_cast<float>(i);
        // The slot stays visible as the empty place; its bar is drawn one order higher and covers
        // it once lit.
        board.Child(prep::Numbered("BarSlot", i))
            .At(0.95f, y)
            .Sprite(pa::BarSlot, SortingLayer::Props, 1);
        // Pushed from bottom to top, so the position in Meter is the bar number that ShowMeter
        // counts with.
        manager.Meter.push_back(board.Child(prep::Numbered("Meter", i))
                                    .At(0.95f, y)
                                    .Sprite(art::MeterBar(), SortingLayer::Props, 2)
                                    .Active(false));
    }
}

// The pump: its body, the push button with its hint and bubble (the pump group), the nozzle
// on its holster and the hose between them.
void SpawnPump(Scene& scene, FuelSceneManager& manager) {
    auto pump = scene.Spawn("FuelPump")
                    .At(kPumpX, kPumpY)
                    .Sprite(art::FuelPumpBody(), SortingLayer::Props, 1);
    // Holds what must vanish when the vehicle departs. Depart hides the parent of PetrolPump, so
    // the pump's body and hose stay outside this group.
    auto group = pump.Child("PumpGroup");
    // The circle is the press area that SetPumpArea switches on and off.
    auto button = group.Child("PetrolPump")
                      .At(0, -0.5f)
                      .Sprite(pa::PumpButton, SortingLayer::Props, 3)
                      .Circle(0.62f);
    button.Add<ClickPump>();
    // The name must match the trigger PumpCycle sets on each stroke.
    button.Add<Animator>()->BindTrigger("on", {MotionKind::Pulse, 0.18f, 0.35f, 0});
    manager.PetrolPump = button;
    auto tap = prep::SpawnHand(group.Child("PumpIndicator").At(0.1f, -0.6f));
    tap.Add<Animator>()->BindBool("tap", {MotionKind::Bob, 0.18f, 0.6f, 0});
    tap.Get<Animator>()->SetBool("tap", true);
    // The tapping is already switched on, so activating the object is enough to show the hint.
    manager.PumpIndicator = tap.Active(false);
    manager.pumpBubble = group.Child("pumpBubble")
                             .At(0.3f, 1.95f)
                             .Scale(0.7f)
                             .Sprite(art::Bubble(), SortingLayer::Effects)
                             .Active(false);

    // In world units, as the nozzle and the hand are spawned in the scene and not under the pump.
    const Vector2 holster{kPumpX - 0.8f, kPumpY + 0.35f};
    auto nozzle = scene.Spawn("petrolPumpPipe")
                      .At(holster.x, holster.y)
                      .Tag(ItemDrag::kPetrolTag)
                      .Sprite(art::FuelPumpNozzle(), SortingLayer::VehicleParts, 8);
    Rect nb = art::FuelPumpNozzle().bounds();
    // Centres the box on the picture even if its origin is off-centre: bounds starting at -1 and 3
    // wide give a centre of 0.5.
    nozzle.Box({nb.width, nb.height}, {nb.x + nb.width / 2, nb.y + nb.height / 2}).Trigger();
    nozzle.Add<ItemDrag>();
    manager.petrolPumpPipe = nozzle;
    manager.PetrolpipeBubble = nozzle.Child("PetrolpipeBubble")
                                   .At(-0.7f, 0.55f)
                                   .Scale(0.55f)
                                   .Sprite(art::Bubble(), SortingLayer::Effects)
                                   .Active(false);

    // This object is both the parent of the rings and the point where the hose leaves the pump.
    auto hose = pump.Child("Hose").At(-0.75f, -1.1f);
    auto rings = hose.Add<FuelHose>();
    rings->From = hose;
    rings->To = nozzle;
    // Given in the nozzle's own space, so the hose end stays on the collar when the nozzle moves
    // or turns.
    rings->toOffset = {0.45f, 0.1f, 0};
    // No positions are given, because FuelHose places the rings in LateUpdate. Order 7 keeps them
    // behind the nozzle, which has 8.
    for (int i = 0; i < kHoseRings; ++i)
        rings->Rings.push_back(hose.Child(prep::Numbered("Ring", i))
                                   .Sprite(pa::HoseBead, SortingLayer::VehicleParts, 7));

    // Starts beside the holstered nozzle; the manager records this place and moves the hand from
    // here to the inlet arrow.
    auto hand =
        prep::SpawnHand(scene.Spawn("PetrolGunIndicator").At(holster.x - 0.4f, holster.y - 0.2f));
    manager.PetrolGunIndicator = hand.Active(false);

    manager.Particle =
        prep::SpawnEffect(pump.Child("Particle").At(0, 1.6f), {.burst = 8,
                                                               .lifetime = 0.8f,
                                                               .speed = 2.6f,
                                                               .spread = 70,
                                                               .gravity = 5,
                                                               .size = 0.3f,
                                                               .sprite = pa::Drop,
                                                               .order = SortingLayer::Effects + 1});
}

// One level's vehicle, waiting off-screen: its place at the pump is where it is built, its
// fuel inlet a trigger tagged "petrol", and the arrow over the inlet its last child.
Ref<Transform> SpawnVehicle(Scene& scene, int level) {
    auto root = scene.Spawn(prep::Numbered("Cranes", level));
    prep::PrepVehicle vehicle = prep::SpawnVehicle(root, level);
    // Set after the vehicle is built, because its bounds are needed: with bounds from -4 and a
    // width of 7 the nose is at 3, so the root goes to 0.5 and the nose stops at 3.5.
    root.At(kVehicleFront - (vehicle.bounds.x + vehicle.bounds.width), kSiteTrackY);
    const Vector2 inlet = vehicle.Anchor("FuelInlet");
    // Carries the same tag as the nozzle.
    root.Child("FuelInlet")
        .At(inlet.x, inlet.y)
        .Tag(ItemDrag::kPetrolTag)
        .Box({0.6f, 0.6f})
        .Trigger();
    auto fueling = root.Add<VehicleFueling>();
    fueling->StartPos = {kWaitOffScreen, 0, 0};
    const art::Anchor* onPart = vehicle.machine.rig->FindAnchor("FuelInlet");
    // Subtracting the tip gives the nozzle's origin that lays its tip on the inlet: an anchor at
    // (2, 1) and a tip at (-0.5, 0.2) give (2.5, 0.8).
    const Vector2 grip = onPart->at - art::NozzleTip();
    fueling->PetrolGunPos = {grip.x, grip.y, 0};
    // Hidden until ShowVehicleIndicator turns it on, 0.95 above the inlet so that it doesn't cover
    // it.
    root.Child("Indicator")
        .At(inlet.x, inlet.y + kArrowAbove)
        .Sprite(pa::InletArrow, SortingLayer::Hints)
        .Active(false);
    return root;
}

}  // namespace

void BuildFuelingScene(Scene& scene) {
    prep::BringPersistentObjects(scene, true);
    prep::SpawnSite(scene, -16, 24);
    Scenery(scene);

    auto managerObject = scene.Spawn("FuelSceneManager");
    // The functions below fill in this component's fields, so it has to exist first.
    auto manager = managerObject.Add<FuelSceneManager>();
    SpawnGauge(scene, *manager);
    SpawnPump(scene, *manager);
    // Pushed in level order, because SetVehicle uses the level index as the position in Cranes.
    for (int level = 0; level < prep::kVehicleCount; ++level)
        manager->Cranes.push_back(SpawnVehicle(scene, level));
    manager->levelcompletedParticle =
        SpawnConfetti(scene.Spawn("Celebration").At(0, 3.2f), "levelcompletedParticle");
    manager->Music2 = managerObject.Clip("WorkMusic");
    manager->PumpSound = managerObject.Clip("PumpSound");
    manager->LiquidSound = managerObject.Clip("LiquidSound");
    manager->MeterSound = managerObject.Clip("MeterSound");

    auto canvas = SpawnCanvas(scene, "Canvas");
    prep::CornerButton(canvas, "Home", front_art::ButtonHome, {0, 1}, 0)
        .Button(manager, &FuelSceneManager::Home);
    prep::CornerButton(canvas, "Back", front_art::ButtonBack, {0, 1}, 1)
        .Button(manager, &FuelSceneManager::Back);
    // Handed to the manager as well, because its Start decides whether the button is shown.
    manager->SkipButton = prep::CornerButton(canvas, "SkipButton", front_art::ButtonSkip, {1, 1}, 0)
                              .Button(manager, &FuelSceneManager::Skip);
}
