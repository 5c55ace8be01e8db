#include "backends/sdl/sprite_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/log.h"

namespace backends::sdl {
namespace {

std::uint64_t Fingerprint(const engine::Mesh& mesh) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixFloat = [&mix](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    mix(mesh.vertices.size());
    mix(mesh.indices.size());
    mix(reinterpret_cast<std::uintptr_t>(mesh.vertices.data()));
    const size_t n = mesh.vertices.size();
    const size_t step = std::max<size_t>(1, n / 32);
    for (size_t i = 0; i < n; i += step) {
        const engine::Vertex& v = mesh.vertices[i];
        for (float f : {v.pos.x, v.pos.y, v.color.r, v.color.g, v.color.b, v.color.a}) mixFloat(f);
    }
    if (n > 0) {
        mixFloat(mesh.vertices.back().pos.x);
        mixFloat(mesh.vertices.back().pos.y);
    }
    const size_t m = mesh.indices.size();
    for (size_t i = 0; i < m; i += std::max<size_t>(1, m / 16))
        mix(static_cast<std::uint64_t>(mesh.indices[i]));
    return h;
}

// Largest change of a map's pixels per unit.
float MapDistance(const Affine2D& p, const Affine2D& q) {
    return std::max(
        {std::fabs(p.a - q.a), std::fabs(p.b - q.b), std::fabs(p.c - q.c), std::fabs(p.d - q.d)});
}

bool SameTint(engine::Color p, engine::Color q) {
    constexpr float kStep = 0.5f / 255;
    return std::fabs(p.r - q.r) <= kStep && std::fabs(p.g - q.g) <= kStep &&
           std::fabs(p.b - q.b) <= kStep && std::fabs(p.a - q.a) <= kStep;
}

// An owner whose sprite moves less than this between frames is keeping still: anything an
// animation does is more.
constexpr float kStillPixels = 0.01f;

bool IsUprightMap(const Affine2D& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0;
}

}  // namespace

float ScaleDistance(engine::Vector2 a, engine::Vector2 b) {
    auto ratio = [](float p, float q) { return std::max(p, q) / std::min(p, q); };
    return std::max(ratio(a.x, b.x), ratio(a.y, b.y)) - 1;
}

engine::Vector2 ColumnLengths(const Affine2D& m) {
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, Options options)
    : renderer_(renderer),
      options_(options),
      maxWidth_(options.maxSide),
      maxHeight_(options.maxSide) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) maxWidth_ = std::min(maxWidth_, info.max_texture_width);
        if (info.max_texture_height > 0) maxHeight_ = std::min(maxHeight_, info.max_texture_height);
        // Filtering is free on a GPU and keeps turned pictures smooth; the software
        // renderer's filtered turn costs several times its plain one.
        smooth_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    }
}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [mesh, record] : records_)
        for (Entry& e : record.entries) SDL_DestroyTexture(e.picture.texture);
    records_.clear();
    owners_.clear();
    bytes_ = 0;
    pictures_ = 0;
}

void SpriteCache::SetTargetSize(int width, int height) {
    targetPixels_ = static_cast<long long>(std::max(0, width)) * std::max(0, height);
}

std::size_t SpriteCache::budget() const {
    return std::max(options_.budgetBytes,
                    options_.budgetBytesPerTargetPixel * static_cast<std::size_t>(targetPixels_));
}

SpriteCache::Stats SpriteCache::stats() const {
    return {bytes_, pictures_, made_};
}

std::list<SpriteCache::Entry>::iterator SpriteCache::Free(Record& record,
                                                          std::list<Entry>::iterator it) {
    SDL_DestroyTexture(it->picture.texture);
    bytes_ -= it->bytes();
    --pictures_;
    return record.entries.erase(it);
}

void SpriteCache::FreeUnusedSince(Record& record, long long frame) {
    for (auto e = record.entries.begin(); e != record.entries.end();)
        e = e->lastUsed < frame ? Free(record, e) : std::next(e);
}

SpriteCache::Record& SpriteCache::RecordOf(const engine::Mesh& mesh) {
    auto [it, added] = records_.try_emplace(&mesh);
    Record& record = it->second;
    // Meshes are tessellated before a frame is drawn, so one look a frame is enough.
    if (!added && record.lastUsed == frame_) return record;
    const std::uint64_t fingerprint = Fingerprint(mesh);
    if (added || record.fingerprint != fingerprint) {
        FreeUnusedSince(record, frame_ + 1);
        record.fingerprint = fingerprint;
        record.bounds = mesh.bounds();
        const engine::Rect& b = record.bounds;
        record.reach = std::max(std::hypot(std::max(std::fabs(b.x), std::fabs(b.x + b.width)),
                                           std::max(std::fabs(b.y), std::fabs(b.y + b.height))),
                                1e-6f);
    }
    record.lastUsed = frame_;
    return record;
}

const engine::Rect& SpriteCache::Bounds(const engine::Mesh& mesh) {
    return RecordOf(mesh).bounds;
}

bool SpriteCache::IsStill(const Request& request, const Record& record) {
    const int settle = std::max(1, options_.settleFrames);
    auto [it, added] = owners_.try_emplace(request.owner);
    Owner& o = it->second;
    if (added) {  // first seen: as good as still, so it gets its own picture at once
        o.since = frame_ - settle;
    } else if (MapDistance(o.map, request.toPixels) * 2 * record.reach > kStillPixels ||
               !SameTint(o.tint, request.tint)) {
        o.since = frame_;
    }
    o.map = request.toPixels;
    o.tint = request.tint;
    o.seen = frame_;
    return frame_ - o.since >= settle;
}

bool SpriteCache::Matches(const Picture& picture, const Request& request,
                          const Record& record) const {
    return MapDistance(picture.map, request.toPixels) * 2 * record.reach <= options_.exactPixels &&
           SameTint(picture.tint, request.tint);
}

const SpriteCache::Picture* SpriteCache::Find(const engine::Mesh& mesh, const Request& request) {
    const Affine2D& m = request.toPixels;
    if (mesh.empty() || !std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return nullptr;
    const engine::Vector2 columns = ColumnLengths(m);
    if (!(columns.x > 0) || !(columns.y > 0)) return nullptr;
    Record& record = RecordOf(mesh);
    const engine::Vector2 phase{PixelPhase(m.tx), PixelPhase(m.ty)};
    const bool still = request.owner && IsStill(request, record) && !request.upright;
    const float tolerance = request.owner ? options_.moving : options_.loose;
    if (still) {
        for (Entry& e : record.entries)
            if (Matches(e.picture, request, record)) {
                e.lastUsed = frame_;
                return &e.picture;
            }
    }
    Entry* usable = NearestUsable(record, request, tolerance);
    if (still) {
        // A sprite that has just come to rest makes do with the picture it moved with while
        // this frame has already made its share, so the end of a zoom costs no long frame.
        const bool busy = options_.refineSamplesPerFrame > 0 && madeThisFrame_ > 0 &&
                          madeThisFrame_ + SamplesFor(record, m) > options_.refineSamplesPerFrame;
        if (!usable || !busy) return Make(record, mesh, m, request.tint, phase, false);
    }
    if (usable) {
        usable->lastUsed = frame_;
        return &usable->picture;
    }
    return Make(record, mesh, {columns.x, 0, 0, -columns.y, 0, 0}, engine::Color::white(), phase,
                true);
}

// The picture the renderer can draw `request` from with the least stretching: one whose
// tint is the request's or none (then the renderer tints it), and whose scale, after the
// turn from its own map to the request's, is within `tolerance`.
SpriteCache::Entry* SpriteCache::NearestUsable(Record& record, const Request& request,
                                               float tolerance) {
    const Affine2D& m = request.toPixels;
    Entry* best = nullptr;
    float bestDistance = 0;
    for (Entry& e : record.entries) {
        const Picture& p = e.picture;
        if (request.upright && !p.upright) continue;
        if (!(p.tint == engine::Color::white()) && !SameTint(p.tint, request.tint)) continue;
        const float det = p.map.a * p.map.d - p.map.b * p.map.c;
        if (det == 0) continue;
        const Affine2D inverse{p.map.d / det, -p.map.b / det, -p.map.c / det, p.map.a / det, 0, 0};
        const Affine2D rest = Affine2D{m.a, m.b, m.c, m.d, 0, 0} * inverse;
        // What is left to turn is turned from an upright picture, the smallest to turn.
        const bool turns =
            std::fabs(rest.b) + std::fabs(rest.c) > 1e-3f * (std::fabs(rest.a) + std::fabs(rest.d));
        if (turns && !p.upright) continue;
        const float d = ScaleDistance(ColumnLengths(rest), {1, 1});
        if (!best || d < bestDistance) {
            best = &e;
            bestDistance = d;
        }
    }
    return best && bestDistance <= tolerance ? best : nullptr;
}

// About how large a picture of the record through `map` comes out, room at the edges
// included.
engine::Vector2 SpriteCache::PictureSize(const Record& record, const Affine2D& map) {
    const engine::Rect& b = record.bounds;
    float w = 0, h = 0;
    const engine::Vector2 corners[4] = {
        {b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    for (const auto& p : corners)
        for (const auto& q : corners) {
            engine::Vector2 d{map.a * (p.x - q.x) + map.c * (p.y - q.y),
                              map.b * (p.x - q.x) + map.d * (p.y - q.y)};
            w = std::max(w, std::fabs(d.x));
            h = std::max(h, std::fabs(d.y));
        }
    return {std::ceil(w) + 4, std::ceil(h) + 4};
}

long long SpriteCache::SamplesFor(long long width, long long height) {
    const int k = SpriteRasterizer::SamplesPerSide(width * height);
    return width * height * k * k;
}

long long SpriteCache::SamplesFor(const Record& record, const Affine2D& map) {
    const engine::Vector2 size = PictureSize(record, map);
    return SamplesFor(static_cast<long long>(size.x), static_cast<long long>(size.y));
}

bool SpriteCache::MakeRoom(std::size_t bytes) {
    if (bytes_ + bytes <= budget()) return true;
    struct Candidate {
        long long lastUsed;
        Record* record;
        std::list<Entry>::iterator entry;
    };
    std::vector<Candidate> unused;
    for (auto& [mesh, record] : records_)
        for (auto e = record.entries.begin(); e != record.entries.end(); ++e)
            if (e->lastUsed < frame_) unused.push_back({e->lastUsed, &record, e});
    std::sort(unused.begin(), unused.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    for (const Candidate& c : unused) {
        if (bytes_ + bytes <= budget()) break;
        Free(*c.record, c.entry);
    }
    return bytes_ + bytes <= budget();
}

const SpriteCache::Picture* SpriteCache::Make(Record& record, const engine::Mesh& mesh,
                                              const Affine2D& map, engine::Color tint,
                                              engine::Vector2 phase, bool upright) {
    const engine::Vector2 size = PictureSize(record, map);
    const float w = size.x, h = size.y;
    if (w > static_cast<float>(maxWidth_) || h > static_cast<float>(maxHeight_)) return nullptr;
    // Pictures this sprite has stopped using (it was drawn another way before a zoom, a
    // turn or a resize) go now rather than when they have idled. Half a second's grace
    // keeps the few that particles of many sizes take turns with.
    FreeUnusedSince(record, frame_ - 30);
    if (!MakeRoom(static_cast<std::size_t>(w * h * 4))) {
        if (!warnedBudget_)
            engine::Debug::LogWarning(
                "sprite pictures are over their memory budget; drawing "
                "the rest of this frame's sprites directly",
                "Draw");
        warnedBudget_ = true;
        return nullptr;
    }
    SpriteRaster raster = rasterizer_.Layout(mesh, map, phase, tint);
    if (raster.width <= 0 || raster.height <= 0) return nullptr;
    SDL_Texture* texture = MakeTexture(mesh, raster);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    Picture picture{texture,
                    raster.width,
                    raster.height,
                    raster.origin,
                    raster.map,
                    tint,
                    upright || (IsUprightMap(raster.map) && tint == engine::Color::white()),
                    std::move(raster.opaque)};
    record.entries.push_back({std::move(picture), frame_});
    bytes_ += record.entries.back().bytes();
    madeThisFrame_ += SamplesFor(raster.width, raster.height);
    ++pictures_;
    ++made_;
    return &record.entries.back().picture;
}

// Static textures: the software renderer keeps those run-length encoded, which copies them
// several times quicker than a streaming texture it could be drawn into directly.
SDL_Texture* SpriteCache::MakeTexture(const engine::Mesh& mesh, SpriteRaster& raster) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, raster.width, raster.height);
    if (!texture) return nullptr;
    raster.pixels.resize(static_cast<size_t>(raster.width) * raster.height);
    rasterizer_.Fill(mesh, raster, raster.pixels.data(), raster.width);
    SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), raster.width * 4);
    return texture;
}

void SpriteCache::EndFrame() {
    const long long cutoff = frame_ - options_.idleFrames;
    for (auto it = records_.begin(); it != records_.end();) {
        Record& record = it->second;
        FreeUnusedSince(record, cutoff);
        it =
            record.entries.empty() && record.lastUsed < cutoff ? records_.erase(it) : std::next(it);
    }
    std::erase_if(owners_, [this](const auto& entry) { return entry.second.seen < frame_; });
    madeThisFrame_ = 0;
    ++frame_;
}

}  // namespace backends::sdl
