// The house level's scene. The mobile crane "crane5" comes in from the left past the empty
// plot (x 4.6) to the house truck parked on the right (x 15.8); the building steps run along
// the bottom of the screen, one button per step with the truck's load on it.

#include "game/levels/house/house_construction_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/house/house_art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "engine/ui_event_trigger.h"
#include "game/levels/building/level8_parts.h"
#include "game/levels/building/scene_pieces.h"
#include "game/levels/house/build_house_scene_manager.h"
#include "game/levels/house/detect_house_items_truck.h"
#include "game/levels/house/house_layout.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_rig.h"
#include "game/machines/vehicle.h"
#include "game/machines/vehicle_controller.h"

using namespace engine;
namespace hs = art::house;
using worksite::SizeFor;

namespace {

constexpr float kHouseX = 4.8f;
constexpr float kTruckX = 17.3f;
// The plot, the house and the scenery stand here, 1.2 below the line the vehicles are placed on.
constexpr float kGround = kSiteTrackY - 1.2f;
constexpr float kCraneStart = -4;
constexpr float kDetectorX = 14.3f;              // just behind the truck
// Comes to 11.7. The crane's box is 5.6 wide and centred on its root, so it reaches 2.8 ahead,
// while the detector's box, 0.4 wide, begins at 14.1. They meet with the crane at 11.3, short of
// this limit. Keep that order when changing either box, or the truck never becomes tappable.
constexpr float kCraneStop = kDetectorX - 2.6f;  // in case it ever drove past the trigger
constexpr float kCameraOffset = -1.1f;           // the house and the truck both in view
constexpr float kCameraY = 0.6f;                 // room for the roof under the sky

std::string Numbered(const std::string& name, int i) {
    return name + std::to_string(i);
}

void Scenery(Scene& scene) {
    auto site = scene.Spawn("Site");
    // Shares its position and scale with the House object, so the plot stays under the pieces;
    // change both together.
    site.Child("HousePlot")
        .At(kHouseX, kGround)
        .Scale(hs::kHouseScale)
        .Sprite("HousePlot", SortingLayer::Scenery, -1);
    // Two fences on either side leave the stretch from the plot to the truck open.
    const float fences[] = {-6.5f, -2.5f, 20.5f, 24.5f};
    for (int i = 0; i < 4; ++i)
        site.Child(Numbered("Fence", i))
            .At(fences[i], kGround + 0.05f)
            .Sprite("HouseSiteFence", SortingLayer::Scenery);
    site.Child("Mailbox")
        .At(kHouseX - 4.3f, kGround)
        .Sprite("HouseSiteMailbox", SortingLayer::Trees, 1);
    // Each row is a tree's x and its scale.
    const float trees[][2] = {{-9.0f, 1.0f}, {-1.0f, 0.9f}, {19.0f, 1.1f}, {27.0f, 0.95f}};
    for (int i = 0; i < 4; ++i)
        site.Child(Numbered("Tree", i))
            .At(trees[i][0], -0.7f)
            .Scale(trees[i][1])
            .Sprite(art::Tree(), SortingLayer::Trees);
    site.Child("Pallet")
        .At(kTruckX + 4.0f, kGround)
        .Sprite("Level8SandPile", SortingLayer::Trees, 2);
}

struct Crane {
    Ref<FourWheeler> wheels;
    Ref<Transform> root;
};

Crane SpawnCrane(Scene& scene) {
    auto crane = worksite::SpawnDriven(scene, "crane5", "MobileCrane", kCraneStart, kCraneStop,
                                       kCameraOffset);
    crane.Part("Hook").Add<HangPlumb>();
    // The detector compares the name of the object that owns the collider, so the box goes on the
    // root and not on a part.
    crane.root().Box({5.6f, 2.6f}, {0, 0.1f});
    return {crane.wheeler, crane.root()};
}

// The house truck and its tap area; returns the truck's load and the flying pieces' start.
struct Truck {
    std::vector<Ref<GameObject>> load;
    Ref<Collider2D> tap;
    Ref<ClickHouseItemTruck> click;
    // Has to be converted to the house's local units before it can serve as StartPos.
    Vector2 startPos;  // world
};

Truck SpawnTruck(Scene& scene) {
    Truck t;
    auto truck = SpawnMachine(scene.Spawn("HouseTruck").At(kTruckX, kSiteTrackY), "HouseTruck");
    auto wheels = truck.root.Add<FourWheeler>();
    wheels->Wheels = truck.PartsStartingWith("Wheels");
    wheels->MovingParts = truck.PartsStartingWith("MovingParts");
    for (const auto& item : truck.PartsStartingWith("TruckItems"))
        t.load.push_back(item->gameObject());
    Vector2 start = truck.Anchor("StartPos");
    // Adding the anchor to the spawn point gives a world position only because the truck is
    // neither scaled nor turned here.
    t.startPos = {kTruckX + start.x, kSiteTrackY + start.y};
    Vector2 tapAt = truck.Anchor("TapArea");
    auto tap = truck.root.Child("truckClick").At(tapAt.x, tapAt.y).Box({5.6f, 3.4f});
    t.tap = tap.Get<BoxCollider2D>();
    // Stays off until the detector enables it, so the step list cannot be opened before the crane
    // arrives.
    t.tap->SetEnabled(false);
    t.click = tap.Add<ClickHouseItemTruck>();
    return t;
}

// The steps' buttons along the bottom, each with the truck's piece for it.
void StepButtons(ObjectBuilder panel, const Ref<BuildHouseSceneManager>& manager) {
    using Step = void (BuildHouseSceneManager::*)(Ref<GameObject>);
    struct Entry {
        Step step;
        const char* icon;
    };
    // The row order is the building order: row i makes button i, and the same i picks its sound.
    // Adding or moving a step means changing the loop's count, Scene8Sfx and the playbook's kSteps
    // to match.
    const Entry steps[] = {
        {&BuildHouseSceneManager::SetBase, "HouseTruckBase"},
        {&BuildHouseSceneManager::SetBricks, "HouseTruckBricks"},
        {&BuildHouseSceneManager::setFrontStructure, "HouseTruckFrontFrame"},
        {&BuildHouseSceneManager::setBackStructure, "HouseTruckBackFrame"},
        {&BuildHouseSceneManager::setBackFull, "HouseTruckWall"},
        {&BuildHouseSceneManager::setTop, "HouseTruckTop"},
        {&BuildHouseSceneManager::SetFrontwood, "HouseTruckWoodPanels"},
        {&BuildHouseSceneManager::SetHut, "HouseTruckHut"},
        {&BuildHouseSceneManager::SetHutwoods, "HouseTruckHutWoods"},
        {&BuildHouseSceneManager::SetWindows, "HouseTruckWindows"},
    };
    // The handlers below keep this plain pointer, so the manager has to outlive the buttons.
    BuildHouseSceneManager* m = manager.get();
    for (int i = 0; i < 10; ++i) {
        // Centres run from 62 to 1070 in steps of 112, which leaves 8 between buttons 104 wide.
        // The last one ends at 1122, inside the panel's 1140.
        auto slot = panel.Child(Numbered("Buttons", i))
                        .Anchor({0, 0.5f}, {62 + 112.f * i, 0}, {104, 104})
                        .Image("HouseStepButton");
        // The picture takes no raycasts, so a press in the middle still lands on the slot that
        // holds the button and the trigger.
        slot.Child("Picture")
            .Anchor({0.5f, 0.5f}, {0, 0}, SizeFor(art::Get(steps[i].icon), 70))
            .Image(steps[i].icon)
            .NoRaycast();
        Ref<GameObject> self = slot;
        // Copied out of the table, because the handler runs long after this function and its local
        // array are gone.
        const Step step = steps[i].step;
        slot.Button([m, step, self] { (m->*step)(self); });
        slot.Get<Button>()->colors.disabledColor = Color(0.75f, 0.75f, 0.75f, 0.5f);
        // The sound hangs on pointer down, apart from the button's own handler, so it starts as
        // the finger lands.
        auto trigger = slot.Add<EventTrigger>();
        trigger->AddListener(
            EventTriggerType::PointerDown, [m, i](PointerEventData&) { m->PlaySound(i); }, m);
        slot.Add<worksite::PulseWhenOpen>();
        manager->Buttons.push_back(slot.Get<Button>());
    }
}

}  // namespace

// Builds in order of need: the crane before the controller that drives it, the controller before
// the arrows that take it, and the truck before the manager that receives its load and start
// point. The step panel and the hint come before the truck and the detector are wired to them.
void BuildHouseConstructionScene(Scene& scene) {
    worksite::OpenOnItsOwn(scene);
    auto cam = worksite::SpawnCamera(scene, kCraneStart + kCameraOffset);
    // Sets the height and depth that SpawnCamera was not given; x is again -5.1, the crane's start
    // plus the offset.
    cam.At(kCraneStart + kCameraOffset, kCameraY, -10);
    SpawnSiteBackdrop(scene, cam.transform(), -16, 40);
    Scenery(scene);
    Crane crane = SpawnCrane(scene);
    Truck truck = SpawnTruck(scene);

    auto driving = worksite::SpawnController(scene, cam, crane.root, kCraneStart);

    auto manager = scene.Spawn("BuildHouseSceneManager").Add<BuildHouseSceneManager>();
    // The pieces are children of this object, so scaling it moves and sizes the whole house at
    // once.
    auto house = scene.Spawn("House").At(kHouseX, kGround).Scale(hs::kHouseScale);
    manager->House = house;
    // The last argument hides the pieces, so the plot starts empty and each group waits for its
    // step.
    manager->Base = houselayout::Group(house, "Base", hs::kBase, true);
    manager->Bricks = houselayout::Group(house, "Bricks", hs::kBricks, true);
    manager->FrontStructure =
        houselayout::Group(house, "FrontStructure", hs::kFrontStructure, true);
    manager->BackStructure = houselayout::Group(house, "BackStructure", hs::kBackStructure, true);
    manager->BackFull = houselayout::Group(house, "BackFull", hs::kBackFull, true);
    manager->Tops = houselayout::Group(house, "Tops", hs::kTops, true);
    manager->FrontWoodPanels =
        houselayout::Group(house, "FrontWoodPanels", hs::kFrontWoodPanels, true);
    manager->Hut = houselayout::Group(house, "Hut", hs::kHut, true);
    manager->HutWoods = houselayout::Group(house, "HutWoods", hs::kHutWoods, true);
    manager->HutTop = houselayout::Group(house, "HutTop", hs::kHutTop, true);
    manager->Windows = houselayout::Group(house, "Windows", hs::kWindows, true);
    manager->Decoration = houselayout::Group(house, "Decoration", hs::kDecoration, true);
    // Pieces fly from the truck: the start is kept in the house's own units.
    Vector2 start = (truck.startPos - Vector2{kHouseX, kGround}) / hs::kHouseScale;
    // Being a child of House, this point shares the pieces' local space. The conversion takes off
    // the house's position and divides by its scale: at a scale of 0.5, a start 12 to the right of
    // the house would become a local x of 24.
    manager->StartPos = house.Child("StartPos").At(start.x, start.y);
    manager->Crane5 = crane.wheels;
    manager->TruckItems = truck.load;

    auto canvas = worksite::SpawnControls(scene);
    auto left = worksite::DriveArrow(canvas, DriveDirection::Reverse, driving);
    auto right = worksite::DriveArrow(canvas, DriveDirection::Forward, driving);
    // The manager and the detector hold the same two arrows; the detector hides them when the
    // crane arrives.
    manager->LeftButton = left;
    manager->RightButton = right;
    auto panel = canvas.Child("Scrollview")
                     .Anchor({0.5f, 0}, {0, 82}, {1140, 128})
                     .Panel(Color(1, 1, 1, 0.55f));
    StepButtons(panel, manager);
    // Closed only after the buttons are in it; the press on the truck opens it.
    panel.Active(false);
    manager->Scrollview = panel;

    auto hints = scene.Spawn("Hints");
    auto tapHint = worksite::SceneHand(hints, "TapIndicator", {kTruckX - 0.5f, 0.6f});
    tapHint.Add<worksite::Nudge>();
    tapHint.Active(false);
    // The detector shows this hint and the truck's click handler hides it, so both must be given
    // the same object.
    truck.click->TapIndicator = tapHint;
    truck.click->ScrollView = panel;

    // A trigger reports the crane without blocking it.
    auto detector = scene.Spawn("DetectHouseItemsTruck")
                        .At(kDetectorX, kSiteTrackY)
                        .Box({0.4f, 2.4f})
                        .Trigger();
    auto detect = detector.Add<DetectHouseItemsTruck>();
    detect->TapIndicator = tapHint;
    detect->LeftButton = left;
    detect->RightButton = right;
    detect->truckClick = truck.tap;

    auto effects = scene.Spawn("Effects");
    manager->particle =
        worksite::Sparkles(effects.Child("AtTheHouse").At(kHouseX, kGround + 3), "particle");
    // The apex is in house units, so it is multiplied by the house's scale to put the confetti at
    // the roof's top.
    manager->LevelCompletedParticle = SpawnConfetti(
        effects.Child("OverTheHouse").At(kHouseX, kGround + hs::kApex * hs::kHouseScale),
        "LevelCompletedParticle");
    manager->Level1 = cam.Clip("WorkMusic");
    manager->bricksSound = cam.Clip("StoneDropSound");
    manager->CementSound = cam.Clip("ItemDrop");
    manager->ScaleSound = cam.Clip("UnlockItem");
    manager->WoodSound = cam.Clip("ItemPick");
    // One clip per step button, in the same order: button 6, the wood panels, plays index 6,
    // "ItemPick".
    for (const char* clip : {"StoneDropSound", "ItemDrop", "UnlockItem", "UnlockItem", "ItemDrop",
                             "StoneDropSound", "ItemPick", "UnlockItem", "ItemPick", "starSound"})
        manager->Scene8Sfx.push_back(cam.Clip(clip));
}
