#pragma once
// Turns a tessellated sprite into a picture at one scale, once, so frames can copy pixels
// instead of filling triangles.
//
// Each pixel is sampled on a grid (4 x 4 for small pictures, 3 x 3 or 2 x 2 for larger
// ones) and gets the average, so edges come out anti-aliased with no blur. Every sample
// keeps its own premultiplied colour and the triangles are laid over it in order, so shapes
// stacked on an outline, translucent glass and glare compose exactly; a sample belongs to
// exactly one of two triangles that share an edge (centres on the edge go to the one on
// the right, rows on it to the one below), so a shape cut into triangles shows no seams.
//
// A picture is made through any linear map (a scale, and for a sprite that stays put its
// turn, mirroring and shear too) and may have a tint multiplied into every shape's colour,
// so that a still sprite is drawn by a plain copy.
//
// The samples are filled through a fixed square tile by tile, so a sprite as large as the
// screen needs no more memory than a small one.

#include <cstdint>
#include <vector>

#include "backends/sdl/draw.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace backends::sdl {

// A column range of a band of rows in which every pixel is opaque: copied without blending,
// which costs the software renderer a fraction of a blended copy.
struct OpaqueSpan {
    int y, height, x, width;
};

struct SpriteRaster {
    int width = 0, height = 0;
    // ARGB8888 with straight (not premultiplied) alpha, rows top to bottom. Transparent
    // pixels next to the drawing carry its colour, so a filtered texture has no dark fringe.
    // Empty after Layout.
    std::vector<std::uint32_t> pixels;
    // Where the sprite's (0, 0) falls, in pixels from the picture's top-left corner (y down).
    engine::Vector2 origin;
    // Sprite units (y up) to picture pixels (y down), about the origin.
    Affine2D map;
    engine::Color tint = engine::Color::white();
    std::vector<OpaqueSpan> opaque;  // for large pictures only
};

class SpriteRasterizer {
  public:
    static constexpr int kTileSide = 576;  // samples; a multiple of every sample count

    // `map`: sprite units to pixels (its translation is ignored). `phase`: the fraction of a
    // pixel the sprite's origin is to land on (0..1 in x and y), so that a sprite drawn
    // where it was first seen lands exactly where filling its triangles there would put
    // it. `tint` multiplies every shape's colour and alpha, as it would each triangle's.
    SpriteRaster Rasterize(const engine::Mesh& mesh, const Affine2D& map,
                           engine::Vector2 phase = {}, engine::Color tint = engine::Color::white());

    // The same in two steps, for drawing straight into memory the caller has (a locked
    // texture): the picture's size and placement, then its pixels, `stride` pixels a row.
    SpriteRaster Layout(const engine::Mesh& mesh, const Affine2D& map, engine::Vector2 phase = {},
                        engine::Color tint = engine::Color::white()) const;
    void Fill(const engine::Mesh& mesh, SpriteRaster& layout, std::uint32_t* pixels, int stride);

    // Samples per pixel side for a picture of `pixels` pixels.
    static int SamplesPerSide(long long pixels);

  private:
    std::vector<std::uint32_t> tile_;  // premultiplied ARGB samples
    std::vector<engine::Vector2> points_;
    std::vector<engine::Color> colours_;
    std::vector<std::uint32_t> sums_;
};

// The fraction of a pixel, 0..1, that `x` lies past the pixel grid.
float PixelPhase(float x);

}  // namespace backends::sdl
