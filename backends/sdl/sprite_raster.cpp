#include "backends/sdl/sprite_raster.h"

#include <algorithm>
#include <cmath>

namespace backends::sdl {
namespace {

using engine::Color;
using engine::Vector2;

// Room around the drawing for the half-covered pixels of its edges.
constexpr float kPad = 1;

struct Tile {
    std::uint32_t* samples;
    int width, height;  // in samples; rows are `width` apart
};

struct PixelView {
    std::uint32_t* data;
    int width, height, stride;  // stride: pixels from one row to the next
    std::uint32_t* Row(int y) const { return data + static_cast<size_t>(y) * stride; }
};

int Byte(float v) {
    return static_cast<int>(engine::Mathf::Clamp01(v) * 255.f + 0.5f);
}

std::uint32_t Pack(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

int Channel(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xff);
}

// Premultiplied bytes of a straight colour.
std::uint32_t Premultiplied(float r, float g, float b, float a) {
    a = engine::Mathf::Clamp01(a);
    return Pack(Byte(a), Byte(r * a), Byte(g * a), Byte(b * a));
}

// `src` over `dst`, both premultiplied.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    const int keep = 255 - Channel(src, 24);
    auto mix = [&](int shift) {
        return Channel(src, shift) + (Channel(dst, shift) * keep + 127) / 255;
    };
    return Pack(mix(24), mix(16), mix(8), mix(0));
}

float EdgeX(Vector2 a, Vector2 b, float y) {
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

// A colour that changes linearly over the triangle: value at p0 plus gradients.
struct Plane {
    float at0, dx, dy;
    Plane(float q0, float q1, float q2, Vector2 p0, Vector2 p1, Vector2 p2, float area)
        : at0(q0),
          dx(((q1 - q0) * (p2.y - p0.y) - (q2 - q0) * (p1.y - p0.y)) / area),
          dy(((q2 - q0) * (p1.x - p0.x) - (q1 - q0) * (p2.x - p0.x)) / area) {}
    float At(Vector2 p0, float x, float y) const { return at0 + dx * (x - p0.x) + dy * (y - p0.y); }
};

// Fills the samples whose centres lie in the triangle: rows with centres from the top vertex
// down to (not including) the bottom one, and in each row from the left edge up to (not
// including) the right one.
void FillTriangle(const Tile& tile, Vector2 p0, Vector2 p1, Vector2 p2, const Color& c0,
                  const Color& c1, const Color& c2) {
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::fabs(area) > 1e-9f)) return;
    if (std::max({p0.x, p1.x, p2.x}) < 0 || std::min({p0.x, p1.x, p2.x}) > tile.width) return;
    Vector2 v[3] = {p0, p1, p2};
    std::sort(v, v + 3, [](Vector2 a, Vector2 b) { return a.y < b.y; });
    const int rowBegin = std::max(0, static_cast<int>(std::ceil(v[0].y - 0.5f)));
    const int rowEnd = std::min(tile.height, static_cast<int>(std::ceil(v[2].y - 0.5f)));
    if (rowBegin >= rowEnd) return;

    const bool flat = c0 == c1 && c1 == c2;
    const bool opaque = c0.a >= 1 && c1.a >= 1 && c2.a >= 1;
    const std::uint32_t flatColour = Premultiplied(c0.r, c0.g, c0.b, c0.a);
    const Plane r(c0.r, c1.r, c2.r, p0, p1, p2, area), g(c0.g, c1.g, c2.g, p0, p1, p2, area),
        b(c0.b, c1.b, c2.b, p0, p1, p2, area), a(c0.a, c1.a, c2.a, p0, p1, p2, area);

    for (int row = rowBegin; row < rowEnd; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float along = EdgeX(v[0], v[2], y);
        const float other = y < v[1].y ? EdgeX(v[0], v[1], y) : EdgeX(v[1], v[2], y);
        const int begin = std::max(0, static_cast<int>(std::ceil(std::min(along, other) - 0.5f)));
        const int end =
            std::min(tile.width, static_cast<int>(std::ceil(std::max(along, other) - 0.5f)));
        if (begin >= end) continue;
        std::uint32_t* s = tile.samples + static_cast<size_t>(row) * tile.width;
        if (flat && opaque) {
            std::fill(s + begin, s + end, flatColour);
            continue;
        }
        if (flat) {
            for (int i = begin; i < end; ++i) s[i] = Over(flatColour, s[i]);
            continue;
        }
        const float x = static_cast<float>(begin) + 0.5f, last = static_cast<float>(end) - 0.5f;
        const float widthOf = last - x;
        // The art's gradients run up and down, so along a row the colour rarely changes
        // enough to show: then the row is one colour.
        if (widthOf *
                std::max({std::fabs(r.dx), std::fabs(g.dx), std::fabs(b.dx), std::fabs(a.dx)}) <
            0.5f / 255) {
            const float mid = (x + last) / 2;
            const std::uint32_t c = Premultiplied(r.At(p0, mid, y), g.At(p0, mid, y),
                                                  b.At(p0, mid, y), a.At(p0, mid, y));
            if (opaque)
                std::fill(s + begin, s + end, c);
            else
                for (int i = begin; i < end; ++i) s[i] = Over(c, s[i]);
            continue;
        }
        float qr = r.At(p0, x, y), qg = g.At(p0, x, y), qb = b.At(p0, x, y), qa = a.At(p0, x, y);
        for (int i = begin; i < end; ++i) {
            std::uint32_t c = Premultiplied(qr, qg, qb, opaque ? 1.f : qa);
            s[i] = opaque ? c : Over(c, s[i]);
            qr += r.dx;
            qg += g.dx;
            qb += b.dx;
            qa += a.dx;
        }
    }
}

// Each pixel of a tile: the average of its K x K samples, made straight again. Two channels
// are summed at once in 16-bit lanes (16 samples of 255 fit).
template <int K>
void Resolve(const Tile& tile, int width, int height, std::uint32_t* out, int outStride,
             std::vector<std::uint32_t>& sums) {
    constexpr std::uint32_t kFull = 255 * K * K;
    constexpr std::uint32_t kAverage = (65536 + K * K / 2) / (K * K);  // 1 / samples, 16.16
    sums.resize(static_cast<size_t>(width) * 2);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = y * K; sy < (y + 1) * K; ++sy) {
            const std::uint32_t* s = tile.samples + static_cast<size_t>(sy) * tile.width;
            for (int x = 0; x < width; ++x, s += K) {
                std::uint32_t rb = 0, ag = 0;
                for (int i = 0; i < K; ++i) {
                    rb += s[i] & 0x00ff00ffu;
                    ag += (s[i] >> 8) & 0x00ff00ffu;
                }
                sums[x * 2] += rb;
                sums[x * 2 + 1] += ag;
            }
        }
        std::uint32_t* dst = out + static_cast<size_t>(y) * outStride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rb = sums[x * 2], ag = sums[x * 2 + 1];
            const std::uint32_t cover = ag >> 16;
            if (cover == 0) continue;
            if constexpr (K != 3) {  // inside the drawing, 4 or 16 samples: a shift per lane
                constexpr int kShift = K == 2 ? 2 : 4;
                constexpr std::uint32_t kHalf = (K * K / 2) * 0x00010001u;
                if (cover == kFull) {
                    dst[x] = ((((ag + kHalf) >> kShift) & 0x00ff00ffu) << 8) |
                             (((rb + kHalf) >> kShift) & 0x00ff00ffu);
                    continue;
                }
            }
            // colour * 255 / cover as a 16.16 multiplier: no division inside the drawing,
            // where every sample is covered; one at its edges.
            const std::uint32_t unpremultiply =
                cover == kFull ? kAverage : ((255u << 16) + cover / 2) / cover;
            auto straight = [unpremultiply](std::uint32_t c) {
                return static_cast<int>(
                    std::min<std::uint32_t>(255, (c * unpremultiply + 32768) >> 16));
            };
            dst[x] = Pack(static_cast<int>((cover * kAverage + 32768) >> 16), straight(rb >> 16),
                          straight(ag & 0xffff), straight(rb & 0xffff));
        }
    }
}

// Bands of rows, each with the widest run of columns opaque in every one of its rows.
void FindOpaqueSpans(const PixelView& view, SpriteRaster& raster) {
    constexpr int kBand = 32, kWorthIt = 64;
    if (raster.width < 2 * kWorthIt || raster.height < kBand) return;
    std::vector<char> solid(static_cast<size_t>(raster.width));
    for (int y0 = 0; y0 < raster.height; y0 += kBand) {
        const int rows = std::min(kBand, raster.height - y0);
        std::fill(solid.begin(), solid.end(), 1);
        for (int y = y0; y < y0 + rows; ++y) {
            const std::uint32_t* row = view.Row(y);
            for (int x = 0; x < raster.width; ++x) solid[x] &= (row[x] >> 24) == 255;
        }
        int bestX = 0, bestWidth = 0;
        for (int x = 0; x < raster.width;) {
            if (!solid[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < raster.width && solid[end]) ++end;
            if (end - x > bestWidth) {
                bestX = x;
                bestWidth = end - x;
            }
            x = end;
        }
        if (bestWidth >= kWorthIt) raster.opaque.push_back({y0, rows, bestX, bestWidth});
    }
}

// Gives every fully transparent pixel the colour of its most covered neighbour (alpha stays
// 0), so bilinear filtering at the drawing's edge blends towards its own colour, not black.
void BleedIntoTransparent(const PixelView& view) {
    const int w = view.width, h = view.height;
    auto covered = [](std::uint32_t p) { return (p >> 24) != 0; };
    // Only transparent pixels change, and only from covered neighbours, so one pass in place
    // reads nothing it has written as long as bled pixels stay transparent.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& p = view.Row(y)[x];
            if (covered(p)) continue;
            std::uint32_t best = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    std::uint32_t q = view.Row(ny)[nx];
                    if ((q >> 24) > (best >> 24)) best = q;
                }
            if (best) p = best & 0x00ffffffu;
        }
}

}  // namespace

float PixelPhase(float x) {
    return x - std::floor(x);
}

int SpriteRasterizer::SamplesPerSide(long long pixels) {
    if (pixels <= 256LL * 256) return 4;
    if (pixels <= 640LL * 640) return 3;
    return 2;
}

SpriteRaster SpriteRasterizer::Layout(const engine::Mesh& mesh, const Affine2D& map,
                                      engine::Vector2 phase, engine::Color tint) const {
    SpriteRaster out;
    out.map = {map.a, map.b, map.c, map.d, 0, 0};
    out.tint = tint;
    if (mesh.empty()) return out;
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const engine::Vertex& v : mesh.vertices) {
        Vector2 p = out.map.Apply(v.pos);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const bool sane = std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) &&
                      std::isfinite(high.y) && high.x - low.x < 1e5f && high.y - low.y < 1e5f;
    if (!sane) return out;
    const float ox = phase.x + std::ceil(kPad - low.x - phase.x);
    const float oy = phase.y + std::ceil(kPad - low.y - phase.y);
    out.origin = {ox, oy};
    out.width = static_cast<int>(std::ceil(ox + high.x + kPad));
    out.height = static_cast<int>(std::ceil(oy + high.y + kPad));
    return out;
}

SpriteRaster SpriteRasterizer::Rasterize(const engine::Mesh& mesh, const Affine2D& map,
                                         engine::Vector2 phase, engine::Color tint) {
    SpriteRaster out = Layout(mesh, map, phase, tint);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    Fill(mesh, out, out.pixels.data(), out.width);
    return out;
}

void SpriteRasterizer::Fill(const engine::Mesh& mesh, SpriteRaster& layout, std::uint32_t* pixels,
                            int stride) {
    const PixelView view{pixels, layout.width, layout.height, stride};
    for (int y = 0; y < view.height; ++y) std::fill(view.Row(y), view.Row(y) + view.width, 0u);
    if (layout.width <= 0 || layout.height <= 0) return;
    const int k = SamplesPerSide(static_cast<long long>(layout.width) * layout.height);
    const auto kf = static_cast<float>(k);
    points_.clear();
    colours_.clear();
    // The tint goes on every shape as it is laid down, as it would on the triangles drawn
    // one by one: a faded sprite shows its outline through its faded face.
    const Color& t = layout.tint;
    for (const engine::Vertex& v : mesh.vertices) {
        Vector2 p = layout.map.Apply(v.pos);
        points_.push_back({kf * (layout.origin.x + p.x), kf * (layout.origin.y + p.y)});
        colours_.push_back({v.color.r * t.r, v.color.g * t.g, v.color.b * t.b, v.color.a * t.a});
    }
    tile_.resize(static_cast<size_t>(kTileSide) * kTileSide);
    const auto count = static_cast<int>(mesh.vertices.size());
    auto valid = [count](int i) { return i >= 0 && i < count; };

    const int side = kTileSide / k;  // pixels per tile side
    for (int y0 = 0; y0 < layout.height; y0 += side) {
        for (int x0 = 0; x0 < layout.width; x0 += side) {
            const int tw = std::min(side, layout.width - x0),
                      th = std::min(side, layout.height - y0);
            Tile tile{tile_.data(), tw * k, th * k};
            std::fill(tile_.begin(), tile_.begin() + static_cast<long>(tile.width) * tile.height,
                      0u);
            const Vector2 shift{static_cast<float>(x0 * k), static_cast<float>(y0 * k)};
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
                if (!valid(a) || !valid(b) || !valid(c)) continue;
                FillTriangle(tile, points_[a] - shift, points_[b] - shift, points_[c] - shift,
                             colours_[a], colours_[b], colours_[c]);
            }
            std::uint32_t* dst = view.Row(y0) + x0;
            switch (k) {
                case 4:
                    Resolve<4>(tile, tw, th, dst, stride, sums_);
                    break;
                case 3:
                    Resolve<3>(tile, tw, th, dst, stride, sums_);
                    break;
                default:
                    Resolve<2>(tile, tw, th, dst, stride, sums_);
                    break;
            }
        }
    }
    FindOpaqueSpans(view, layout);
    BleedIntoTransparent(view);
}

}  // namespace backends::sdl
