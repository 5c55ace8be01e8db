#pragma once
// Shared drawing helpers of the art library (not for game code).

#include <vector>

#include "art/rig.h"

#include "art/palette.h"
#include "engine/sprite.h"

namespace art::detail {

using engine::Color;
using engine::Sprite;
using engine::Vector2;

void AddMachines(std::vector<Sprite>& out);
void AddScenery(std::vector<Sprite>& out);
void AddWidgets(std::vector<Sprite>& out);
void AddFront(std::vector<Sprite>& out);  // art/front/

// The rigs of each family of machines, in the gallery's order.
void AddClassicRigs(std::vector<Rig>& out);

// A smooth curve through `points` (Catmull-Rom), `perSegment` points per span.
std::vector<Vector2> Smooth(const std::vector<Vector2>& points, int perSegment = 6);
// Points of an arc, counter-clockwise from `fromDeg` to `toDeg`, `count` + 1 of them.
std::vector<Vector2> ArcPoints(Vector2 center, float radius, float fromDeg, float toDeg, int count);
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

}  // namespace art::detail
