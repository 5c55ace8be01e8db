// The building level's scene. The material truck drives in from the left under the tower
// crane, whose mast stands right of the building site; the building rises storey by storey
// at x 19.5 (the camera looks at it from 21.85). Storey lists run down the right edge of the
// screen, the wall lists along the bottom, the joypad sits bottom middle.

#include "game/levels/building/level8_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/building/building_art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/levels/building/click_truck.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/contruction_scene_manager.h"
#include "game/levels/building/crane7.h"
#include "game/levels/building/detect_contruction_item.h"
#include "game/levels/building/drag_construction_scroll_view_item.h"
#include "game/levels/building/floor.h"
#include "game/levels/building/level8_parts.h"
#include "game/levels/building/scene_pieces.h"
#include "game/levels/building/scroll_hints.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_rig.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
namespace bld = art::building;
namespace palette = art::palette;
using worksite::SizeFor;

namespace {

// The building and the truck's stop follow from this x: 29.5 puts the building at 21 and the stop
// at 29.5 - 14.23 + 0.85 = 16.12, so the three move together. The scenery below has plain numbers
// of its own and stays where it is.
constexpr float kCraneX = 29.5f;
constexpr float kBuildingX = kCraneX - 8.5f;  // where the crane's hook reaches the building
constexpr float kGround = kSiteTrackY - 1.2f;
// The camera opens at 2 + 5 = 7, and the truck then has 14.12 units to drive to its stop at 16.12.
constexpr float kTruckStart = 2;
constexpr float kTruckStop = kCraneX - 14.23f + 0.85f;  // its slab under the hook at rest
constexpr float kTruckCamera = 5;                       // the whole truck in view as it comes
constexpr float kHold = 0.35f;
constexpr float kScrollSpeed = 80;

// Counts from 0: "Fence" and 3 give "Fence3". Scene objects can be found by name, so a changed
// prefix or first index changes what a lookup finds.
std::string Numbered(const std::string& name, int i) {
    return name + std::to_string(i);
}

// For objects spawned outside the "Building" object, whose children carry this offset already: {0,
// 1} becomes {21, kGround + 1}.
Vector2 OnBuilding(Vector2 at) {
    return {kBuildingX + at.x, kGround + at.y};
}

// ---- the scenery

void Scenery(Scene& scene) {
    auto site = scene.Spawn("Site");
    // Fences stand 4 units apart except for the gap from 14.5 to 24.5, which keeps the building at
    // 21 clear. The loop's count is written by hand, so it changes with the list; the same goes
    // for the cones, trees and clouds.
    const float fences[] = {6.5f, 10.5f, 14.5f, 24.5f, 28.5f, 32.5f, 36.5f};
    for (int i = 0; i < 7; ++i)
        site.Child(Numbered("Fence", i))
            .At(fences[i], kGround + 0.05f)
            .Sprite("Level8Fence", SortingLayer::Scenery);
    site.Child("SiteHut").At(1.5f, kGround).Sprite("Level8SiteHut", SortingLayer::Scenery, 2);
    site.Child("Sign").At(9.2f, kGround).Sprite("Level8Sign", SortingLayer::Trees, 1);
    site.Child("SandPile").At(24.8f, kGround).Sprite("Level8SandPile", SortingLayer::Trees, 2);
    // Order 7 draws the cones over the building's pieces, which use orders up to 6 in the same
    // layer.
    const float cones[] = {-3.5f, 11.2f, 24.0f, 34.5f};
    for (int i = 0; i < 4; ++i)
        site.Child(Numbered("Cone", i))
            .At(cones[i], kGround - 0.35f)
            .Sprite("Level8Cone", SortingLayer::Props, 7);
    // Each pair is an x and a scale; the trees share one y.
    const float trees[][2] = {{-6.5f, 1.0f}, {-1.5f, 0.85f}, {38.5f, 1.1f}, {43.0f, 0.9f}};
    for (int i = 0; i < 4; ++i)
        site.Child(Numbered("Tree", i))
            .At(trees[i][0], -0.7f)
            .Scale(trees[i][1])
            .Sprite(art::Tree(), SortingLayer::Trees);
    // Clouds high up, for the storeys the camera climbs to.
    const float clouds[][2] = {{14.5f, 8.6f}, {23.5f, 10.2f}, {30.0f, 8.0f}};
    // Here the second number is a height, not a scale as for the trees.
    for (int i = 0; i < 3; ++i)
        site.Child(Numbered("HighCloud", i))
            .At(clouds[i][0], clouds[i][1])
            .Sprite(art::Cloud(), SortingLayer::FarScenery, 2);
}

// ---- the machines

struct Machines {
    Ref<Transform> crane, truck;
    // Sits on the hook, not on the crane's root, so a GetComponent through it reaches the hook's
    // trigger.
    Ref<Crane7> crane7;
    Ref<ClickTruck> load;
    Ref<BoxCollider2D> tapArea;
};

// Builds the crane, then the truck, and joins them last, because the crane's script needs the
// truck's ClickTruck, which does not exist while the crane is being put together.
Machines SpawnMachines(Scene& scene) {
    Machines m;
    auto crane = SpawnMachine(scene.Spawn("Crane").At(kCraneX, kSiteTrackY), "TowerCrane");
    crane.root.Add<FourWheeler>();  // it stands: nothing on it rocks
    // The end point equals the spawn x, which leaves the crane no distance to drive. The offset
    // cancels the crane's own x: 29.5 + (kBuildingCameraX - 29.5) is kBuildingCameraX wherever the
    // crane stands.
    crane.root.With<Vehicle>([](Vehicle& v) {
        v.EndPoint = kCraneX;
        v.offsetCamera = ContructionSceneManager::kBuildingCameraX - kCraneX;
    });
    m.crane = crane.root;
    auto hook = crane.Part("Hook");
    hook.Add<HangPlumb>();
    // The hook's trigger: narrow, from the grip down to the slab it carries.
    hook.Box({0.3f, 1.1f}, {0, -4.15f - 0.55f}).Trigger();
    m.crane7 = hook.Add<Crane7>();
    m.crane7->Gaurd1 = crane.Part("Gaurd1");
    m.crane7->Gaurd2 = crane.Part("Gaurd2");
    // Both loads start hidden. Top gets the same sideways stretch as the truck's slab and the
    // building's slabs, so the slab keeps its width as it goes from one to the next.
    m.crane7->Top = crane.Part("Top").Scale(bld::kSlabScaleX, 1).Active(false);
    m.crane7->TopHut = crane.Part("TopHut").Active(false);
    crane.root.With<CraneHome>([&](CraneHome& home) { home.crane = m.crane7; });

    auto truck =
        SpawnMachine(scene.Spawn("TruckLoader").At(kTruckStart, kSiteTrackY), "MaterialTruck");
    auto wheels = truck.root.Add<FourWheeler>();
    // Parts are picked by the start of their name, so renaming them in the rig drops them from
    // these lists.
    wheels->Wheels = truck.PartsStartingWith("Wheels");
    wheels->MovingParts = truck.PartsStartingWith("MovingParts");
    truck.root.With<Vehicle>([](Vehicle& v) {
        v.EndPoint = kTruckStop;
        v.offsetCamera = kTruckCamera;
    });
    // Reaches from -2.7 to 2.8 across and from -1.2 to 2.2 up, around the truck's root. Box takes
    // a size and a middle, here 5.5 by 3.4 at (0.05, 0.5).
    Rect tap{-2.7f, -1.2f, 5.5f, 3.4f};
    m.tapArea = truck.root.Box({tap.width, tap.height}, tap.center()).Get<BoxCollider2D>();
    m.load = truck.root.Add<ClickTruck>();
    m.load->Item = truck.PartsStartingWith("Item");
    m.load->truck = truck.root;
    auto slab = truck.Part("TopPiece").Scale(bld::kSlabScaleX, 1).Tag("top");
    // Narrow like the hook's trigger, so the two meet only when the slab is nearly under the hook;
    // a wider box would let them touch while the truck is still short of its stop.
    slab.Box({0.2f, 0.5f}).Trigger();
    slab.Add<SlabOnTheTruck>();
    m.truck = truck.root;
    m.crane7->truck = m.load;
    return m;
}

// ---- the building

struct Building {
    // The index is the storey in each of these lists.
    std::vector<Ref<GameObject>> floors, tops, frontWalls, backWalls;
    Ref<GameObject> base, mark;
    // Per storey: the pieces of each list button, in list order, and of each wall button.
    std::vector<std::vector<std::vector<Ref<GameObject>>>> buttons;
};

// Makes one hidden piece with a collider of the given size. `at` counts from the building's foot,
// since the groups it is put in have no offset of their own.
ObjectBuilder Piece(ObjectBuilder group, const std::string& name, Vector2 at,
                    const std::string& sprite, Vector2 size, int order) {
    return group.Child(name)
        .At(at.x, at.y)
        .Sprite(sprite, SortingLayer::Props, order)
        .Box(size)
        .Active(false);
}

// Spawns the whole building at once, hidden except for the foundation mark. Storeys are hidden
// twice over: switching on a "Floors" object brings up only its Plan, and each piece then has to
// be switched on by itself.
Building SpawnBuilding(Scene& scene) {
    Building b;
    auto site = scene.Spawn("Building").At(kBuildingX, kGround);
    // The collider is 0.6 high and raised by 0.12, so it reaches from 0.18 below the foundation's
    // middle to 0.42 above it.
    b.mark = site.Child("Foundation")
                 .At(0, bld::kFoundationMiddle)
                 .Sprite("Level8FoundationMark", SortingLayer::Props)
                 .Tag("Stone")
                 .Box({bld::kFoundationSize.x, 0.6f}, {0, 0.12f});
    b.base = site.Child("Base")
                 .At(0, bld::kFoundationMiddle)
                 .Sprite("Level8Foundation", SortingLayer::Props, 5)
                 .Active(false);
    for (int k = 0; k < bld::kStoreys; ++k) {
        auto floor = site.Child(Numbered("Floors", k));
        floor.Child("Plan").At(0, bld::StoreyMiddle(k)).Sprite("Level8Plan", SortingLayer::Props);
        const float middle = bld::StoreyMiddle(k);
        auto back = floor.Child(Numbered("BackWalls", k));
        std::vector<Ref<GameObject>> walls, front, pillars, extra;
        // The last argument of Piece is the drawing order: back walls 1, pillars 2, front walls 3,
        // awning or balcony 4, so later kinds cover earlier ones.
        for (int i = 0; i < 3; ++i)
            walls.push_back(Piece(back, Numbered("Items", i), {bld::kColumnX[i], middle},
                                  std::string(bld::kWallSprite[k]), bld::kPanelSize, 1));
        auto columns = floor.Child("Pillars");
        // The two pillars mirror each other: index 0 stands at -kPillarX, index 1 at +kPillarX.
        for (int i = 0; i < 2; ++i)
            pillars.push_back(Piece(columns, Numbered("Items", i),
                                    {i == 0 ? -bld::kPillarX : bld::kPillarX, middle},
                                    "Level8Pillar", bld::kPillarSize, 2));
        auto face = floor.Child(Numbered("FrontWalls", k));
        for (int i = 0; i < 3; ++i)
            front.push_back(Piece(face, Numbered("Items", i), bld::FrontAt(k, i),
                                  std::string(bld::kFrontSprite[k][i]), bld::FrontSize(k, i), 3));
        auto extras = floor.Child(k == 0 ? "Awning" : "Balcony");
        // A single piece, still kept in a list so that the four buttons of a storey have the same
        // shape of data.
        extra.push_back(Piece(extras, "Items0", bld::ExtraAt(k), std::string(bld::kExtraSprite[k]),
                              k == 0 ? bld::kAwningSize : bld::kBalconySize, 4));
        floor.Active(false);
        b.floors.push_back(floor);
        b.backWalls.push_back(back);
        b.frontWalls.push_back(face);
        // This order is shared with `entries` in StoreyLists, which reads buttons[k][i] with its
        // own i: 0 back walls, 1 pillars, 2 front walls, 3 awning or balcony. Reorder one and a
        // button gets another button's pieces.
        b.buttons.push_back({walls, pillars, front, extra});

        // The slab hangs on the site and not on its storey, so either can be shown without the
        // other. Its tint leaves it see-through at 45 percent.
        auto top = site.Child(Numbered("FloorTops", k))
                       .At(0, bld::SlabMiddle(k))
                       .Scale(bld::kSlabScaleX, 1)
                       .Sprite("MaterialTruckSlab", SortingLayer::Props, 5)
                       .Tint(Color(1, 1, 1, 0.45f))
                       .Tag("lanter")
                       .Box({2.6f, bld::kSlabHeight});
        // Only the top storey's slab carries a roof. The roof's scale undoes the stretch it
        // inherits from the slab (kSlabScaleX times its inverse is 1), and half of each height
        // added together rests its lower edge on the slab's upper one.
        if (k == bld::kStoreys - 1)
            top.Child("Roof")
                .At(0, bld::kSlabHeight / 2 + bld::kRoofHeight / 2)
                .Scale(1 / bld::kSlabScaleX, 1)
                .Sprite("Level8Roof", SortingLayer::Props, 6)
                .Active(false);
        top.Active(false);
        b.tops.push_back(top);
    }
    return b;
}

// ---- the screen

struct Ui {
    // The canvas is needed from the start; the other fields stay empty until SpawnScreen and
    // StoreyLists fill them.
    explicit Ui(ObjectBuilder c) : canvas(c) {}
    ObjectBuilder canvas;
    Ref<GameObject> left, right, joypad, joyHint, panel, subPanel, autoComplete, subHint;
    Ref<ScrollRect> list, subList;
    Ref<Transform> dragHint;
    // One storey list per storey but two wall lists: storey k has its back walls at 2k and its
    // front walls at 2k + 1, so storey 1 uses 2 and 3.
    std::vector<Ref<GameObject>> storeyLists, wallLists;
};

// `at` is measured from the pad's middle. `down` runs on the press and `up` on the release, so
// each pair must start and stop the same axis.
void JoypadButton(ObjectBuilder pad, const char* name, const Sprite& sprite, Vector2 at,
                  std::function<void()> down, std::function<void()> up) {
    pad.Child(name)
        .Anchor({0.5f, 0.5f}, at, SizeFor(sprite, 120))
        .Image(sprite)
        .Press(std::move(down), std::move(up));
}

// The arrows say where the hook goes: right and down fold it over to the building.
Ref<GameObject> Joypad(ObjectBuilder canvas, Ref<Crane7> crane) {
    auto pad = canvas.Child("Joypad").Anchor({0.5f, 0}, {230, 175}, {360, 340});
    // The handlers keep this plain pointer, so the crane must live as long as the pad can be
    // pressed.
    Crane7* c = crane.get();
    // Object names and calls run opposite to the place on the pad: MoveDown is the upper button
    // and MoveUp the lower one. Go by the picture when changing a binding, and keep the name,
    // which scripts press by.
    JoypadButton(
        pad, "MoveDown", art::ButtonUp(), {0, 110}, [c] { c->MoveDown(); },
        [c] { c->StopUPDown(); });
    JoypadButton(
        pad, "MoveUp", art::ButtonDown(), {0, -110}, [c] { c->MoveUp(); },
        [c] { c->StopUPDown(); });
    // Crossed in the same way: the left button calls MoveRight. Sideways movement has its own
    // stop, so letting go here leaves the vertical movement alone.
    JoypadButton(
        pad, "MoveRight", art::ArrowLeft(), {-115, 0}, [c] { c->MoveRight(); },
        [c] { c->StopleftRight(); });
    JoypadButton(
        pad, "MoveLeft", art::ArrowRight(), {115, 0}, [c] { c->MoveLeft(); },
        [c] { c->StopleftRight(); });
    pad.Active(false);
    return pad;
}

// Hung from the top of the list, so `at` has a negative y. The click handler is empty on purpose:
// the control must be a button for PackList to give it a place and for the greyed colour to apply.
ObjectBuilder ListButton(ObjectBuilder content, const std::string& name, const std::string& icon,
                         Vector2 at, Vector2 size) {
    auto button = content.Child(name).Anchor({0.5f, 1}, at, size).Image(icon).Button([] {});
    button.Get<Button>()->colors.disabledColor = Color(0.7f, 0.7f, 0.7f, 0.55f);
    return button;
}

// The storey lists, down the right edge: one list per storey in one scroll view.
void StoreyLists(Ui& s, Building& b, ObjectBuilder wallPanel) {
    auto panel = s.canvas.Child("Scrollview")
                     .Anchor({0, 0.5f}, {95, -45}, {150, 478})
                     .Panel(Color(1, 1, 1, 0.55f));
    auto view = panel.Child("ScrollRect").Stretch({8, 8}, {8, 8}).Panel(Color(1, 1, 1, 0));
    view.Add<RectMask2D>();
    s.list = view.Add<ScrollRect>();
    s.list->horizontal = false;
    // Looks for the ScrollRect on its own object, so the two must stay together on `view`.
    view.Add<VericalNormilized>();
    // Pinned by its top edge. Four buttons need 456 units (the last middle at -403, plus half of
    // 106), which fits the 460 here and the 462 left inside the panel.
    auto content = view.Child("Content").Anchor({0.5f, 1}, {0, 0}, {130, 460}).Pivot({0.5f, 1});
    s.list->content = content.Get<RectTransform>();
    // One icon per storey, so a higher kStoreys needs another entry.
    const char* extraIcon[] = {"Level8IconAwning", "Level8IconBalcony", "Level8IconBalcony"};
    for (int k = 0; k < bld::kStoreys; ++k) {
        auto storey = content.Child(Numbered("ScrollViewItems", k)).Stretch();
        // Same start and step as the button positions below, so nothing jumps on the first frame.
        // Once the first button is gone, the second moves from -173 up to -58.
        storey.With<worksite::PackList>([](worksite::PackList& pack) {
            pack.vertical = true;
            pack.first = -58;
            pack.step = 115;
        });
        struct Entry {
            const char* name;
            const char* icon;
            bool wall;
        };
        const Entry entries[] = {{"BackWall", "Level8IconBackWall", true},
                                 {"Pillars", "Level8IconPillars", false},
                                 {"FrontWall", "Level8IconFrontWall", true},
                                 {k == 0 ? "Awning" : "Balcony", extraIcon[k], false}};
        for (int i = 0; i < 4; ++i) {
            auto button = ListButton(storey, entries[i].name, entries[i].icon, {0, -58 - 115.f * i},
                                     {106, 106});
            auto item = button.Add<ConstructionScrollViewItem>();
            item->isActive = false;
            // Pillars and the awning or balcony hold their pieces themselves. A wall button
            // instead opens a second list with one button per panel, built below.
            if (!entries[i].wall) {
                item->Items = b.buttons[k][i];
                continue;
            }
            item->isSubItems = true;
            const bool back = i == 0;
            // Storey 0 gives "floor1back" and "floor1front"; later storeys add their number, as in
            // "floor1back2" for k = 1.
            std::string listName = std::string("floor1") + (back ? "back" : "front") +
                                   (k == 0 ? "" : std::to_string(k + 1));
            auto wallList = wallPanel.Child(listName).Stretch();
            wallList.With<worksite::PackList>([](worksite::PackList& pack) {
                pack.first = 85;
                pack.step = 150;
            });
            // The wall's scene pieces are kept here, on the list as a whole; its three buttons get
            // no Items of their own in this function.
            auto floor = wallList.Add<Floor>();
            floor->Items = b.buttons[k][i];
            for (int p = 0; p < 3; ++p) {
                // The button takes its proportions from the piece's own sprite, not from the icon
                // it is given: one sprite for all three back panels, one per panel for the front.
                Vector2 rect =
                    SizeFor(art::Get(back ? bld::kWallSprite[k] : bld::kFrontSprite[k][p]), 140);
                auto piece = wallList.Child(Numbered("Piece", p))
                                 .Anchor({0, 0.5f}, {85 + 150.f * p, 0}, rect)
                                 .Image("Level8IconBackWall")
                                 .Button([] {});
                piece.Add<ConstructionScrollViewItem>();
            }
            wallList.Active(false);
            item->SubScrollview = wallList;
            // Back is pushed before front for each storey, which gives the 2k and 2k + 1 order.
            s.wallLists.push_back(wallList);
        }
        storey.Active(false);
        s.storeyLists.push_back(storey);
    }
    panel.Active(false);
    s.panel = panel;
}

// Needs the crane's script and the drive controller to exist already, as the joypad and the arrows
// bind to them. The panels, the pad and the hints are left hidden.
Ui SpawnScreen(Scene& scene, Building& b, Ref<Crane7> crane, Ref<VehicleController> driving) {
    Ui s(worksite::SpawnControls(scene));
    s.left = worksite::DriveArrow(s.canvas, DriveDirection::Reverse, driving);
    s.right = worksite::DriveArrow(s.canvas, DriveDirection::Forward, driving);
    s.joypad = Joypad(s.canvas, crane);
    auto joyHint = worksite::UiHand(s.canvas, "JoyStickIndicator", {0.5f, 0}, {270, 20});
    // Swings the hand between 20 and 45 canvas units above the bottom edge.
    joyHint.Add<worksite::Nudge>()->by = {0, 25, 0};
    joyHint.Active(false);
    s.joyHint = joyHint;

    auto subPanel = s.canvas.Child("SubScrollView")
                        .Anchor({0.5f, 0}, {-60, 100}, {660, 176})
                        .Panel(Color(1, 1, 1, 0.55f));
    auto subView = subPanel.Child("SubScrollRect").Stretch({8, 8}, {8, 8}).Panel(Color(1, 1, 1, 0));
    subView.Add<RectMask2D>();
    s.subList = subView.Add<ScrollRect>();
    s.subList->vertical = false;
    subView.Add<HorizontalNormalizedRight>();
    // With its middle at 320 and a width of 640 it starts at the view's left edge; the wall
    // buttons take 85, 235 and 385 in it.
    auto subContent = subView.Child("Content").Anchor({0, 0.5f}, {320, 0}, {640, 160});
    s.subList->content = subContent.Get<RectTransform>();
    // Has to follow the wall panel's content, since the wall lists are made as its children.
    StoreyLists(s, b, subContent);
    // Sits just outside the panel: its near edge is at 410 - 70 = 340 and the panel ends at 330.
    // As a child it still disappears with the panel. Its click is bound once the manager exists.
    auto autoComplete = subPanel.Child("AutoCompleteButton")
                            .Anchor({0.5f, 0.5f}, {410, 0}, {140, 140})
                            .Image("Level8IconAutoComplete");
    s.autoComplete = autoComplete;
    auto subHint = worksite::UiHand(subPanel, "SubScrollviewDragIndicator", {0, 0.5f}, {110, 40});
    subHint.Add<worksite::Nudge>()->by = {0, 60, 0};
    subHint.Active(false);
    s.subHint = subHint;
    subPanel.Active(false);
    s.subPanel = subPanel;

    // The drag hint slides from the first list button to the building (its end is fixed
    // at (-600, -120) in this holder's units).
    auto holder = s.canvas.Child("DragHint").Anchor({0.5f, 0.5f}, {539, 160}, {10, 10});
    // From the canvas middle this is (539 - 1084, 160 - 30) = (-545, 130), level with the first
    // storey button; the fixed end comes to (-61, 40). Moving the holder shifts both ends.
    auto hand = worksite::UiHand(holder, "DragIndicator", {0.5f, 0.5f}, {-1084, -30});
    hand.Active(false);
    s.dragHint = hand;
    return s;
}

}  // namespace

void BuildLevel8Scene(Scene& scene) {
    worksite::OpenOnItsOwn(scene);
    auto cam = worksite::SpawnCamera(scene, kTruckStart + kTruckCamera);
    cam.Get<Camera>()->backgroundColor = palette::SkyTop;  // the camera climbs into the sky
    // Must come before the loop below, which finds the backdrop's parts by name and passes over a
    // name that is not there.
    SpawnSiteBackdrop(scene, cam.transform(), -12, 46);
    // The sky keeps its sun and clouds above while the camera climbs with the building.
    for (const char* sky : {"Sky", "Sun", "Cloud0", "Cloud1", "Cloud2"})
        if (auto part = scene.FindObject(sky))
            part->AddComponent<worksite::RiseWithCamera>()->cameraTransform = cam.transform();
    Scenery(scene);
    Machines m = SpawnMachines(scene);
    Building b = SpawnBuilding(scene);

    // Takes the truck, so the machines come first; the screen's drive arrows in turn need this
    // controller.
    auto driving = worksite::SpawnController(scene, cam, m.truck, kTruckStart);

    Ui s = SpawnScreen(scene, b, m.crane7, driving);
    // The pad and the crane's script refer to each other, so this half of the link waits until the
    // pad is built.
    m.crane7->Joypad = s.joypad;

    auto effects = scene.Spawn("Effects");
    auto sparkles = worksite::Sparkles(effects, "particle");
    auto wallDone =
        SpawnConfetti(effects.Child("WallComplete").At(kBuildingX, 3), "WallCompleteParticle");
    auto levelDone =
        SpawnConfetti(effects.Child("LevelCompleted").At(kBuildingX, kGround + bld::kTop),
                      "LevelCompletedParticle");

    // Spawned hidden and handed to the drag controller. It is a trigger, so it notices overlaps
    // without pushing anything.
    auto detector = scene.Spawn("Detector")
                        .Sprite("Level8IconBackWall", SortingLayer::Overlay)
                        .Box({1.3f, 1.3f})
                        .Trigger();
    detector.Add<DetectContructionItem>();
    detector.Active(false);
    auto drag = scene.Spawn("DragController").Add<DragConstructionScrollViewItem>();
    drag->holdingTime = kHold;
    drag->ScrollSpeed = kScrollSpeed;
    // The storey list and the wall list are separate scroll views, and the drag controller gets
    // both.
    drag->ScrollRect = s.list;
    drag->SubScrollRect = s.subList;
    drag->Detector = detector;
    drag->SubScrollviewDragIndicator = s.subHint;

    auto baseHint =
        worksite::SceneHand(scene.Spawn("Hints"), "BaseIndicator", OnBuilding({0, 1.0f}));
    baseHint.Add<worksite::Nudge>();
    baseHint.Active(false);
    // Placed for the truck at its stop, at 16.12 - 0.4 = 15.72; it does not follow the truck.
    auto truckHint = worksite::SceneHand(scene.Spawn("TruckHints"), "TruckTapIndicator",
                                         {kTruckStop - 0.4f, 1.8f});
    truckHint.Active(false);

    // Comes last because it only collects references to what was built above; anything it is given
    // has to exist by now.
    auto manager = scene.Spawn("ContructionSceneManager").Add<ContructionSceneManager>();
    manager->Crane = m.crane;
    manager->TruckLoader = m.truck;
    manager->Base = b.base;
    // The collider that takes the tap, whereas TruckLoader is the truck's transform.
    manager->truck = m.tapArea;
    manager->Scrollview = s.panel;
    manager->Left = s.left;
    manager->Right = s.right;
    manager->SubScrollView = s.subPanel;
    // Two entries per storey here, one per storey in ScrollViewItems, Floors and FloorTops.
    manager->SubScrollItems = s.wallLists;
    manager->ScrollViewItems = s.storeyLists;
    manager->Floors = b.floors;
    manager->FloorTops = b.tops;
    manager->Joypad = s.joypad;
    manager->Camera = cam.transform();
    manager->TruckTapIndicator = truckHint;
    manager->BaseIndicator = baseHint;
    manager->JoyStickIndicator = s.joyHint;
    // The hook's trigger, since Crane7 sits on the hook.
    manager->Cranecollider = m.crane7->GetComponent<BoxCollider2D>();
    manager->DragIndicator = s.dragHint;
    manager->AutoCompleteButton = s.autoComplete;
    manager->Level1 = cam.Clip("WorkMusic");
    manager->LevelCompletedParticle = levelDone;
    manager->WallCompleteParticle = wallDone;
    manager->particle = sparkles;
    manager->FrontWalls = b.frontWalls;
    manager->BackWalls = b.backWalls;
    // The button is added only now because its click calls the manager. It starts hidden on its
    // own account, so opening the wall panel does not bring it up.
    ObjectBuilder(s.autoComplete).Button(manager, &ContructionSceneManager::AutoCompleteWall);
    ObjectBuilder(s.autoComplete).Active(false);
}
