#pragma once
// Drawing tessellated sprites through SDL_RenderGeometry, and an offscreen target (an RGBA
// surface with a software renderer) that needs no display or video subsystem, for tests,
// screenshots and the gallery.

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace backends::sdl {

// p' = (a*x + c*y + tx, b*x + d*y + ty): maps sprite units to renderer pixels.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    engine::Vector2 Apply(engine::Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // (this * other) applies `other` first.
    Affine2D operator*(const Affine2D& o) const;

    // Scale, then rotate counter-clockwise by `degrees`, then move to `position`.
    static Affine2D TRS(engine::Vector2 position, float degrees, engine::Vector2 scale = {1, 1});
    // World (y up) to pixels (y down) for an orthographic camera of half height `orthoSize`
    // centred on `center`, on a target of width x height pixels.
    static Affine2D WorldToPixels(engine::Vector2 center, float orthoSize, int width, int height);
    // Stretches `bounds` (y up) onto the pixel rectangle (x, y, w, h) with y down: how a UI
    // image shows its sprite.
    static Affine2D BoundsToPixelRect(const engine::Rect& bounds, float x, float y, float w,
                                      float h);
};

// Draws `mesh` transformed by `transform`; every vertex colour is multiplied by `tint`
// (alpha included) and alpha-blended.
void DrawMesh(SDL_Renderer* renderer, const engine::Mesh& mesh, const Affine2D& transform,
              engine::Color tint = engine::Color::white());

// A UI image with a horizontal fill amount: only the left `fill` (0..1) of the sprite's
// bounds is drawn. The mesh is cut in sprite units before the transform (not by a clip
// rectangle), so the cut is exact and follows the image when it is rotated.
void DrawMeshFilled(SDL_Renderer* renderer, const engine::Mesh& mesh, const Affine2D& transform,
                    engine::Color tint, float fill);

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A surface of width x height with a software renderer drawing into it. The pixels are kept
// as ARGB8888, the layout SDL's fastest blending blitters work in; ReadPixels and PixelAt
// turn them into R G B A bytes.
class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Clear(engine::Color color);
    // Every pixel, rows top to bottom, 4 bytes R G B A each; empty when not valid. `opaque`:
    // every alpha 255 (a frame of the game is opaque; blending leaves the odd 254 behind).
    std::vector<std::uint8_t> ReadPixels(bool opaque = false) const;
    Rgba PixelAt(int x, int y) const;  // zero outside the target
    // Row `y` (0 on top) as ARGB8888 values, after everything queued has been drawn; null
    // when not valid or out of range.
    const std::uint32_t* Row(int y) const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace backends::sdl
