#include "backends/sdl/frame_renderer.h"

#include <SDL.h>

#include <cmath>

#include "backends/sdl/text.h"
#include "engine/input.h"
#include "engine/runtime.h"

namespace backends::sdl {
namespace {

Affine2D ToSdl(const engine::Affine2D& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.f));
}

// Particles without a sprite are round dots: one unit circle, scaled to each dot's radius.
const engine::Mesh& UnitDot() {
    static const engine::Sprite dot = [] {
        engine::Sprite s("dot");
        s.Circle({0, 0}, 1, engine::Color::white());
        return s;
    }();
    return dot.Tessellate();
}

// A UI image without a sprite is a plain rectangle over its rect.
engine::Mesh RectMesh(const engine::Rect& r) {
    engine::Mesh m;
    const engine::Color w = engine::Color::white();
    m.vertices = {{{r.x, r.y}, w},
                  {{r.x + r.width, r.y}, w},
                  {{r.x + r.width, r.y + r.height}, w},
                  {{r.x, r.y + r.height}, w}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// Stretches `from` (y up) onto `to` (y up): how an image's sprite fills its rect.
Affine2D Fit(const engine::Rect& from, const engine::Rect& to) {
    float sx = from.width > 0 ? to.width / from.width : 0;
    float sy = from.height > 0 ? to.height / from.height : 0;
    return {sx, 0, 0, sy, to.x - from.x * sx, to.y - from.y * sy};
}

// Scale about a point: a held button shrinks towards its own centre.
Affine2D ScaleAbout(engine::Vector2 centre, float s) {
    return {s, 0, 0, s, centre.x * (1 - s), centre.y * (1 - s)};
}

class ClipScope {
  public:
    ClipScope(SDL_Renderer* r, TriangleBatch& batch, const engine::UIDrawItem& item,
              const Affine2D& toPixels)
        : renderer_(r), batch_(batch), active_(item.clipped) {
        if (!active_) return;
        batch_.Flush();  // what is queued was not meant to be clipped
        engine::Vector2 a = toPixels.Apply({item.clip.x, item.clip.y});
        engine::Vector2 b =
            toPixels.Apply({item.clip.x + item.clip.width, item.clip.y + item.clip.height});
        SDL_Rect rect{static_cast<int>(std::floor(std::min(a.x, b.x))),
                      static_cast<int>(std::floor(std::min(a.y, b.y))),
                      static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                      static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
    ~ClipScope() {
        if (!active_) return;
        batch_.Flush();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    SDL_Renderer* renderer_;
    TriangleBatch& batch_;
    bool active_;
};

// Only the left `fill` of the mesh's bounds, cut exactly in the mesh's own units.
void AddFilled(TriangleBatch& batch, const engine::Mesh& mesh, const Affine2D& transform,
               engine::Color tint, float fill) {
    fill = engine::Mathf::Clamp01(fill);
    if (!(fill > 0)) return;
    if (fill >= 1) return batch.Add(mesh, transform, tint);
    engine::Rect b = mesh.bounds();
    batch.Add(engine::ClipLeftOf(mesh, b.x + b.width * fill), transform, tint);
}

struct TextPlacement {
    engine::Vector2 screenPoint;
    HAlign align;
    VAlign valign;
};

TextPlacement PlaceText(const engine::UIDrawItem& item) {
    const engine::Rect& r = item.screenRect;
    int anchor = static_cast<int>(item.alignment);
    int column = anchor % 3, row = anchor / 3;  // the anchors run upper-left .. lower-right
    float x = column == 0 ? r.x : column == 1 ? r.x + r.width / 2 : r.x + r.width;
    float y = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 : r.y;
    HAlign h = column == 0 ? HAlign::Left : column == 1 ? HAlign::Center : HAlign::Right;
    VAlign v = row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
    return {{x, y}, h, v};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SpritePath path, SpriteCache::Options cache)
    : renderer_(renderer),
      path_(path),
      batch_(renderer),
      sprites_(renderer, batch_, cache),
      shades_(renderer),
      text_(std::make_unique<TextRenderer>(renderer)) {
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE);
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(engine::Runtime& runtime, int width, int height) {
    const auto& input = runtime.Subsystem<engine::InputSystem>();
    engine::Vector2 screen{static_cast<float>(input.screenWidth()),
                           static_cast<float>(input.screenHeight())};
    // A new scene's pictures are made in its first frames; the last scene's go first rather
    // than idling out beside them, so a scene change does not hold both scenes' pictures.
    const engine::Scene* scene = runtime.activeScene();
    if (scene && scene->name() != sceneShown_) {
        if (!sceneShown_.empty()) sprites_.ForgetPictures();
        sceneShown_ = scene->name();
    }
    engine::RenderList world = engine::CollectRenderList(runtime);
    engine::Color bg = world.camera.background;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(renderer_);
    DrawWorld(world, width, height);
    DrawUI(engine::CollectUIDrawList(runtime), screen, width, height);
    EndFrame();
}

void FrameRenderer::EndFrame() {
    batch_.Flush();
    sprites_.EndFrame();
}

void FrameRenderer::DrawSprite(const engine::Mesh& mesh, const Affine2D& toPixels,
                               engine::Color tint, float fill, const void* owner) {
    if (path_ == SpritePath::Textures) return sprites_.Draw(mesh, toPixels, tint, fill, owner);
    AddFilled(batch_, mesh, toPixels, tint, fill);
}

void FrameRenderer::DrawWorld(const engine::RenderList& list, int width, int height) {
    sprites_.SetTargetSize(width, height);
    Affine2D view =
        Affine2D::WorldToPixels(list.camera.center, list.camera.orthographicSize, width, height);
    for (const auto& item : list.world) {
        if (item.isDots) {
            DrawDots(item.dots, view);
        } else if (item.sprite.mesh) {
            DrawSprite(*item.sprite.mesh, view * ToSdl(item.sprite.toWorld), item.sprite.tint, 1,
                       item.sprite.owner);
        }
    }
    batch_.Flush();
}

void FrameRenderer::DrawDots(const std::vector<engine::WorldDot>& dots, const Affine2D& view) {
    for (const engine::WorldDot& dot : dots) {
        const engine::Mesh& mesh = dot.mesh ? *dot.mesh : UnitDot();
        DrawSprite(mesh, view * Affine2D::TRS(dot.position, 0, {dot.radius, dot.radius}), dot.color,
                   1, nullptr);
    }
}

void FrameRenderer::DrawUI(const std::vector<engine::UIDrawItem>& items, engine::Vector2 screen,
                           int width, int height) {
    if (screen.x <= 0 || screen.y <= 0) return;
    sprites_.SetTargetSize(width, height);
    float kx = static_cast<float>(width) / screen.x, ky = static_cast<float>(height) / screen.y;
    Affine2D toPixels{kx, 0, 0, -ky, 0, static_cast<float>(height)};
    for (const engine::UIDrawItem& item : items) {
        ClipScope clip(renderer_, batch_, item, toPixels);
        if (item.kind == engine::UIDrawItem::Kind::Image)
            DrawImage(item, toPixels);
        else
            DrawText(item, toPixels, ky);
    }
    batch_.Flush();
}

void FrameRenderer::DrawImage(const engine::UIDrawItem& item, const Affine2D& toPixels) {
    Affine2D m = toPixels * ToSdl(item.toScreen);
    if (item.pressed) m = m * ScaleAbout(item.localRect.center(), kPressedScale);
    if (item.sprite) {
        const engine::Mesh& mesh = item.sprite->Tessellate();
        const engine::Rect& bounds =
            path_ == SpritePath::Textures ? sprites_.Bounds(mesh) : mesh.bounds();
        DrawSprite(mesh, m * Fit(bounds, item.localRect), item.color, item.fillAmount, item.object);
    } else {
        DrawRect(item, m);
    }
}

// A plain rectangle upright on the screen is one filled rectangle; a turned one, triangles.
void FrameRenderer::DrawRect(const engine::UIDrawItem& item, const Affine2D& m) {
    const float fill = engine::Mathf::Clamp01(item.fillAmount);
    const bool upright = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    if (path_ == SpritePath::Triangles || !upright)
        return AddFilled(batch_, RectMesh(item.localRect), m, item.color, item.fillAmount);
    const engine::Rect& r = item.localRect;
    engine::Vector2 p = m.Apply({r.x, r.y}), q = m.Apply({r.x + r.width * fill, r.y + r.height});
    // Whole-pixel edges, where the triangles of the same rectangle would have them.
    float x0 = std::round(std::min(p.x, q.x)), x1 = std::round(std::max(p.x, q.x));
    float y0 = std::round(std::min(p.y, q.y)), y1 = std::round(std::max(p.y, q.y));
    if (!(x1 > x0 && y1 > y0 && fill > 0 && item.color.a > 0)) return;
    batch_.Flush();
    const engine::Color& c = item.color;
    SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
    const SDL_Color colour{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    const SDL_Rect whole{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                         static_cast<int>(y1 - y0)};
    constexpr int kLargeShade = 64 * 64;  // pixels; below it a fill is as quick
    if (software_ && c.a < 1 && whole.w * whole.h >= kLargeShade && shades_.Fill(whole, colour))
        return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderFillRectF(renderer_, &rect);
}

// Text is laid out upright in the element's rectangle; a turned label is not needed by
// any screen of the game, so rotation is not applied to text.
void FrameRenderer::DrawText(const engine::UIDrawItem& item, const Affine2D& toPixels,
                             float scale) {
    int pixelSize = static_cast<int>(
        std::lround(static_cast<float>(item.fontSize) * std::fabs(item.scale.y) * scale));
    if (pixelSize <= 0) return;
    TextPlacement at = PlaceText(item);
    batch_.Flush();  // text goes on top of what came before it
    text_->Draw(item.text, toPixels.Apply(at.screenPoint),
                {pixelSize, item.color, at.align, at.valign});
}

}  // namespace backends::sdl
