#pragma once
// The game's sorting layers, back to front, named once for every scene. A sprite's sorting
// order is its layer plus a small step inside it (a machine's parts take their rig order:
// VehicleBody + 0, + 1, + 2...). Components that change an order while the game runs (a part
// lifted while it is dragged, a brush picked up) use plain numbers above VehicleParts, so
// keep every machine inside VehicleBody .. VehicleParts + 9.

namespace engine {

enum class SortingLayer : int {
    Sky = -100,        // the sky strip, fixed to the screen
    FarScenery = -90,  // sun, clouds
    Hills = -80,       // far hills and skyline
    Scenery = -60,     // buildings, fences, the backdrop of a site
    Trees = -40,       // trees and bushes behind the track
    Ground = -20,      // the ground strip the machines drive on
    Props = -10,       // rocks, piles, holes, grass, rods: what the machines work on
    VehicleBack = -5,  // what sits behind a machine's body (an arm mounted behind, a load)
    VehicleBody = 0,   // a machine's parts, at their rig order
    VehicleParts = 6,  // what rides in front of a machine (wheels, bucket, hook)
    Effects = 20,      // dust, smoke, sparkles, confetti
    Hints = 30,        // the pointing hand, arrows, markers
    Overlay = 40,      // anything over the whole scene
};

constexpr int operator+(SortingLayer layer, int step) {
    return static_cast<int>(layer) + step;
}

}  // namespace engine
