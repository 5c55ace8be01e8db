#pragma once
// Draws sprites as textured quads, each through its cached picture (SpriteCache): a picture
// made the way it is shown is copied pixel for pixel; an upright one is stretched, turned
// and mirrored by the renderer (and mapped through the full transform where a parent's
// uneven scale shears it), its tint applied as it is copied. A sprite the cache cannot hold
// is filled as triangles instead.

#include <SDL.h>

#include "backends/sdl/draw.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/triangle_batch.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace backends::sdl {

class SpriteDrawer {
  public:
    // `batch` takes the triangles of sprites drawn directly; it is flushed before every copy
    // so the drawing order holds.
    SpriteDrawer(SDL_Renderer* renderer, TriangleBatch& batch, SpriteCache::Options options = {});

    // Draws the left `fill` (0..1) of the mesh's bounds through `toPixels` (sprite units to
    // the renderer's pixels), every colour times `tint`. `owner`: see SpriteCache::Find.
    void Draw(const engine::Mesh& mesh, const Affine2D& toPixels, engine::Color tint, float fill,
              const void* owner);

    const engine::Rect& Bounds(const engine::Mesh& mesh) { return cache_.Bounds(mesh); }
    void EndFrame() { cache_.EndFrame(); }
    void SetTargetSize(int width, int height) { cache_.SetTargetSize(width, height); }
    const SpriteCache& cache() const { return cache_; }
    void ForgetPictures() { cache_.Clear(); }

  private:
    void Copy(const SpriteCache::Picture& picture, const Affine2D& toPixels, int width,
              engine::Color tint);
    void CopyInBands(const SpriteCache::Picture& picture, const Affine2D& toPixels);
    void CopyPiece(SDL_Texture* texture, const SDL_Rect& source, const Affine2D& toPixels,
                   SDL_BlendMode mode);
    void CopyTurned(const SpriteCache::Picture& picture, const Affine2D& toPixels,
                    const SDL_Rect& source);
    void CopyMapped(const SpriteCache::Picture& picture, const Affine2D& toPixels,
                    const SDL_Rect& source, engine::Color tint);
    SDL_FRect Snapped(SDL_FRect r) const;

    SDL_Renderer* renderer_;
    TriangleBatch& batch_;
    SpriteCache cache_;
    bool software_ = false;
};

}  // namespace backends::sdl
