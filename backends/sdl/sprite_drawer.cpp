#include "backends/sdl/sprite_drawer.h"

#include <algorithm>
#include <cmath>

namespace backends::sdl {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.f));
}

bool Near(float v, float target, float tolerance) {
    return std::fabs(v - target) <= tolerance;
}

// Whole-pixel placement keeps a picture shown at its own scale exactly as it was made.
constexpr float kSameScale = 1e-3f;

}  // namespace

SpriteDrawer::SpriteDrawer(SDL_Renderer* renderer, TriangleBatch& batch,
                           SpriteCache::Options options)
    : renderer_(renderer), batch_(batch), cache_(renderer, options) {
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE);
}

void SpriteDrawer::Draw(const engine::Mesh& mesh, const Affine2D& toPixels, engine::Color tint,
                        float fill, const void* owner) {
    fill = engine::Mathf::Clamp01(fill);
    if (mesh.empty() || !(tint.a > 0) || !(fill > 0)) return;
    const engine::Rect& bounds = cache_.Bounds(mesh);
    const float cut = bounds.x + bounds.width * fill;
    const SpriteCache::Picture* picture = cache_.Find(mesh, {toPixels, tint, owner, fill < 1});
    if (!picture) {
        batch_.Add(fill < 1 ? engine::ClipLeftOf(mesh, cut) : mesh, toPixels, tint);
        return;
    }
    int width = picture->width;
    if (fill < 1)  // an upright picture: the cut is a column
        width = std::clamp(static_cast<int>(std::lround(picture->origin.x + cut * picture->map.a)),
                           0, picture->width);
    if (width <= 0) return;
    batch_.Flush();  // what was queued before lies below
    // Picture pixels back to sprite units: p = map^-1 (u - origin).
    const Affine2D& m = picture->map;
    const float det = m.a * m.d - m.b * m.c;
    const Affine2D inverse{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    const Affine2D pictureToSprite =
        inverse * Affine2D{1, 0, 0, 1, -picture->origin.x, -picture->origin.y};
    const bool tinted = !(picture->tint == engine::Color::white());
    Copy(*picture, toPixels * pictureToSprite, width, tinted ? engine::Color::white() : tint);
}

SDL_FRect SpriteDrawer::Snapped(SDL_FRect r) const {
    if (!software_) return r;
    // The software renderer cuts positions towards zero; rounding both edges here keeps a
    // picture from shifting a pixel as it crosses the left or top edge.
    float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// `toPixels` maps picture pixels (y down) to the renderer's.
void SpriteDrawer::Copy(const SpriteCache::Picture& picture, const Affine2D& toPixels, int width,
                        engine::Color tint) {
    const Affine2D& m = toPixels;
    const SDL_Rect source{0, 0, width, picture.height};
    const float across = std::hypot(m.a, m.b), down = std::hypot(m.c, m.d);
    SDL_SetTextureColorMod(picture.texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(picture.texture, ToByte(tint.a));
    if (Near(m.b, 0, 1e-4f * across) && Near(m.c, 0, 1e-4f * down) && m.a > 0 && m.d > 0) {
        // Shown at its own scale: whole pixels, exactly as made.
        const Affine2D upright = Near(m.a, 1, kSameScale) && Near(m.d, 1, kSameScale)
                                     ? Affine2D{1, 0, 0, 1, std::round(m.tx), std::round(m.ty)}
                                     : Affine2D{m.a, 0, 0, m.d, m.tx, m.ty};
        if (software_ && width == picture.width && tint == engine::Color::white() &&
            !picture.opaque.empty())
            return CopyInBands(picture, upright);
        return CopyPiece(picture.texture, source, upright, SDL_BLENDMODE_BLEND);
    }
    if (Near(m.a * m.c + m.b * m.d, 0, 1e-3f * across * down))
        return CopyTurned(picture, m, source);
    CopyMapped(picture, m, source, tint);
}

// A picture shown upright, its opaque bands copied without blending.
void SpriteDrawer::CopyInBands(const SpriteCache::Picture& picture, const Affine2D& m) {
    auto copy = [&](int x, int y, int w, int h, SDL_BlendMode mode) {
        if (w > 0 && h > 0) CopyPiece(picture.texture, {x, y, w, h}, m, mode);
    };
    int row = 0;
    for (const OpaqueSpan& band : picture.opaque) {
        copy(0, row, picture.width, band.y - row, SDL_BLENDMODE_BLEND);
        copy(0, band.y, band.x, band.height, SDL_BLENDMODE_BLEND);
        copy(band.x, band.y, band.width, band.height, SDL_BLENDMODE_NONE);
        copy(band.x + band.width, band.y, picture.width - band.x - band.width, band.height,
             SDL_BLENDMODE_BLEND);
        row = band.y + band.height;
    }
    copy(0, row, picture.width, picture.height - row, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

namespace {

// Where picture pixel `s` lands along one axis: whole pixels on the software renderer,
// every edge rounded from the same place so that pieces meet exactly.
struct Axis {
    float origin, scale;
    bool whole;
    float At(int s) const {
        float p = origin + scale * static_cast<float>(s);
        return whole ? std::round(p) : p;
    }
};

// Splits picture pixels [from, to) into the run that lands inside [0, limit) and the single
// pixel at either end that lands across an edge; runs wholly outside are dropped.
int SplitAtEdges(const Axis& axis, int from, int to, int limit, int (&runs)[3][2]) {
    // A guess from the scale, then a step or two to settle the rounding.
    auto clampTo = [from, to](float v) {
        return static_cast<int>(std::clamp(v, static_cast<float>(from), static_cast<float>(to)));
    };
    int first = clampTo(std::floor(-axis.origin / axis.scale));
    int last = clampTo(std::ceil((static_cast<float>(limit) - axis.origin) / axis.scale));
    while (first > from && axis.At(first - 1) >= 0) --first;
    while (first < to && axis.At(first) < 0) ++first;
    last = std::max(last, first);
    while (last < to && axis.At(last + 1) <= static_cast<float>(limit)) ++last;
    while (last > first && axis.At(last) > static_cast<float>(limit)) --last;
    int n = 0;
    if (first > from && axis.At(first) > 0) runs[n][0] = first - 1, runs[n++][1] = first;
    if (last > first) runs[n][0] = first, runs[n++][1] = last;
    if (last < to && axis.At(last) < static_cast<float>(limit))
        runs[n][0] = last, runs[n++][1] = last + 1;
    return n;
}

}  // namespace

// Copies picture pixels `source` to where the upright `m` puts them. The software renderer
// stretches a copy that crosses the target's edge into a temporary surface as large as the
// whole copy first; so a stretched copy is cut into the part inside and the thin strips
// across the edges.
void SpriteDrawer::CopyPiece(SDL_Texture* texture, const SDL_Rect& source, const Affine2D& m,
                             SDL_BlendMode mode) {
    SDL_SetTextureBlendMode(texture, mode);
    const Axis x{m.tx, m.a, software_}, y{m.ty, m.d, software_};
    auto copy = [&](int x0, int x1, int y0, int y1) {
        const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
        const SDL_FRect dst{x.At(x0), y.At(y0), x.At(x1) - x.At(x0), y.At(y1) - y.At(y0)};
        if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer_, texture, &part, &dst);
    };
    const bool stretched = m.a != 1 || m.d != 1;
    int width = 0, height = 0;
    if (!software_ || !stretched || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        return copy(source.x, source.x + source.w, source.y, source.y + source.h);
    int columns[3][2], rows[3][2];
    const int nc = SplitAtEdges(x, source.x, source.x + source.w, width, columns);
    const int nr = SplitAtEdges(y, source.y, source.y + source.h, height, rows);
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) copy(columns[c][0], columns[c][1], rows[r][0], rows[r][1]);
}

// Columns at right angles: a turn, possibly mirrored, with a scale along each side.
void SpriteDrawer::CopyTurned(const SpriteCache::Picture& picture, const Affine2D& m,
                              const SDL_Rect& source) {
    const auto w = static_cast<float>(source.w), h = static_cast<float>(source.h);
    const float across = std::hypot(m.a, m.b), down = std::hypot(m.c, m.d);
    // y points down, so this angle turns clockwise on screen, as SDL counts it.
    const double degrees = std::atan2(m.b, m.a) * engine::Mathf::Rad2Deg;
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    const engine::Vector2 centre = m.Apply({w / 2, h / 2});
    SDL_FRect dst{centre.x - w * across / 2, centre.y - h * down / 2, w * across, h * down};
    const bool quarterTurn = Near(static_cast<float>(std::remainder(degrees, 90.0)), 0, 1e-3f);
    if (quarterTurn && Near(across, 1, kSameScale) && Near(down, 1, kSameScale)) {
        dst.x = std::round(dst.x);  // a mirrored sprite stays as crisp as an upright one
        dst.y = std::round(dst.y);
        dst.w = w;
        dst.h = h;
    }
    dst = Snapped(dst);
    SDL_RenderCopyExF(renderer_, picture.texture, &source, &dst, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Anything else (a child turned inside a parent scaled unevenly is sheared): two triangles.
void SpriteDrawer::CopyMapped(const SpriteCache::Picture& picture, const Affine2D& m,
                              const SDL_Rect& source, engine::Color tint) {
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    const SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const auto w = static_cast<float>(source.w), h = static_cast<float>(source.h);
    const float u = w / static_cast<float>(picture.width);
    auto corner = [&](float x, float y, float tu, float tv) {
        engine::Vector2 p = m.Apply({x, y});
        return SDL_Vertex{{p.x, p.y}, c, {tu, tv}};
    };
    const SDL_Vertex quad[4] = {corner(0, 0, 0, 0), corner(w, 0, u, 0), corner(w, h, u, 1),
                                corner(0, h, 0, 1)};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, picture.texture, quad, 4, kIndices, 6);
}

}  // namespace backends::sdl
