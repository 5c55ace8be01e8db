#pragma once
// Collects the triangles of many meshes and hands them to SDL_RenderGeometry in as few calls
// as possible, opaque ones without blending.
//
// Why: SDL's software renderer blends an untextured triangle through a temporary surface the
// size of the triangle's box, which made a frame of the yard take over 100 ms on the CPU;
// opaque triangles (every vertex and the tint fully opaque, as nearly all of the vector art
// is) are written straight into the target instead. Fewer calls also help a GPU renderer.

#include <SDL.h>

#include <vector>

#include "backends/sdl/draw.h"
#include "engine/sprite.h"

namespace backends::sdl {

class TriangleBatch {
  public:
    explicit TriangleBatch(SDL_Renderer* renderer);

    // Queues `mesh` through `transform` (sprite units to pixels), its colours times `tint`.
    void Add(const engine::Mesh& mesh, const Affine2D& transform, engine::Color tint);
    // Draws everything queued. Call before anything else touches the renderer (text, a clip
    // rectangle, presenting).
    void Flush();

  private:
    SDL_Renderer* renderer_;
    bool wholePixels_ = false;
    bool blending_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace backends::sdl
