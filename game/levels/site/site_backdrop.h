#pragma once
// What every outdoor scene stands in: the sky fixed to the screen with the sun and drifting
// clouds, far hills that slide by at half the camera's speed, and the ground strip the
// machines drive on, laid from one end of the track to the other. Scenes add their own
// trees, rocks, piles and buildings on top.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "engine/transform.h"

// The camera's transform: the sky, clouds and hills follow it. Place the camera before
// calling this, so the camera moves first in every frame and the backdrop follows it.
// `fromX` .. `toX`: the world x the camera may show.
void SpawnSiteBackdrop(engine::Scene& scene, engine::Ref<engine::Transform> camera, float fromX,
                       float toX);

// How an outdoor work scene begins: opened on its own when it has no chain before it
// (worksite::OpenOnItsOwn), its camera standing at `cameraX`, the backdrop from `fromX` to
// `toX` following it. Returns the camera.
engine::ObjectBuilder OpenWorkSite(engine::Scene& scene, float cameraX, float fromX, float toX);

// A piece of scenery in a row: its x, its scale (1: as drawn) and its height over the row's y.
struct RowPiece {
    RowPiece(float x, float scale = 1, float dy = 0) : x(x), scale(scale), dy(dy) {}  // NOLINT
    float x, scale, dy;
};
// The sorting steps along a row: every piece on the row's step, or step, step + 1, step...
enum class RowSteps { Same, Alternate };
// Scenery nothing refers to, in a row: `name`0, `name`1... drawn with the sprite named `sprite`
// on `layer`, standing on y; under `parent`, or at the scene's root.
void SpawnRow(engine::ObjectBuilder parent, const std::string& name, std::string_view sprite,
              std::initializer_list<RowPiece> pieces, float y, engine::SortingLayer layer,
              int step = 0, RowSteps steps = RowSteps::Same);
void SpawnRow(engine::Scene& scene, const std::string& name, std::string_view sprite,
              std::initializer_list<RowPiece> pieces, float y, engine::SortingLayer layer,
              int step = 0, RowSteps steps = RowSteps::Same);

// Where the ground strip sits, and the world y of a machine's root with its wheels on the
// track (machines stand with their wheels' bottoms on local y -1.2).
inline constexpr float kSiteGroundY = -4.0f;
inline constexpr float kSiteTrackY = -1.85f;
