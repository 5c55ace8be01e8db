#pragma once
// Shared drawing helpers of the art library (not for game code).

#include <vector>

#include "art/palette.h"
#include "art/rig.h"
#include "engine/sprite.h"

namespace art::detail {

using engine::Color;
using engine::Sprite;
using engine::Vector2;

void AddMachines(std::vector<Sprite>& out);
void AddScenery(std::vector<Sprite>& out);
void AddWidgets(std::vector<Sprite>& out);
void AddFront(std::vector<Sprite>& out);       // art/front/
void AddEarthFleet(std::vector<Sprite>& out);  // art/fleet/earth/
// The scenery of the building, house, painting and decoration levels (art/levels/).
void AddBuildingLevelArt(std::vector<Sprite>& out);
void AddHouseLevelArt(std::vector<Sprite>& out);
void AddPaintingLevelArt(std::vector<Sprite>& out);
void AddDecorationLevelArt(std::vector<Sprite>& out);
void AddBuildFleet(std::vector<Sprite>& out);  // art/fleet/build/
void AddPrepScenes(std::vector<Sprite>& out);  // art/levels/prep/

// The rigs of each family of machines, in the gallery's order.
void AddClassicRigs(std::vector<Rig>& out);
void AddEarthRigs(std::vector<Rig>& out);
void AddBuildRigs(std::vector<Rig>& out);

// A smooth curve through `points` (Catmull-Rom), `perSegment` points per span.
std::vector<Vector2> Smooth(const std::vector<Vector2>& points, int perSegment = 6);
// Points of an arc, counter-clockwise from `fromDeg` to `toDeg`, `count` + 1 of them.
std::vector<Vector2> ArcPoints(Vector2 center, float radius, float fromDeg, float toDeg, int count);
// Small deterministic scatter in [0, 1), so drawings look hand placed but never change.
float Hash(int i, int salt);
// `a` mixed towards black (`amount` < 0) or white (`amount` > 0).
Color Shade(Color a, float amount);

// Round shapes that melt into one blob with a single outline around the whole silhouette
// (clouds, tree tops, hands): all outlines first, then all fills.
struct Blob {
    struct Circle {
        Vector2 center;
        float radius;
    };
    std::vector<Circle> circles;
    void Draw(Sprite& s, Color fill, float outline) const;
};

// ---- controls ---------------------------------------------------------------------------
inline constexpr float kButtonIconLine = 0.07f;
// A chunky round button of radius 1: a darker rim at the bottom, a lit face, a shine on top.
Sprite RoundButton(const char* name, Color color);
// A white icon shape with the dark outline, readable on any button colour.
Sprite& Icon(Sprite& s, const std::vector<Vector2>& pts, float radius,
             Color color = palette::White);

// ---- vehicles ---------------------------------------------------------------------------
struct Arch {
    float x, radius;
};
// The side of a vehicle body: a box whose bottom edge is cut by round wheel arches centred
// at height `archY`, with softened corners.
std::vector<Vector2> ArchedSide(float left, float right, float bottom, float top, float archY,
                                const std::vector<Arch>& arches);
// Dark wells behind the arches so the wheels sit in shadow.
void WheelWells(Sprite& s, float archY, const std::vector<Arch>& arches);
// A smiling driver in a hard hat, looking forward (+x).
void Driver(Sprite& s, Vector2 head, float size);
void Glare(Sprite& s, Vector2 a, Vector2 b, float width);
void Headlight(Sprite& s, Vector2 c, float r);
// A tyre of radius `r` with a yellow hub whose bolts show the turn; `chunky` adds tread.
Sprite WheelSprite(const char* name, float r, bool chunky);

}  // namespace art::detail
