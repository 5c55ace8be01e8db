/*
 * Builds the assembling scene as a tree of objects and wires its components; the work of play is
 * left to those components. BuildAssemblingScene runs the steps in dependency order: the lift
 * collects the vehicles, the strip makes one row of parts per vehicle, and the drag controller and
 * the manager then receive references to what was built. Level and part numbers are the shared
 * key: vehicle and row sit at the same level index, and a part's number equals its slot's place in
 * the vehicle's list. Vehicles of all levels are built, and AssemblingSceneManager later shows
 * just one.
 */
#include "game/prep/assembling_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/prep/prep_art.h"
#include "art/levels/prep/prep_parts.h"
#include "art/palette.h"
#include "engine/collider2d.h"
#include "engine/particle_system.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "game/ads/banner_promotion.h"
#include "game/flow/front_art.h"
#include "game/flow/front_ui.h"
#include "game/flow/loading_scene.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/prep/assembling_scene_manager.h"
#include "game/prep/detect_item.h"
#include "game/prep/drag_item_controller.h"
#include "game/prep/lifter.h"
#include "game/prep/make_child.h"
#include "game/prep/prep_scene_kit.h"
#include "game/prep/prep_vehicles.h"
#include "game/prep/scroll_view_item.h"
#include "game/prep/show_for_level.h"
#include "game/prep/vehicle_items_controller.h"

using namespace engine;
namespace pa = art::prep;

namespace {

// The lift: its root stands so that the lowered platform is level with the track.
constexpr float kGroundPosY = -1.89f;
// The platform's lowered local y is kGroundPosY, so in world terms it is kLiftY + kGroundPosY,
// which is exactly prep::kGroundLine. Changing kGroundPosY therefore moves the lift's root but
// leaves the lowered platform level with the track.
constexpr float kLiftY = prep::kGroundLine - kGroundPosY;
constexpr float kRaisedY = kGroundPosY + pa::kRamLength;
constexpr float kRamX = 2.6f;
constexpr float kOnPlatform = 1.2f;     // a vehicle's root above the platform's top
constexpr float kVehicleScale = 1.15f;  // the vehicle close up on the lift

// The strip.
constexpr float kTrayHeight = 200;
// The banner ad sits in the middle of the screen's bottom edge while the child works: the
// strip stands above it.
constexpr float kBannerRoom = 88;
constexpr float kViewWidth = 1040, kViewHeight = 176;
// The pitch is the distance between card centres, so cards of 168 leave a gap of 62 between
// neighbours.
constexpr float kPitch = 230, kCard = 168, kPartSize = 138;

// PlayAssembling presses a part for 0.55 before it slides, which has to stay longer than this time
// or the part will not have come loose.
constexpr float kHoldingTime = 0.35f;
constexpr float kScrollSpeed = 150;

void Scenery(Scene& scene) {
    scene.Spawn("Workshop").At(0, kSiteGroundY + 1.5f).Sprite(pa::Workshop, SortingLayer::Scenery);
    prep::Stand(scene, "Tree0", "Tree", -8.6f, 1.05f);
    prep::Stand(scene, "Tree1", "Tree", 8.7f, 0.95f);
    prep::Stand(scene, "Tyres", pa::TyreStack, -6.2f, 1, SortingLayer::Props);
    prep::Stand(scene, "Cone0", pa::Cone, -5.1f, 0.8f, SortingLayer::Props);
    prep::Stand(scene, "Toolbox", pa::Toolbox, 5.4f, 1, SortingLayer::Props);
    prep::Stand(scene, "OilDrum", pa::OilDrum, 6.6f, 1, SortingLayer::Props);
    prep::Stand(scene, "Cone1", pa::Cone, 7.6f, 0.8f, SortingLayer::Props);
}

// A vehicle puffing smoke as it drives off.
Ref<GameObject> SpawnSmoke(ObjectBuilder vehicle, Vector2 at) {
    auto smoke = vehicle.Child("Smoke").At(at.x, at.y);
    prep::SpawnEffect(smoke, {.rate = 14,
                              .lifetime = 1.1f,
                              .speed = 0.9f,
                              .direction = 150,
                              .spread = 40,
                              .gravity = -0.5f,
                              .size = 0.22f,
                              .start = Color::Hex(0xb8b4c4, 0.85f),
                              .end = Color::Hex(0xe6e3ee, 0)});
    // Starts switched off; the vehicle's VehicleItemsController gets the reference through its
    // Smoke field.
    smoke.Active(false);
    return smoke;
}

// One level's vehicle on the platform with its slots: each loose part of its rig is a slot
// showing the part's shadow, with the pieces riding on it drawn into the part's picture.
void SpawnVehicle(ObjectBuilder plane, int level, std::vector<Ref<GameObject>>& cranes) {
    auto root = plane.Child(prep::Numbered("Cranes", level));
    prep::PrepVehicle vehicle = prep::SpawnVehicle(root, level);
    const art::Rig& rig = *vehicle.machine.rig;
    // Centres the picture rather than the root on the platform. The bounds are in the root's
    // unscaled units, hence the factor: with bounds.x = -2 and a width of 5 the centre is at 0.5,
    // the root goes to x = -0.575, and the scaled centre lands on 0.
    root.At(-(vehicle.bounds.x + vehicle.bounds.width / 2) * kVehicleScale,
            kOnPlatform * kVehicleScale)
        .Scale(kVehicleScale);
    auto slots = root.Add<VehicleItemsController>();
    auto joiner = root.Add<MakeChild>();
    for (std::string_view role : rig.looseParts) {
        ObjectBuilder slot = vehicle.machine.Part(role);
        // The renderer keeps the address, so the shadow returned for this rig and role has to
        // outlive the scene's objects.
        slot.Get<SpriteRenderer>()->sprite = &art::LoosePartShadow(rig, role);
        // Hides the pieces that ride directly on this part, since they are already drawn into its
        // picture and would otherwise float over the empty slot. A riding piece that is itself
        // loose stays visible, because it has its own turn in the outer loop as a slot.
        for (const art::Part& part : rig.parts)
            if (part.parent == role && std::find(rig.looseParts.begin(), rig.looseParts.end(),
                                                 part.role) == rig.looseParts.end())
                vehicle.machine.Part(part.role).Active(false);
        // Items follows the order of rig.looseParts, the same order in which SpawnStrip numbers
        // its parts, so part i belongs to slot i. Reordering or skipping entries in one place
        // alone would send parts to the wrong slots.
        slots->Items.push_back(slot.transform());
        // Only parts without a parent in the rig are listed here; a loose part riding on another
        // part is left out. Each loose role must name a part of the rig, as the result of FindPart
        // is used unchecked.
        if (rig.FindPart(role)->parent.empty()) joiner->Childs.push_back(slot.transform());
    }
    // The position is in the root's local units, so it scales with the vehicle: just inside the
    // left edge of the bounds and a little below the root.
    slots->Smoke = SpawnSmoke(root, {vehicle.bounds.x + 0.1f, -0.3f});
    cranes.push_back(root);
}

// The lift with every level's vehicle on its platform.
Ref<Lifter> SpawnLift(Scene& scene, std::vector<Ref<GameObject>>& cranes) {
    // The children's positions are relative to this root, and so are the heights given to the
    // Lifter.
    auto lift = scene.Spawn("Lift").At(0, kLiftY);
    lift.Child("Pit").At(0, kGroundPosY).Sprite(pa::LiftPit, SortingLayer::Props);
    auto lifter = lift.Add<Lifter>();
    lifter->Pipe1 =
        lift.Child("Pipe1").At(-kRamX, kGroundPosY).Sprite(pa::LiftRam, SortingLayer::Props, 2);
    lifter->Pipe2 =
        lift.Child("Pipe2").At(kRamX, kGroundPosY).Sprite(pa::LiftRam, SortingLayer::Props, 2);
    // The platform starts raised, one ram length above its lowered height. The vehicles are its
    // children, so they travel with it.
    auto plane =
        lift.Child("Plane").At(0, kRaisedY).Sprite(pa::LiftPlatform, SortingLayer::VehicleBack);
    lifter->Plane = plane;
    lifter->groundPosY = kGroundPosY;
    lifter->Music1 = lift.Clip("WorkMusic");
    lifter->MachinePullSound = lift.Clip("MachinePullSound");
    lifter->TruckStartMove = lift.Clip("TruckStartMove");
    // Ascending order matters: a vehicle's index in cranes is its level, which the strip and the
    // manager both rely on.
    for (int level = 0; level < prep::kVehicleCount; ++level) SpawnVehicle(plane, level, cranes);
    return lifter;
}

Ref<ParticleSystem> SpawnSnapSparkles(Scene& scene) {
    auto particle = scene.Spawn("Particle");
    // A burst without a rate, so it gives one puff for each Play; the manager moves the object to
    // the snapped part first.
    return prep::SpawnEffect(particle, {.burst = 14,
                                        .lifetime = 0.7f,
                                        .speed = 3.2f,
                                        .spread = 360,
                                        .gravity = 2.5f,
                                        .size = 0.35f,
                                        .sprite = pa::Sparkle,
                                        .order = SortingLayer::Effects + 1});
}

// The strip: a tray along the bottom and a scroll view with one row of parts per level.
// Each row is a card wider than the view, so the strip always scrolls both ways.
Ref<ScrollRect> SpawnStrip(ObjectBuilder canvas, const std::vector<Ref<GameObject>>& cranes,
                           std::vector<Ref<GameObject>>& rows) {
    // The panel is fully transparent but still gives the strip a surface for touches. The tray and
    // the cards are marked NoRaycast, so a drag that starts between the parts reaches it. Its
    // centre is 88 + 100 - 14 = 174 above the bottom edge.
    auto scroll =
        canvas.Child("Scroll")
            .Anchor({0.5f, 0}, {0, kBannerRoom + kTrayHeight / 2 - 14}, {kViewWidth, kViewHeight})
            .Panel(Color(1, 1, 1, 0));
    // The tray is drawn first inside the strip, so it goes with the strip.
    scroll.Child("PartsTray")
        .Anchor({0.5f, 0.5f}, {0, 6}, {kTrayHeight * pa::kPartsTrayAspect, kTrayHeight})
        .Image(pa::PartsTray)
        .NoRaycast();
    auto view = scroll.Add<ScrollRect>();
    view->horizontal = true;
    view->vertical = false;
    for (int level = 0; level < static_cast<int>(cranes.size()); ++level) {
        const art::Rig& rig = *art::FindRig(prep::kVehicleRigs[level]);
        const int parts = static_cast<int>(rig.looseParts.size());
        // The extra two pitches keep even a short row wider than the view. Three parts need 690,
        // are raised to 1040 and end at 1500; six parts need 1380 and end at 1840.
        const float width = std::max(parts * kPitch, kViewWidth) + 2 * kPitch;
        auto row = scroll.Child(prep::Numbered("AssemblingScenesItems", level))
                       .Anchor({0.5f, 0.5f}, {0, 0}, {width, kViewHeight});
        for (int i = 0; i < parts; ++i) {
            // Spreads the cards evenly about the row's centre: three parts stand at -230, 0 and
            // 230, four at -345, -115, 115 and 345. The division is done in float, or an even
            // count would lose its half pitch.
            const float x = (static_cast<float>(i) - static_cast<float>(parts - 1) / 2) * kPitch;
            row.Child(prep::Numbered("Card", i))
                .Anchor({0.5f, 0.5f}, {x, 0}, {kCard, kCard})
                .Image(pa::PartCard)
                .NoRaycast();
            const Sprite& picture = art::LoosePartPicture(rig, rig.looseParts[i]);
            Vector2 size = prep::SizeFor(picture, kPartSize);
            // Shrinks both sides by the same factor to keep the proportions: 276 by 138 becomes
            // 138 by 69.
            if (size.x > kPartSize) size = size * (kPartSize / size.x);
            auto part = row.Child(prep::Numbered("Part", i))
                            .Anchor({0.5f, 0.5f}, {x, 0}, size)
                            .Image(picture);
            part.Add<Button>();
            // The index ties this part to entry i of the vehicle's slot list.
            part.Add<ScrollViewItem>()->Item = i;
        }
        rows.push_back(row);
    }
    // The first row is only a starting value, replaced when the manager picks the level. It needs
    // at least one vehicle, since front() of an empty list is undefined.
    view->content = RectTransform::Of(*rows.front());
    return view;
}

// The tap-to-continue panel: the vehicle the child is about to build on a board, and the big
// green go button; the maker's other games in a tile at the side.
void SpawnTapPanel(Scene& scene) {
    auto canvas = SpawnCanvas(scene, "LoadingCanvas", 20);
    auto panel = canvas.Child("LoadingScene").Stretch().Panel(Color::Hex(0x2a2238, 0.45f));
    auto loading = panel.Add<LoadingScene>();
    const float board = 390;
    auto boardObject = panel.Child("Board")
                           .Anchor({0.5f, 0.5f}, {0, 60}, {board * pa::kTapBoardAspect, board})
                           .Image(pa::TapBoard)
                           .NoRaycast();
    auto pictures = boardObject.Add<ShowForLevel>();
    for (int level = 0; level < prep::kVehicleCount; ++level) {
        const Sprite& picture = art::VehiclePicture(*art::FindRig(prep::kVehicleRigs[level]));
        Vector2 size = prep::SizeFor(picture, 230);
        // Wide vehicles are limited to 330 across with their proportions kept, which leaves the
        // right side of the board to the go button: 460 by 230 becomes 330 by 165.
        if (size.x > 330) size = size * (330 / size.x);
        pictures->Levels.push_back(boardObject.Child(prep::Numbered("Vehicle", level))
                                       .Anchor({0.5f, 0.5f}, {-120, 0}, size)
                                       .Image(picture)
                                       .NoRaycast());
    }
    // A child of the panel, not of the board, so its offset is from the panel's centre.
    // PlayAssembling finds it by the name "Tap".
    auto tap = panel.Child("Tap").Anchor({0.5f, 0.5f}, {200, 60}, {160, 160}).Image(pa::TapPrompt);
    tap.Button(loading, &LoadingScene::TapToContinue);
    loading->Tap = tap;
    // With the stage's later levels all open the maker's logo shows above the board, and the
    // tile moves from the corner to the middle under it (its x goes to about 0).
    auto logo = panel.Child("logo")
                    .Anchor({0.5f, 1}, {0, -58}, {92 * front_art::LogoAspect, 92})
                    .Image(front_art::SplashLogo)
                    .NoRaycast();
    logo.Active(false);
    loading->logo = logo;
    auto cross = panel.Child("CrossPanel")
                     .Anchor({0.5f, 0}, {520, 157}, {130 * front_art::CrossPromoAspect, 130})
                     .Image(front_art::CrossPromoFrame);
    auto icon = cross.Child("icon");
    front_ui::Cover(icon, front_art::CrossPromoIconRect())
        .Image(front_art::PromoIcons[0])
        .NoRaycast();
    auto promotion = cross.Add<BannerPromotion>();
    for (const char* sprite : front_art::PromoIcons)
        promotion->promoSprites.push_back(&cross.SpriteNamed(sprite));
    // The frame opens with the first promotion picture; the component holds this image together
    // with the full list of sprites.
    promotion->icon = icon.Get<Image>();
    cross.Child("CloseCrossPormotion")
        .Anchor({1, 1}, {-6, -6}, {54, 54})
        .Image(front_art::ButtonClose)
        .Button(loading, &LoadingScene::CloseCrossPormotion);
    loading->CrossPanel = cross;
}

}  // namespace

void BuildAssemblingScene(Scene& scene) {
    prep::BringPersistentObjects(scene, false);
    prep::SpawnSite(scene, -14, 14);
    Scenery(scene);

    std::vector<Ref<GameObject>> cranes;
    Ref<Lifter> lifter = SpawnLift(scene, cranes);

    // One hand is shared: both the Lifter and the drag controller hold it, so a change to its
    // active state is seen by both.
    auto hand = prep::SpawnHand(scene.Spawn("Indicator").At(3.6f, -0.2f));
    hand.Active(false);
    lifter->Indicator = hand;

    // Stands for the part in the child's hand and starts hidden. PutBack reads its disappearance
    // as the end of a carry, so it must not stay shown after a snap.
    auto detector = scene.Spawn("Detector").Box({0.9f, 0.9f}).Trigger();
    detector.Add<SpriteRenderer>()->sortingOrder = SortingLayer::VehicleParts + 9;
    detector.Add<DetectItem>();
    detector.Active(false);

    auto canvas = SpawnCanvas(scene, "Canvas");
    std::vector<Ref<GameObject>> rows;
    Ref<ScrollRect> strip = SpawnStrip(canvas, cranes, rows);

    auto drag = scene.Spawn("DragController");
    auto controller = drag.Add<DragItemController>();
    controller->holdingTime = kHoldingTime;
    controller->ScrollRect = strip;
    controller->ScrollSpeed = kScrollSpeed;
    controller->Detector = detector;
    // The plane z = 0, facing towards negative z.
    controller->dragPlane = engine::Plane({0, 0, -1}, Vector3::zero());
    controller->Indicator = hand;
    // Stays off until the manager hears OnLoadingComplete, so no part can be picked while the tap
    // panel is up.
    drag.Active(false);

    auto managerObject = scene.Spawn("AssemblingSceneManager");
    auto manager = managerObject.Add<AssemblingSceneManager>();
    // Rows and vehicles are handed over as two lists matched by level index.
    manager->AssemblingScenesItems = rows;
    manager->Cranes = cranes;
    manager->Scroll = strip;
    manager->DragController = drag;
    manager->Particle = SpawnSnapSparkles(scene)->transform();
    manager->LevelCompleteParticle =
        SpawnConfetti(scene.Spawn("Celebration").At(0, 3.2f), "LevelCompleteParticle");
    manager->completedSound = managerObject.Clip("completedSound");

    prep::CornerButton(canvas, "Home", front_art::ButtonHome, {0, 1}, 0)
        .Button(manager, &AssemblingSceneManager::Home);
    manager->SkipButton = prep::CornerButton(canvas, "SkipButton", front_art::ButtonSkip, {1, 1}, 0)
                              .Button(manager, &AssemblingSceneManager::Skip);
    SpawnTapPanel(scene);
}
