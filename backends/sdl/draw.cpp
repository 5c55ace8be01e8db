/*
 * Maps meshes to pixels and draws them through SDL, into a renderer passed in or one that paints
 * to memory. Affine2D builds the transforms, and DrawMesh() sends mesh, transform and tint through
 * a triangle batch. OffscreenTarget joins an ARGB8888 surface to a software renderer, and reading
 * from it flushes pending drawing first. If it can't be created, `renderer_` stays null and its
 * methods do nothing or return empty results.
 */
#include "backends/sdl/draw.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>

#include "backends/sdl/triangle_batch.h"
#include "engine/log.h"

namespace backends::sdl {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.f));
}

}  // namespace

// The right-hand transform is applied first: (A * B) maps a point through B, then through A.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Scales first, then rotates counter-clockwise (with y up), then moves.
Affine2D Affine2D::TRS(engine::Vector2 position, float degrees, engine::Vector2 scale) {
    float r = degrees * engine::Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::WorldToPixels(engine::Vector2 center, float orthoSize, int width, int height) {
    // `orthoSize` is half the visible height, so 720 pixels at size 5 give 72 pixels per unit.
    // Width has no part in the scale; a wider picture just shows more. The y scale is negative
    // because pixel rows count downwards.
    float ppu = static_cast<float>(height) / (2 * orthoSize);
    return {ppu,
            0,
            0,
            -ppu,
            static_cast<float>(width) / 2 - center.x * ppu,
            static_cast<float>(height) / 2 + center.y * ppu};
}

Affine2D Affine2D::BoundsToPixelRect(const engine::Rect& bounds, float x, float y, float w,
                                     float h) {
    // An empty width or height gets scale 0, which avoids dividing by zero and collapses the mesh
    // onto the rectangle's left or bottom edge.
    float sx = bounds.width > 0 ? w / bounds.width : 0;
    float sy = bounds.height > 0 ? h / bounds.height : 0;
    // The bottom of the bounds lands on y + h and the top on y.
    return {sx, 0, 0, -sy, x - bounds.x * sx, y + h + bounds.y * sy};
}

void DrawMesh(SDL_Renderer* renderer, const engine::Mesh& mesh, const Affine2D& transform,
              engine::Color tint) {
    if (!renderer) return;
    TriangleBatch batch(renderer);
    batch.Add(mesh, transform, tint);
    batch.Flush();
}

void DrawMeshFilled(SDL_Renderer* renderer, const engine::Mesh& mesh, const Affine2D& transform,
                    engine::Color tint, float fill) {
    fill = engine::Mathf::Clamp01(fill);
    if (fill <= 0) return;
    if (fill >= 1) return DrawMesh(renderer, mesh, transform, tint);
    engine::Rect b = mesh.bounds();
    // The cut is made in mesh units before the transform, so it follows the mesh when that is
    // turned or scaled. Bounds starting at -3.75 and 7.5 wide, filled to 0.4, are cut at x -0.75.
    DrawMesh(renderer, engine::ClipLeftOf(mesh, b.x + b.width * fill), transform, tint);
}

// ---- OffscreenTarget ----------------------------------------------------------------------

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        engine::Debug::LogError("offscreen target needs a positive size", "Draw");
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers both failures, since without a surface no renderer is made either.
    if (!renderer_)
        engine::Debug::LogError(std::string("cannot create offscreen target: ") + SDL_GetError(),
                                "Draw");
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Clear(engine::Color color) {
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           ToByte(color.a));
    SDL_RenderClear(renderer_);
}

std::vector<std::uint8_t> OffscreenTarget::ReadPixels(bool opaque) const {
    if (!renderer_) return {};
    SDL_RenderFlush(renderer_);  // drawing is batched until a flush
    std::vector<std::uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
    const std::uint32_t alpha = opaque ? 0xff000000u : 0;
    // ARGB8888 words to R G B A bytes: on a little-endian machine that swaps red and blue
    // in each word, which the compiler turns into a few vector instructions (several times
    // quicker than SDL_ConvertPixels).
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* src = Row(y);
        // Output rows are packed with no gaps, while surface rows may be padded; Row() accounts
        // for that on the source side.
        std::uint8_t* dst = out.data() + static_cast<size_t>(y) * width_ * 4;
        if constexpr (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
            for (int x = 0; x < width_; ++x) {
                std::uint32_t p = src[x];
                // Green and alpha stay in place while red and blue trade ends: 0xff112233 becomes
                // 0xff332211, stored low byte first as 11 22 33 ff. With `opaque`, the last term
                // forces alpha to 255.
                p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16) | alpha;
                std::memcpy(dst + static_cast<size_t>(x) * 4, &p, 4);
            }
        } else {
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t p = src[x];
                dst[x * 4] = static_cast<std::uint8_t>(p >> 16);
                dst[x * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
                dst[x * 4 + 2] = static_cast<std::uint8_t>(p);
                dst[x * 4 + 3] = static_cast<std::uint8_t>((p | alpha) >> 24);
            }
        }
    }
    return out;
}

const std::uint32_t* OffscreenTarget::Row(int y) const {
    if (!renderer_ || y < 0 || y >= height_) return nullptr;
    SDL_RenderFlush(renderer_);
    // `pitch` counts bytes, so the row offset is added to a byte pointer before the cast to
    // pixels.
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface_->pixels) +
        static_cast<size_t>(y) * surface_->pitch);
}

Rgba OffscreenTarget::PixelAt(int x, int y) const {
    // Row() checks only y, so x has to be checked here.
    if (x < 0 || x >= width_) return {};
    const std::uint32_t* row = Row(y);
    if (!row) return {};
    std::uint32_t p = row[x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

}  // namespace backends::sdl
