// The decoration level's two scenes: the finished building ("Level10", at x 19.8) or house
// ("HouseDescoration", at x 24.37) waits for its decorations. The categories run along the
// top of the screen between the in-level bar's buttons, the open category's pieces along the
// bottom.

#include "game/levels/decoration/decoration_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/building/building_art.h"
#include "art/levels/house/house_art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/levels/building/building_layout.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/detect_contruction_item.h"
#include "game/levels/building/drag_construction_scroll_view_item.h"
#include "game/levels/building/scene_pieces.h"
#include "game/levels/decoration/decoration_pieces.h"
#include "game/levels/decoration/decoration_scene_manager.h"
#include "game/levels/house/house_layout.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/pan_camera.h"

using namespace engine;
using worksite::SizeFor;

namespace {

// The building or house, its outlines and the confetti are all placed from this height, so they
// move together.
constexpr float kGround = kSiteTrackY - 1.2f;
constexpr float kBuildingScale = 0.85f;  // the whole building fits the final view
// The playbook has its own 0.35 for holding a piece, so a change here needs the same change there.
constexpr float kHold = 0.35f;
constexpr float kScrollSpeed = 80;
constexpr float kPieceButton = 120;
constexpr float kCategoryButton = 104;

struct Place {
    float x;      // the building's or house's middle
    float scale;  // world units per building or house unit
};

std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// The offsets count from x. All four trees stand at least 10 units out, beyond the building's
// hedge at 8.9 * 0.85 = 7.57.
void Scenery(Scene& scene, float x) {
    auto site = scene.Spawn("Site");
    const float trees[][2] = {{-11.5f, 1.1f}, {-10.0f, 0.9f}, {10.5f, 1.0f}, {12.0f, 0.85f}};
    for (int i = 0; i < 4; ++i)
        site.Child(Numbered("Tree", i))
            .At(x + trees[i][0], -0.7f)
            .Scale(trees[i][1])
            .Sprite(art::Tree(), SortingLayer::Trees);
}

// The outlines the pieces are dragged onto; they show when a piece is picked.
std::vector<std::vector<Ref<GameObject>>> Outlines(
    Scene& scene, const std::array<decoration::Category, 6>& categories, const Place& place) {
    // Position and scale sit on the group, so the spots below it can be used as the table has
    // them: the sunflower at -4.4 lands at 19.8 - 4.4 * 0.85 = 16.06.
    auto group = scene.Spawn("Decorations").At(place.x, kGround).Scale(place.scale);
    std::vector<std::vector<Ref<GameObject>>> out;
    for (const auto& category : categories) {
        std::vector<Ref<GameObject>> pieces;
        for (const decoration::PieceSpot& spot : category.pieces) {
            const Sprite& sprite = group.SpriteNamed(spot.sprite);
            Rect b = sprite.bounds();
            // Fences and the hedge get order 7, the rest 8, so a bicycle or lamp that overlaps a
            // fence is drawn in front of it.
            const bool behind =
                spot.name.find("Fence") != std::string_view::npos || spot.name == "Hedge";
            // The box takes the sprite's bounds and their centre, so it covers the picture even
            // when the pivot is not in the middle. Only the inner Items0 is switched off here, not
            // its named parent.
            auto piece = group.Child(std::string(spot.name))
                             .Child("Items0")
                             .At(spot.at.x, spot.at.y)
                             .Sprite(sprite, SortingLayer::Props, behind ? 7 : 8)
                             .Box({b.width, b.height}, b.center())
                             .Active(false);
            pieces.push_back(piece);
        }
        // The rows keep the table's order: the button loop relies on outlines[c][p] being the
        // outline of piece p of category c.
        out.push_back(pieces);
    }
    return out;
}

// The stage settles view, scale and piece table together. The outlines are made before the piece
// buttons, which refer to them, and the manager before the category buttons, whose taps call it.
void BuildDecorationScene(Scene& scene, int stage) {
    worksite::OpenOnItsOwn(scene);
    // The manager glides back to these same constants at the end, so the level opens and closes on
    // one view.
    const Vector3 view =
        stage == 0 ? DecorationSceneManager::kBuildingView : DecorationSceneManager::kHouseView;
    const Place place =
        stage == 0 ? Place{view.x, kBuildingScale} : Place{view.x, art::house::kHouseScale};
    auto cam = worksite::SpawnCamera(scene, view.x);
    cam.At(view.x, view.y, -10);
    // The backdrop reaches 20 units to either side; the widest pan in the tables is 3.5.
    SpawnSiteBackdrop(scene, cam.transform(), view.x - 20, view.x + 20);
    Scenery(scene, view.x);
    auto finished = scene.Spawn(stage == 0 ? "Building" : "House").At(place.x, kGround);
    if (stage == 0)
        buildinglayout::SpawnFinishedBuilding(finished.Scale(kBuildingScale));
    else
        houselayout::SpawnFinishedHouse(finished);

    const auto& categories = decoration::Categories(stage);
    auto outlines = Outlines(scene, categories, place);

    auto manager = scene.Spawn("DecorationSceneManager").Add<DecorationSceneManager>();
    manager->Camera = cam.transform();
    auto canvas = worksite::SpawnControls(scene);

    // The categories, along the top between the bar's buttons.
    auto row =
        canvas.Child("Scrollview")
            .Anchor({0.5f, 1}, {0, -72}, {6 * (kCategoryButton + 12) + 16, kCategoryButton + 20});
    row.Panel(Color(1, 1, 1, 0.5f));
    // These repeat the anchors given to the buttons below: the first centre at 8 + 116 * 0.5 = 66,
    // then 116 apart, the sixth at 646 in a row 712 wide. Change both places together.
    row.With<worksite::PackList>([](worksite::PackList& pack) {
        pack.first = 8 + (kCategoryButton + 12) * 0.5f;
        pack.step = kCategoryButton + 12;
    });
    // The open category's pieces, along the bottom.
    auto strip = canvas.Child("Subview")
                     .Anchor({0.5f, 0}, {0, 92}, {640, kPieceButton + 32})
                     .Panel(Color(1, 1, 1, 0.55f));
    strip.Add<RectMask2D>();
    auto scroll = strip.Add<ScrollRect>();
    scroll->vertical = false;
    // Centred at 330 and 660 wide, the content starts at the strip's left edge and is 20 wider
    // than the strip.
    auto content = strip.Child("Content").Anchor({0, 0.5f}, {330, 0}, {660, kPieceButton + 20});
    scroll->content = content.Get<RectTransform>();

    for (int c = 0; c < 6; ++c) {
        const decoration::Category& category = categories[c];
        auto button =
            row.Child(Numbered("ScrollviewItems", c))
                .Anchor({0, 0.5f}, {8 + (kCategoryButton + 12) * (static_cast<float>(c) + 0.5f), 0},
                        {kCategoryButton, kCategoryButton})
                .Image(category.icon);
        auto list = content.Child(Numbered("Items", c)).Stretch();
        list.With<worksite::PackList>([](worksite::PackList& pack) {
            pack.first = 80;
            pack.step = 150;
        });
        // The manager hides this button once the list has no active piece, which is how a category
        // counts as done.
        list.Add<DecorationSubView>()->ViewItem = button;
        for (size_t p = 0; p < category.pieces.size(); ++p) {
            const decoration::PieceSpot& spot = category.pieces[p];
            const Sprite& sprite = list.SpriteNamed(spot.sprite);
            Vector2 size = SizeFor(sprite, kPieceButton);
            // The limit, 120 * 1.25 = 150, equals the step between pieces, so a wide one does not
            // run into its neighbour. Both sides shrink alike: 240 by 120 becomes 150 by 75.
            if (size.x > kPieceButton * 1.25f) size = size * (kPieceButton * 1.25f / size.x);
            // Pieces must stay direct children of the list, because the manager finds the list as
            // the selected button's parent.
            auto piece = list.Child(std::string(spot.name))
                             .Anchor({0, 0.5f}, {80 + 150.f * static_cast<float>(p), 0}, size)
                             .Image(sprite)
                             .Button([] {});
            piece.Add<ConstructionScrollViewItem>()->Items = {outlines[c][p]};
            // Unlike spot.at, the look offset is in world units and is not scaled: the hedge's
            // -1.5 puts the camera at 19.8 - 1.5 = 18.3.
            piece.Add<PanCamera>()->Pan = {view.x + spot.lookX, spot.look};
        }
        list.Active(false);
        Ref<GameObject> item = list;
        DecorationSceneManager* m = manager.get();
        // The handler holds a plain pointer, so the manager has to live as long as the buttons;
        // both belong to this scene.
        button.Button([m, item] { m->ShowSubView(item); });
        // The pulse and the check for the level's end walk this list, so a button left out would
        // neither pulse nor hold up the end.
        manager->ScrollviewItems.push_back(button);
        manager->Items.push_back(list);
    }
    strip.Active(false);
    manager->Scrollview = row;
    manager->Subview = strip;

    // x is 66, the middle of the first category button.
    manager->TapIndicator = worksite::HintHand(row, "TapIndicator", {0, 0.5f},
                                               {8 + (kCategoryButton + 12) * 0.5f, -20}, false);
    // The drag hint slides from the first piece up to the building (its end is fixed at
    // (-308, -23) in this holder's units).
    auto holder = canvas.Child("DragHint").Anchor({0.5f, 0.5f}, {308, 83}, {10, 10});
    // From the canvas centre the hand starts at (308 - 548, 83 - 350) = (-240, -267), level with
    // the first piece's x of -320 + 80, and ends at (0, 60). Moving the holder shifts both ends.
    auto hand = worksite::UiHand(holder, "DragIndicator", {0.5f, 0.5f}, {-548, -350});
    hand.Active(false);
    manager->DragIndicator = hand;

    auto detector = scene.Spawn("Detector")
                        .Sprite("Level10Planter", SortingLayer::Overlay)
                        .Box({1.2f, 1.2f})
                        .Trigger();
    detector.Add<DetectContructionItem>();
    detector.Active(false);
    auto controller = scene.Spawn("DragController");
    auto drag = controller.Add<DragConstructionScrollViewItem>();
    drag->holdingTime = kHold;
    drag->ScrollSpeed = kScrollSpeed;
    drag->ScrollRect = scroll;
    drag->Detector = detector;
    // Off until the manager's OnLoadingComplete() shows it and sets isStartGame.
    controller.Active(false);
    manager->DragController = controller;

    auto effects = scene.Spawn("Effects");
    manager->particle = worksite::Sparkles(effects, "particle");
    // Both heights are in layout units, so each needs its own scale before it is added to the
    // ground height.
    const float top = stage == 0 ? art::building::kTop * kBuildingScale
                                 : art::house::kApex * art::house::kHouseScale;
    manager->LevelCompletedParticle = SpawnConfetti(
        effects.Child("OverTheTop").At(place.x, kGround + top), "LevelCompletedParticle");
    manager->DecorationScene = cam.Clip("WorkMusic");
}

}  // namespace

void BuildLevel10Scene(Scene& scene) {
    BuildDecorationScene(scene, 0);
}

// The playbook also uses stage 1 for the house, whenever it finds no "Building" in the scene.
void BuildHouseDescorationScene(Scene& scene) {
    BuildDecorationScene(scene, 1);
}
