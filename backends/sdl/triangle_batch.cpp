#include "backends/sdl/triangle_batch.h"

#include <cmath>
#include <string>

#include "engine/log.h"

namespace backends::sdl {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.f));
}

}  // namespace

TriangleBatch::TriangleBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL's software rasterizer works in half pixels and, for a triangle whose leftmost or
    // top corner falls on a half pixel, drops the last column or row of its box: thin cracks
    // between neighbouring triangles. Whole-pixel corners avoid them; GPU renderers keep
    // their sub-pixels.
    SDL_RendererInfo info;
    wholePixels_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE);
}

void TriangleBatch::Add(const engine::Mesh& mesh, const Affine2D& transform, engine::Color tint) {
    if (mesh.empty() || !(tint.a > 0)) return;
    bool opaque = tint.a >= 1;
    for (const engine::Vertex& v : mesh.vertices) opaque = opaque && v.color.a >= 1;
    if (blending_ == opaque && !indices_.empty()) Flush();
    blending_ = !opaque;
    int base = static_cast<int>(vertices_.size());
    for (const engine::Vertex& v : mesh.vertices) {
        engine::Vector2 p = transform.Apply(v.pos);
        if (wholePixels_) p = {std::round(p.x), std::round(p.y)};
        SDL_Color c{ToByte(v.color.r * tint.r), ToByte(v.color.g * tint.g),
                    ToByte(v.color.b * tint.b), ToByte(v.color.a * tint.a)};
        vertices_.push_back({{p.x, p.y}, c, {0, 0}});
    }
    for (int i : mesh.indices) indices_.push_back(base + i);
}

void TriangleBatch::Flush() {
    if (indices_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, blending_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
        static bool warned = false;  // once, not every frame
        if (!warned)
            engine::Debug::LogWarning(std::string("cannot draw: ") + SDL_GetError(), "Draw");
        warned = true;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace backends::sdl
