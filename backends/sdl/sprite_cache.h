#pragma once
// Pictures of sprites as textures of one renderer, made by SpriteRasterizer as they are
// shown and kept while they are used, so a frame copies pixels instead of filling
// triangles.
//
// Whoever draws a sprite (a sprite renderer, a UI element) is its owner. While an owner
// shows its sprite the same way frame after frame (same scale, turn, mirroring and tint,
// for `settleFrames` frames, or from its very first frame) it gets a picture made exactly
// so, drawn by a plain copy: no resampling, no tint to apply. While that keeps changing (a
// wheel turning, a pulse, a fade, a zoom, a window being resized) the renderer turns,
// stretches and tints a picture it already has, as long as the stretch stays within
// `moving` (and the picture carries no tint but the one wanted); only past that is one made
// (upright and untinted, the best to turn and tint; while it fades, its shapes fade together
// rather than each over the ones beneath). Particles and other draws with no
// owner take any picture within `loose`. When many sprites come to rest at once (the end of
// a zoom) their exact pictures are made a few each frame. A sprite may have several
// pictures at once (a tree drawn near and far, a button while held).
//
// Memory is bounded: pictures not drawn for `idleFrames` frames are freed, pictures a
// sprite stopped using half a second ago (before a zoom, say) go when a new one is made for
// it, and a new picture that would pass the budget first frees the least recently drawn
// ones. When even that is not enough (or the picture would be larger than a texture may
// be) the caller draws the triangles directly.
//
// Pictures are looked up by mesh address and checked against a fingerprint of the mesh
// (sizes and a sample of vertices), so a mesh tessellated anew in the same place is not
// mistaken for the old one.

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "backends/sdl/draw.h"
#include "backends/sdl/sprite_raster.h"
#include "engine/math.h"
#include "engine/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace backends::sdl {

struct SpriteCacheOptions {
    // The larger of these: a frame's pictures take about 20 bytes a pixel of the screen
    // (the backdrops are wider than it), so the busiest scene fits with room for a zoom's
    // pictures at any size, and the window stays well within its memory.
    std::size_t budgetBytes = std::size_t{32} << 20;
    std::size_t budgetBytesPerTargetPixel = 30;
    // A picture is exact when no point of the sprite lands farther than this from where
    // filling the triangles would put it.
    float exactPixels = 0.25f;
    float moving = 0.25f;  // shares of the wanted scale
    float loose = 0.12f;
    int settleFrames = 3;
    // Samples (a few nanoseconds each) of exact pictures a frame may make for sprites that
    // can make do with the picture they moved with a little longer; 0: no limit. One is
    // made each frame whatever its size.
    long long refineSamplesPerFrame = 1'500'000;
    int idleFrames = 120;
    int maxSide = 16384;  // pixels; the renderer's own limit applies too
};

class SpriteCache {
  public:
    using Options = SpriteCacheOptions;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        engine::Vector2 origin;  // pixel of the sprite's (0, 0), y down
        Affine2D map;            // sprite units to picture pixels, about the origin
        engine::Color tint = engine::Color::white();  // already multiplied in
        bool upright = false;  // made for turning: `map` only scales (and turns y down)
        std::vector<OpaqueSpan> opaque;
    };
    struct Request {
        Affine2D toPixels;  // how the sprite is to be drawn
        engine::Color tint = engine::Color::white();
        const void* owner = nullptr;
        bool upright = false;  // wanted upright whatever the owner does (a cut image)
    };
    struct Stats {
        std::size_t bytes = 0;
        int pictures = 0;
        long long made = 0;  // pictures rasterised since the cache was made
    };

    // Textures belong to `renderer`, which must outlive this.
    explicit SpriteCache(SDL_Renderer* renderer, Options options = {});
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The mesh's bounds, kept with its pictures.
    const engine::Rect& Bounds(const engine::Mesh& mesh);
    // The picture to draw the mesh with; null: draw the triangles instead.
    const Picture* Find(const engine::Mesh& mesh, const Request& request);
    // Ends a frame: frees idle pictures and forgets owners that were not drawn.
    void EndFrame();
    void Clear();

    Stats stats() const;
    const Options& options() const { return options_; }
    // The target the pictures are drawn on, for the budget.
    void SetTargetSize(int width, int height);
    std::size_t budget() const;

  private:
    struct Entry {
        Picture picture;
        long long lastUsed = 0;
        std::size_t bytes() const {
            return static_cast<std::size_t>(picture.width) * picture.height * 4;
        }
    };
    struct Record {
        std::uint64_t fingerprint = 0;
        engine::Rect bounds;
        float reach = 0;  // largest distance of the drawing from its origin, in units
        std::list<Entry> entries;
        long long lastUsed = 0;
    };
    struct Owner {
        Affine2D map;
        engine::Color tint;
        long long since = 0;  // frame it last changed
        long long seen = 0;
    };

    Record& RecordOf(const engine::Mesh& mesh);
    bool IsStill(const Request& request, const Record& record);
    Entry* NearestUsable(Record& record, const Request& request, float tolerance);
    bool Matches(const Picture& picture, const Request& request, const Record& record) const;
    const Picture* Make(Record& record, const engine::Mesh& mesh, const Affine2D& map,
                        engine::Color tint, engine::Vector2 phase, bool upright);
    SDL_Texture* MakeTexture(const engine::Mesh& mesh, SpriteRaster& raster);
    static engine::Vector2 PictureSize(const Record& record, const Affine2D& map);
    static long long SamplesFor(long long width, long long height);
    static long long SamplesFor(const Record& record, const Affine2D& map);
    bool MakeRoom(std::size_t bytes);
    std::list<Entry>::iterator Free(Record& record, std::list<Entry>::iterator it);
    void FreeUnusedSince(Record& record, long long frame);

    SDL_Renderer* renderer_;
    Options options_;
    int maxWidth_, maxHeight_;
    bool smooth_ = false;  // filtered textures (GPU renderers)
    SpriteRasterizer rasterizer_;
    std::unordered_map<const engine::Mesh*, Record> records_;
    std::unordered_map<const void*, Owner> owners_;
    long long frame_ = 1;
    std::size_t bytes_ = 0;
    int pictures_ = 0;
    long long made_ = 0;
    long long madeThisFrame_ = 0;  // samples
    long long targetPixels_ = 0;
    bool warnedBudget_ = false;
};

// Distance of two scales as the larger ratio of their sides, less one (0: the same).
float ScaleDistance(engine::Vector2 a, engine::Vector2 b);

// Pixels per unit along the sprite's own x and y under `m`.
engine::Vector2 ColumnLengths(const Affine2D& m);

}  // namespace backends::sdl
