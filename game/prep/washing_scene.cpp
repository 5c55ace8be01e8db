/*
 * Builds the washing scene from code: site and scenery, a vehicle for each level with its dirt,
 * then the tools, hints, effects and screen controls. BuildWashingScene at the end calls the
 * helpers in turn, and they store what they make in the fields of one WashingSceneManager, which
 * therefore has to be spawned before them. Object names, tags and MyTool values set here are what
 * other code can tell spots and tools apart by, so they are more than labels.
 */
#include "game/prep/washing_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/prep/prep_art.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/particle_system.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/ads/custom_ad_caller.h"
#include "game/flow/front_art.h"
#include "game/flow/main_menu_buttons.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/prep/drag_item.h"
#include "game/prep/items_working.h"
#include "game/prep/prep_scene_kit.h"
#include "game/prep/prep_vehicles.h"
#include "game/prep/washing_items.h"
#include "game/prep/washing_scene_manager.h"

using namespace engine;
namespace pa = art::prep;

namespace {

constexpr float kRailY = 3.35f;
// Places the middle of a tall tool so that its top end hangs 0.3 below the rail's height, whatever
// its length: a bar 4 long would sit at 3.35 - 2 - 0.3 = 1.05.
constexpr float kBarY = kRailY - pa::kBarLength / 2 - 0.3f;  // the tall tools hang from the rail
const Vector3 kHandToolRest{-7.2f, -1.0f, 0};
constexpr float kTallToolRestX = -5.5f;
constexpr int kToolOrder = SortingLayer::Effects + 2;

// The strip's order: leaves first, then paint, dust, soap on, soap and dust off, wax on, wax
// polished off.
constexpr WashingItems kToolOrderInStrip[] = {
    WashingItems::Blur,  WashingItems::PaintGun, WashingItems::WaterGun, WashingItems::Sponge,
    WashingItems::Brush, WashingItems::Cream,    WashingItems::Buff};

void Scenery(Scene& scene) {
    prep::Stand(scene, "Tree0", "Tree", -8.9f, 1.05f);
    prep::Stand(scene, "Tree1", "Tree", 8.8f, 0.95f);
    scene.Spawn("WashPad").At(0, prep::kGroundLine).Sprite(pa::WashPad, SortingLayer::Ground, 2);
    scene.Spawn("WashRail").At(0, kRailY).Sprite(pa::WashRail, SortingLayer::Scenery, 2);
    // The cart takes its x from the hand tools' resting place, so moving that place moves the cart
    // along with the tools.
    prep::Stand(scene, "ToolCart", pa::ToolCart, kHandToolRest.x, 1, SortingLayer::Props);
    prep::Stand(scene, "Bucket", pa::Bucket, 6.9f, 1, SortingLayer::Props);
    prep::Stand(scene, "Cone0", pa::Cone, 8.0f, 0.8f, SortingLayer::Props);
}

// The vehicle's dirt, from its rig's wash spots: the three highest catch leaves, the three
// lowest dust; paint, soap and wax share the ones between (soap also goes over the dust, so
// the brush scrubs both off together).
struct Dirt {
    // Positions in the vehicle root's units, one list for each kind. The same position can stand
    // in two lists, and then two spots lie on top of each other.
    std::vector<Vector2> Leaf, Paint, Dust, Soap, Wax;
};

// Takes the spots by value because it sorts them. Ten spots, counted from the top, give leaves on
// 0 to 2, paint and wax on 3 and 5, soap and wax on 4 and 6, and dust and soap on 7 to 9.
Dirt DirtFor(std::vector<Vector2> spots) {
    // A stable sort keeps spots of equal height in the rig's order, so a vehicle gets the same
    // dirt in the same places each time.
    std::stable_sort(spots.begin(), spots.end(), [](Vector2 a, Vector2 b) { return a.y > b.y; });
    Dirt dirt;
    const int n = static_cast<int>(spots.size());
    for (int i = 0; i < n; ++i) {
        // Leaves are tested first and so win when spots are few: five spots give three leaves and
        // two dust, with no paint or wax at all.
        if (i < 3) {
            dirt.Leaf.push_back(spots[i]);
        } else if (i >= n - 3) {
            dirt.Dust.push_back(spots[i]);
            dirt.Soap.push_back(spots[i]);
        } else if ((i - 3) % 2 == 0) {
            dirt.Paint.push_back(spots[i]);
            dirt.Wax.push_back(spots[i]);
        } else {
            dirt.Soap.push_back(spots[i]);
            dirt.Wax.push_back(spots[i]);
        }
    }
    return dirt;
}

// What the spots of one group share: their picture, the tag that also decides which component they
// get, and the size of their collider.
struct SpotLook {
    const char* sprite;
    const char* tag;
    Vector2 box;
};

// Spots are named after their group and index, as in "Leaf/Leaf0". The washing playbook finds the
// dirt by exactly these paths, so a renamed group would look clean to it.
Ref<GameObject> SpawnGroup(ObjectBuilder vehicle, const char* name, const SpotLook& look,
                           const std::vector<Vector2>& at) {
    auto group = vehicle.Child(name);
    for (int i = 0; i < static_cast<int>(at.size()); ++i) {
        auto spot = group.Child(prep::Numbered(name, i))
                        .At(at[i].x, at[i].y)
                        .Tag(look.tag)
                        .Sprite(look.sprite, SortingLayer::VehicleParts, 9)
                        .Box(look.box);
        // The tag is a plain character pointer, so it is made a string first; comparing pointers
        // would compare addresses. A soap spot starts with its picture off but keeps its box, so
        // the sponge can still touch it before any foam shows.
        if (std::string(look.tag) == "Soap") {
            spot.Add<Soap>();
            spot.Get<SpriteRenderer>()->SetEnabled(false);
        } else {
            spot.Add<Item>();
        }
        // Turns the leaves so that they do not all lie the same way: -40, -5 and 30 degrees for
        // the first three.
        if (std::string(look.tag) == "Leaf") spot.Rotation(-40 + 35.f * static_cast<float>(i));
    }
    return group;
}

Ref<GameObject> SpawnVehicle(Scene& scene, int level) {
    auto root = scene.Spawn(prep::Numbered("Cranes", level));
    prep::PrepVehicle vehicle = prep::SpawnVehicle(root, level);
    // Centres the drawing on x = 0, since the root need not be in its middle: bounds from -1 with
    // width 5 have their middle at 1.5, so the root goes to -1.5. The dirt is placed in the root's
    // units and moves with it.
    root.At(-(vehicle.bounds.x + vehicle.bounds.width / 2), kSiteTrackY);
    const Dirt dirt = DirtFor(vehicle.Spots());
    auto washing = root.Add<VehicleWashing>();
    washing->Leaf = SpawnGroup(root, "Leaf", {pa::LeafSpot, "Leaf", {0.7f, 0.6f}}, dirt.Leaf);
    washing->Paint = SpawnGroup(root, "Paint", {pa::PaintSpot, "Paint", {0.8f, 0.7f}}, dirt.Paint);
    washing->Dust = SpawnGroup(root, "Dust", {pa::DustSpot, "Dust", {0.9f, 0.7f}}, dirt.Dust);
    washing->Soap = SpawnGroup(root, "Soap", {pa::SoapSpot, "Soap", {0.8f, 0.8f}}, dirt.Soap);
    // The group is called "wax" and its tag "Wax"; the two differ in case, and lookups by name and
    // by tag must each use their own form.
    washing->wax = SpawnGroup(root, "wax", {pa::WaxSpot, "Wax", {0.8f, 0.8f}}, dirt.Wax);
    // Wax starts fully transparent and its whole group switched off, unlike the other four groups,
    // because it is put on during play and not found on the vehicle.
    for (Transform* spot : washing->wax->transform()->children())
        spot->GetComponent<SpriteRenderer>()->color.a = 0;
    washing->wax->SetActive(false);
    return root;
}

// One tool's recipe. `tall` picks the resting place, the rail for the long bars or the cart for
// hand tools, and `tool` is handed to ItemsWorking.
struct ToolLook {
    const char* name;
    const char* sprite;
    MyTool tool;
    Vector2 box, boxOffset;
    bool tall;
};

Ref<GameObject> SpawnTool(Scene& scene, const ToolLook& look) {
    // Tools of the same kind share one resting place, so they overlap if several are shown at
    // once.
    const Vector3 rest = look.tall ? Vector3{kTallToolRestX, kBarY, 0} : kHandToolRest;
    auto tool =
        scene.Spawn(look.name).At(rest.x, rest.y).Sprite(look.sprite, SortingLayer::Effects, 2);
    tool.Box(look.box, look.boxOffset);
    auto drag = tool.Add<DragItem>();
    drag->DraggedItem = tool;
    // The box has to be added before this line, which looks it up on the tool. Dragging and
    // touching the dirt then go by the same collider.
    drag->collider = tool.Get<BoxCollider2D>();
    tool.Add<ItemsWorking>()->MyTool = look.tool;
    return tool;
}

// Ties the motion to a bool named "on"; this code does not set it, so whoever works the tool must
// use that same name.
void Animate(ObjectBuilder tool, Motion onMotion) {
    tool.Add<Animator>()->BindBool("on", onMotion);
}

// The water bar's spray: drops thrown out to both sides all the time it is shown.
void Spray(ObjectBuilder bar) {
    // Side 0 throws its drops left (180 degrees) and side 1 right (0). The rate above zero makes
    // SpawnEffect start them by themselves, and 40 a second living half a second keeps about 20 in
    // the air on each side.
    for (int side = 0; side < 2; ++side) {
        prep::SpawnEffect(bar.Child(prep::Numbered("Water", side)),
                          {.rate = 40,
                           .lifetime = 0.5f,
                           .speed = 3.5f,
                           .direction = side ? 0.f : 180.f,
                           .spread = 30,
                           .gravity = 6,
                           .start = Color::Hex(0x9fdcff, 0.9f),
                           .end = Color::Hex(0xd8f3ff, 0),
                           .order = kToolOrder + 1});
    }
}

// The spawn names are also how the washing playbook recognises the tool in use. No tool is
// switched off here, so choosing the one to show is left to other code.
void SpawnTools(Scene& scene, WashingSceneManager& m) {
    m.Blur =
        SpawnTool(scene, {"Blur", pa::LeafBlower, MyTool::Leaf, {1.0f, 0.9f}, {-0.2f, 0}, false});
    Animate(ObjectBuilder(m.Blur), {MotionKind::Shake, 0.04f, 0.12f, 0});
    m.PaintGun = SpawnTool(
        scene, {"PaintGun", pa::PaintGun, MyTool::Paint, {1.3f, 0.9f}, {-0.5f, 0}, false});
    ObjectBuilder gun(m.PaintGun);
    // The spray is the gun's first child: shown while the gun works.
    gun.Child("Spray").Sprite(pa::PaintSpray, SortingLayer::Effects, 1).Active(false);
    Animate(gun, {MotionKind::Shake, 0.03f, 0.1f, 0});
    m.WaterGun = SpawnTool(
        scene, {"WaterGun", pa::WaterBar, MyTool::Dust, {1.3f, pa::kBarLength}, {}, true});
    Spray(ObjectBuilder(m.WaterGun));
    m.Sponge = SpawnTool(scene, {"Sponge", pa::Sponge, MyTool::Soap, {1.2f, 0.9f}, {}, false});
    // The sponge differs from the other tools: its "on" is a trigger, fired for a single pulse,
    // not a bool that holds a motion. Code driving the tools has to treat it separately.
    ObjectBuilder(m.Sponge).Add<Animator>()->BindTrigger("on",
                                                         {MotionKind::Pulse, 0.15f, 0.25f, 0});
    m.Brush = SpawnTool(
        scene, {"Brush", pa::RollerBrush, MyTool::Brush, {1.3f, pa::kBarLength}, {}, true});
    Animate(ObjectBuilder(m.Brush), {MotionKind::Shake, 0.03f, 0.15f, 0});
    m.Cream = SpawnTool(scene, {"Cream", pa::WaxTub, MyTool::Wax, {1.0f, 0.8f}, {}, false});
    Animate(ObjectBuilder(m.Cream), {MotionKind::Tilt, 8, 0.4f, 0});
    m.Buff = SpawnTool(scene, {"Buff", pa::Buffer, MyTool::Buff, {1.4f, 0.8f}, {}, false});
    Animate(ObjectBuilder(m.Buff), {MotionKind::Shake, 0.05f, 0.08f, 0});
}

void SpawnHints(Scene& scene, WashingSceneManager& m) {
    m.Indicator = prep::SpawnHand(
        scene.Spawn("Indicator").At(kHandToolRest.x + 0.2f, kHandToolRest.y - 0.4f));
    // Pairs each hint's name with the manager field that keeps it, through pointers to members, so
    // both sliding hints are built by the same lines.
    for (auto [field, name] : {std::pair{&WashingSceneManager::WaterIndicator, "WaterIndicator"},
                               std::pair{&WashingSceneManager::BrushIndicator, "BrushIndicator"}}) {
        auto hint = scene.Spawn(name)
                        .At(kTallToolRestX, kBarY - 0.6f)
                        .Sprite(pa::SlideHint, SortingLayer::Hints);
        hint.Add<Animator>()->BindBool("slide", {MotionKind::Pulse, 0.15f, 0.8f, 0});
        // Set once at building time, so showing the hint is enough and nobody has to start its
        // pulse.
        hint.Get<Animator>()->SetBool("slide", true);
        m.*field = hint.Active(false);
    }
}

void SpawnEffects(Scene& scene, WashingSceneManager& m) {
    auto sparkle = scene.Spawn("itemWorkingCompletePArticle").At(0, 0.5f);
    // A burst without a rate, so SpawnEffect leaves it waiting: it must be played from code. The
    // spread of 360 degrees sends the sparkles out in all directions.
    m.itemWorkingCompletePArticle =
        prep::SpawnEffect(sparkle, {.burst = 20,
                                    .lifetime = 0.9f,
                                    .speed = 4,
                                    .spread = 360,
                                    .gravity = 2,
                                    .size = 0.4f,
                                    .sprite = pa::Sparkle,
                                    .order = SortingLayer::Effects + 5});
    m.LevelCompletedParticle =
        SpawnConfetti(scene.Spawn("Celebration").At(0, 3.2f), "LevelCompletedParticle");
}

// The manager comes in twice: as a plain reference for filling its fields, and as a Ref for the
// buttons to call back on.
void SpawnHud(Scene& scene, WashingSceneManager& m, const Ref<WashingSceneManager>& manager) {
    auto canvas = SpawnCanvas(scene, "Canvas");
    prep::CornerButton(canvas, "Home", front_art::ButtonHome, {0, 1}, 0)
        .Button(manager, &WashingSceneManager::Home);
    prep::CornerButton(canvas, "Back", front_art::ButtonBack, {0, 1}, 1)
        .Button(manager, &WashingSceneManager::Back);
    // The panel is fully transparent and serves as a holder: the visible button is its stretched
    // child, and the manager keeps both.
    auto skip =
        canvas.Child("Skip").Anchor({1, 1}, {-82, -82}, {130, 130}).Panel(Color(1, 1, 1, 0));
    m.Skip = skip;
    m.SkipButton = skip.Child("SkipButton").Stretch().Image(front_art::ButtonSkip).Button([] {
        // The overlay is looked up at each press and not when the button is built, so a press
        // without one does nothing.
        if (MainMenuButtons* overlay = MainMenuButtons::instance.get()) overlay->Skip();
    });

    // The bar with the working tool's picture beside it.
    const Sprite& frame = art::ProgressBarFrame();
    auto bar = canvas.Child("Progresbar")
                   .Anchor({0.5f, 1}, {40, -170}, prep::SizeFor(frame, 48))
                   .Image(frame);
    // The inner area is used as anchors, that is as fractions of the frame: x 0.1 with width 0.8
    // runs from 0.1 to 0.9. The fill therefore keeps its place in the frame at any bar size.
    Rect inner = art::ProgressFillRect();
    auto fill = bar.Child("Fill")
                    .Anchors({inner.x, inner.y}, {inner.x + inner.width, inner.y + inner.height})
                    .Image(art::ProgressBarFill())
                    .NoRaycast();
    auto slider = bar.Add<Slider>();
    slider->fillRect = RectTransform::Of(*fill.object());
    // The bar shows progress and is not a control, so the child cannot drag it.
    slider->interactable = false;
    m.Progresbar = slider;
    // The tool's picture sits at the bar's left end and goes with the bar between steps.
    m.barIcon = bar.Child("barIcon")
                    .Anchor({0, 0.5f}, {-48, 0}, {76, 76})
                    .Image(pa::ToolIcons[0])
                    .Get<Image>();

    // The strip runs along the top, between the corner buttons: the banner ad takes the
    // middle of the bottom edge.
    const float tray = 100, pitch = 100, middle = 30;
    canvas.Child("ToolTray")
        .Anchor({0.5f, 1}, {middle, -tray / 2 - 8}, {tray * pa::kToolTrayAspect, tray})
        .Image(pa::ToolTray)
        .NoRaycast();
    const int tools = static_cast<int>(std::size(kToolOrderInStrip));
    for (int i = 0; i < tools; ++i) {
        // The picture is chosen by the tool's enum value, not by its place in the strip: the first
        // icon is Blur and takes ToolIcons[2]. The pictures must stay in the enum's order.
        const WashingItems item = kToolOrderInStrip[i];
        // The seven icons are spread evenly about the tray's middle: with a pitch of 100 around 30
        // they run from -270 through 30 to 330, all 58 below the top edge.
        auto icon = canvas.Child(prep::Numbered("ScrollViewItems", i))
                        .Anchor({0.5f, 1},
                                {middle + (static_cast<float>(i) - (tools - 1) / 2.f) * pitch,
                                 -tray / 2 - 8},
                                {78, 78})
                        .Image(pa::ToolIcons[static_cast<int>(item)])
                        .NoRaycast();
        icon.Add<WashingSceneItems>()->Item = item;
        // Added in strip order, so an index into this list is also an index into
        // kToolOrderInStrip.
        m.ScrollViewItems.push_back(icon);
    }
}

}  // namespace

void BuildWashingScene(Scene& scene) {
    // Comes first so that a scene opened on its own has its persistent objects before the rest is
    // built.
    prep::BringPersistentObjects(scene, true);
    prep::SpawnSite(scene, -14, 14);
    Scenery(scene);
    auto managerObject = scene.Spawn("WashingSceneManager");
    auto manager = managerObject.Add<WashingSceneManager>();
    // All ten vehicles are built, in level order, so that Cranes[i] is the vehicle of level i.
    // None is hidden here.
    for (int level = 0; level < prep::kVehicleCount; ++level)
        manager->Cranes.push_back(SpawnVehicle(scene, level));
    SpawnTools(scene, *manager);
    SpawnHints(scene, *manager);
    SpawnEffects(scene, *manager);
    SpawnHud(scene, *manager, manager);
    manager->Adcaller = {managerObject.Child("Adcaller0").Active(false),
                         managerObject.Child("Adcaller1").Active(false)};
    // Both caller objects start inactive, and just the second carries a CustomAdCaller, added
    // after its object was switched off.
    manager->Adcaller[1]->AddComponent<CustomAdCaller>();
    manager->Music1 = managerObject.Clip("WashMusic");
    manager->BlurSound = managerObject.Clip("BlurSound");
    manager->paintSound = managerObject.Clip("paintSound");
    manager->soap = managerObject.Clip("soap");
    manager->wax = managerObject.Clip("wax");
    manager->buff = managerObject.Clip("buff");
    manager->waterGun = managerObject.Clip("waterGun");
    manager->brush = managerObject.Clip("brush");
}
