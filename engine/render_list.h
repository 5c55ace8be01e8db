#pragma once
// What one frame shows, in drawing order, independent of how a backend draws it: the
// world seen through the main camera (sprites and particles by sorting order and depth),
// then the UI canvas on top. Backends turn it into triangles.

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/transform.h"

namespace engine {

class Runtime;

struct WorldSprite {
    const Mesh* mesh = nullptr;
    Affine2D toWorld;  // sprite units -> world units, animator motions included
    Color tint;
    int sortingOrder = 0;
    float z = 0;
    // The component that draws it, the same from frame to frame: lets a backend that keeps
    // per-sprite state (a picture at the scale it is shown) tell one sprite from another.
    const void* owner = nullptr;
};

struct WorldDot {
    Vector2 position;
    float radius;
    Color color;
    const Mesh* mesh = nullptr;  // a particle sprite, drawn at `radius` scale; null: a dot
};

// The world camera: what part of the world fills the screen.
struct CameraView {
    Vector2 center;
    float orthographicSize = 5;  // half the view height in world units
    Color background = Color::Hex(0x8fd3f4);
};

struct RenderList {
    CameraView camera;
    // Interleaved by sorting order; each item is a sprite or a particle system's dots.
    struct Item {
        int sortingOrder;
        float z;
        size_t sequence;
        bool isDots;
        WorldSprite sprite;
        std::vector<WorldDot> dots;
    };
    std::vector<Item> world;
};

// Collects the active scene and the surviving objects of `runtime`.
RenderList CollectRenderList(Runtime& runtime);

// World transform of an object as drawn: its transform with the motions of its own and
// its ancestors' animators.
Affine2D DrawnTransform(const Transform& t);

}  // namespace engine
