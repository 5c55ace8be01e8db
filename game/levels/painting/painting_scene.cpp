// The painting level's two scenes: the finished building ("Level9") or house ("HousePaint")
// stands at x 25.7 covered in raw plaster; the paint truck drives in from the left with the
// big brush standing in its bucket.

#include "game/levels/painting/painting_scene.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/levels/building/building_art.h"
#include "art/levels/house/house_art.h"
#include "art/levels/painting/painting_art.h"
#include "art/palette.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/ui.h"
#include "game/levels/building/building_layout.h"
#include "game/levels/building/scene_pieces.h"
#include "game/levels/house/house_layout.h"
#include "game/levels/painting/drag_brush.h"
#include "game/levels/painting/paint_scene_manager.h"
#include "game/levels/site/celebration.h"
#include "game/levels/site/site_backdrop.h"
#include "game/levels/site/work_site.h"
#include "game/machines/four_wheeler.h"
#include "game/machines/machine_rig.h"
#include "game/prep/washing_items.h"

using namespace engine;
namespace bld = art::building;
namespace hs = art::house;
namespace pnt = art::painting;

namespace {

constexpr float kWallX = 25.7f;  // where the brush's hint points
constexpr float kGround = kSiteTrackY - 1.2f;
constexpr float kTruckFrom = 10;
// The brush stands in the truck's bucket, bristles down.
constexpr Vector2 kBrushInBucket{0.35f, 2.45f};

struct Look {
    float cameraX, cameraY, truckStop;
};

std::string Numbered(const char* name, int i) {
    return name + std::to_string(i);
}

void Scenery(Scene& scene, float right) {
    auto site = scene.Spawn("Site");
    site.Child("PaintCans")
        .At(right + 1.6f, kGround)
        .Sprite("Level9PaintCans", SortingLayer::Trees, 2);
    site.Child("Ladder")
        .At(right + 0.5f, kGround)
        .Rotation(-8)
        .Sprite("Level9Ladder", SortingLayer::Scenery, 2);
    const float trees[][2] = {{8.0f, 1.0f}, {13.5f, 0.9f}, {33.5f, 1.1f}, {37.0f, 0.9f}};
    for (int i = 0; i < 4; ++i)
        site.Child(Numbered("Tree", i))
            .At(trees[i][0], -0.7f)
            .Scale(trees[i][1])
            .Sprite(art::Tree(), SortingLayer::Trees);
    const float fences[] = {30.5f, 34.5f};
    for (int i = 0; i < 2; ++i)
        site.Child(Numbered("Fence", i))
            .At(fences[i], kGround)
            .Sprite("HouseSiteFence", SortingLayer::Scenery);
}

// A tile takes paint where the brush is well on it: its box is a little smaller than its
// picture, so bristles held over one tile leave its neighbours as they are.
ObjectBuilder Tile(ObjectBuilder parent, int index, Vector2 at, const char* sprite, Vector2 size,
                   SortingLayer layer, int order, bool live) {
    auto tile = parent.Child(Numbered("Tiles", index))
                    .At(at.x, at.y)
                    .Sprite(sprite, layer, order)
                    .Tag("wall")
                    .Box(size * 0.8f);
    tile.Add<Item>();
    if (!live) tile.Get<BoxCollider2D>()->SetEnabled(false);
    return tile;
}

// The building's front, storey by storey, two rows of three tiles each.
std::vector<Ref<GameObject>> BuildingTiles(Scene& scene) {
    auto building = scene.Spawn("Building").At(kWallX, kGround);
    buildinglayout::SpawnFinishedBuilding(building);
    std::vector<Ref<GameObject>> tiles;
    for (int k = 0; k < bld::kStoreys; ++k)
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < 3; ++c) {
                Vector2 at{
                    bld::kColumnX[c],
                    bld::StoreyBottom(k) + pnt::kBuildingTile.y * (static_cast<float>(row) + 0.5f)};
                tiles.push_back(Tile(building, static_cast<int>(tiles.size()), at, "Level9Plaster",
                                     pnt::kBuildingTile, SortingLayer::Props, 8, true));
            }
    return tiles;
}

// The house's walls (four by three tiles) and its gable (four more, which the brush can
// paint only once eleven tiles are done).
std::vector<Ref<GameObject>> HouseTiles(Scene& scene) {
    auto house = scene.Spawn("House").At(kWallX, kGround);
    houselayout::SpawnFinishedHouse(house);
    std::vector<Ref<GameObject>> tiles;
    const Vector2 t = pnt::kHouseTile;
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c) {
            Vector2 at{hs::kWallLeft + t.x * (static_cast<float>(c) + 0.5f),
                       hs::kWallBottom + t.y * (static_cast<float>(row) + 0.5f)};
            tiles.push_back(Tile(house, static_cast<int>(tiles.size()), at, "Level9PlasterHouse", t,
                                 SortingLayer::Scenery, 9, true));
        }
    const Vector2 gable[] = {{-1.2f, 3.85f}, {0, 3.85f}, {1.2f, 3.85f}, {0, 4.75f}};
    for (Vector2 at : gable)
        tiles.push_back(Tile(house, static_cast<int>(tiles.size()), at, "Level9PlasterHouse", t,
                             SortingLayer::Scenery, 9, false));
    return tiles;
}

void BuildPaintScene(Scene& scene, bool house) {
    worksite::OpenOnItsOwn(scene);
    const Look look = house ? Look{23.5f, 0.8f, 18.0f} : Look{24.0f, 1.4f, 20.0f};
    auto cam = worksite::SpawnCamera(scene, look.cameraX);
    cam.At(look.cameraX, look.cameraY, -10);
    SpawnSiteBackdrop(scene, cam.transform(), 0, 45);
    Scenery(scene, kWallX + (house ? 3.9f : 2.6f));
    std::vector<Ref<GameObject>> tiles = house ? HouseTiles(scene) : BuildingTiles(scene);

    // Driven by the scene, not by a controller: its track end is where it stops.
    auto driven =
        worksite::SpawnDriven(scene, "Vehicle", "PaintTruck", kTruckFrom, look.truckStop, 0);
    MachineObjects& truck = driven.machine;

    // The brush: its bristles paint (the trigger), the whole of it can be picked up.
    auto brush = truck.root.Child("Brush")
                     .At(kBrushInBucket.x, kBrushInBucket.y)
                     .Rotation(90)
                     .Scale(DragBrush::kRestScale)
                     .Sprite("PaintBrush", SortingLayer::VehicleBody, 12);
    brush.Child("Paint").Sprite("PaintBrushPaint", SortingLayer::VehicleBody, 13);
    brush.Box(DragBrush::kBristles, DragBrush::kBristlesAt).Trigger();
    brush.Box({1.15f, 0.36f}, {0.35f, 0});
    auto drag = brush.Add<DragBrush>();
    drag->defaultorder = SortingLayer::VehicleBody + 12;
    drag->soap = brush.Clip("brush");
    brush.Active(false);

    Vector2 rest{look.truckStop + kBrushInBucket.x, kSiteTrackY + kBrushInBucket.y};
    auto hint = worksite::SceneHand(scene.Spawn("Hints"), "Indicator", rest + Vector2{0.3f, 0.4f});
    hint.Active(false);
    drag->Indicator = hint;

    auto canvas = worksite::SpawnControls(scene);
    const Sprite& frame = art::ProgressBarFrame();
    // Between the in-level bar's buttons and the building's roof.
    auto bar = canvas.Child("Bar")
                   .Anchor({0.5f, 1}, {-200, -62}, worksite::SizeFor(frame, 46))
                   .Image(frame)
                   .NoRaycast();
    Rect inner = art::ProgressFillRect();
    auto fill = bar.Child("Progresbar")
                    .Anchors({inner.x, inner.y}, {inner.x + inner.width, inner.y + inner.height})
                    .Image(art::ProgressBarFill())
                    .NoRaycast()
                    .Get<Image>();
    fill->SetFillAmount(0);

    auto manager = scene.Spawn("PaintSceneManager").Add<PaintSceneManager>();
    manager->Vehicle = truck.root;
    manager->pos = look.truckStop;
    manager->Brush = brush;
    manager->Tiles = tiles;
    manager->Progresbar = fill;
    manager->Level2 = cam.Clip("WorkMusic");
    const float top = house ? hs::kApex * hs::kHouseScale : bld::kTop;
    manager->LevelCompletedParticle = SpawnConfetti(
        scene.Spawn("Celebration").At(kWallX, kGround + top), "LevelCompletedParticle");
}

}  // namespace

void BuildLevel9Scene(Scene& scene) {
    BuildPaintScene(scene, false);
}

void BuildHousePaintScene(Scene& scene) {
    BuildPaintScene(scene, true);
}
