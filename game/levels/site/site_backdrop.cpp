/*
 * Builds the scenery behind a work scene and offers rows of loose scenery for scenes to add.
 * OpenWorkSite runs the steps in their required order: persistent objects, camera, then the
 * backdrop that follows that camera. Sky, sun, clouds and hills each get a Parallax tied to the
 * camera's transform, while the ground strips get none and stay put in the world. Both SpawnRow
 * overloads share one template and differ only in where a piece is spawned.
 */
#include "game/levels/site/site_backdrop.h"

#include <cmath>
#include <string>

#include "art/art.h"
#include "engine/scene_kit.h"
#include "game/levels/site/camera_follow.h"
#include "game/levels/site/work_site.h"

using namespace engine;

namespace {

Ref<Parallax> Follow(ObjectBuilder object, Ref<Transform> camera, float factor) {
    auto p = object.Add<Parallax>();
    p->cameraTransform = camera;
    p->factor = factor;
    return p;
}

// Strip k of a row of strips `art::kStripWidth` apart that covers [from, to].
template <class F>
void Strips(float from, float to, F&& spawn) {
    // Rounding outwards makes the strips cover the range whatever its ends: from -0.5 to 2.2 strip
    // widths, k runs from -1 to 3, giving five strips. The separate counter i starts at 0, so
    // names stay free of negative numbers.
    int first = static_cast<int>(std::floor(from / art::kStripWidth));
    int last = static_cast<int>(std::ceil(to / art::kStripWidth));
    for (int k = first, i = 0; k <= last; ++k, ++i)
        spawn(i, static_cast<float>(k) * art::kStripWidth);
}

}  // namespace

void SpawnSiteBackdrop(Scene& scene, Ref<Transform> camera, float fromX, float toX) {
    auto backdrop = scene.Spawn("Backdrop");
    Follow(backdrop.Child("Sky").At(0, 2.0f).Sprite(art::Sky(), SortingLayer::Sky), camera, 1);
    Follow(backdrop.Child("Sun").At(-5.2f, 3.55f).Sprite(art::Sun(), SortingLayer::FarScenery),
           camera, 1);
    const float clouds[][2] = {{-3.0f, 3.9f}, {4.5f, 3.2f}, {11.5f, 4.1f}};
    for (int i = 0; i < 3; ++i) {
        auto p = Follow(backdrop.Child("Cloud" + std::to_string(i))
                            .At(clouds[i][0], clouds[i][1])
                            .Sprite(art::Cloud(), SortingLayer::FarScenery, 1),
                        camera, 0.9f);
        // Clouds also move by themselves, so they need a wrap width to come round again instead of
        // drifting away for good.
        p->drift = 0.25f;
        p->wrapWidth = 30;
    }
    // The hills move at half the camera's speed: half the track's length of hills, and a
    // screen's width on either side.
    Strips(fromX * 0.5f - art::kStripWidth, toX * 0.5f + art::kStripWidth, [&](int i, float x) {
        Follow(backdrop.Child("Hills" + std::to_string(i))
                   .At(x + 10, -0.55f)
                   .Sprite(art::Hills(), SortingLayer::Hills),
               camera, 0.5f);
    });
    // Ground is fixed in the world, so it needs the track's full length, with half a strip to
    // spare at each end.
    Strips(fromX - art::kStripWidth / 2, toX + art::kStripWidth / 2, [&](int i, float x) {
        backdrop.Child("Ground" + std::to_string(i))
            .At(x + 20, kSiteGroundY)
            .Sprite(art::Ground(), SortingLayer::Ground);
    });
}

ObjectBuilder OpenWorkSite(Scene& scene, float cameraX, float fromX, float toX) {
    worksite::OpenOnItsOwn(scene);
    auto camera = worksite::SpawnCamera(scene, cameraX);
    SpawnSiteBackdrop(scene, camera.transform(), fromX, toX);
    return camera;
}

namespace {
template <class Spawn>
void Row(Spawn spawn, const std::string& name, std::string_view sprite,
         std::initializer_list<RowPiece> pieces, float y, SortingLayer layer, int step,
         RowSteps steps) {
    int i = 0;
    for (const RowPiece& p : pieces) {
        // Names count from 0 in list order, and the same counter drives the sorting: with step 1,
        // Alternate gives 1, 2, 1, 2, so neighbours that overlap have a definite order.
        ObjectBuilder piece = spawn(name + std::to_string(i));
        piece.At(p.x, y + p.dy);
        if (p.scale != 1) piece.Scale(p.scale);
        piece.Sprite(sprite, layer, steps == RowSteps::Alternate ? step + i % 2 : step);
        ++i;
    }
}
}  // namespace

void SpawnRow(ObjectBuilder parent, const std::string& name, std::string_view sprite,
              std::initializer_list<RowPiece> pieces, float y, SortingLayer layer, int step,
              RowSteps steps) {
    Row([&](const std::string& n) { return parent.Child(n); }, name, sprite, pieces, y, layer, step,
        steps);
}

void SpawnRow(Scene& scene, const std::string& name, std::string_view sprite,
              std::initializer_list<RowPiece> pieces, float y, SortingLayer layer, int step,
              RowSteps steps) {
    Row([&](const std::string& n) { return scene.Spawn(n); }, name, sprite, pieces, y, layer, step,
        steps);
}
