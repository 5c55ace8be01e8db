#pragma once
// Draws one frame of the game onto any SDL_Renderer: the world through the main camera
// (engine::CollectRenderList), then the UI canvas on top (engine::CollectUIDrawList).
// The window and the offscreen screenshots share this code, so a screenshot shows exactly
// what the window would.
//
// Screen coordinates (the engine's Screen::width() x height(), origin bottom-left) are
// mapped onto the renderer's pixels with y turned down; a target twice the screen's size
// draws everything twice as large.
//
// Sprites (the world's, particles' and the UI's images) are drawn as textured quads from
// pictures made once at the scale they are shown, anti-aliased (SpriteDrawer). The older
// way, every sprite's triangles filled each frame, stays available as SpritePath::Triangles
// to compare against; it has no anti-aliasing of its own.

#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/draw.h"
#include "backends/sdl/shade_tiles.h"
#include "backends/sdl/sprite_drawer.h"
#include "backends/sdl/triangle_batch.h"
#include "engine/render_list.h"
#include "engine/ui_draw_list.h"

struct SDL_Renderer;

namespace engine {
class Runtime;
}

namespace backends::sdl {

class TextRenderer;

enum class SpritePath { Textures, Triangles };

class FrameRenderer {
  public:
    // The renderer must outlive this (text and sprite textures belong to it).
    explicit FrameRenderer(SDL_Renderer* renderer, SpritePath path = SpritePath::Textures,
                           SpriteCache::Options cache = {});
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Clears to the camera's background and draws the world and the UI of `runtime` onto
    // the renderer's whole output of `width` x `height` pixels, then ends the frame.
    void Draw(engine::Runtime& runtime, int width, int height);

    // The two halves, for callers that collect the lists themselves. `screen` is the
    // engine's screen size in pixels; `width` x `height` the target's. Call EndFrame after
    // each frame, so pictures no longer shown are let go.
    void DrawWorld(const engine::RenderList& list, int width, int height);
    void DrawUI(const std::vector<engine::UIDrawItem>& items, engine::Vector2 screen, int width,
                int height);
    void EndFrame();

    SpritePath path() const { return path_; }
    const SpriteCache& pictures() const { return sprites_.cache(); }

    // How much smaller a held button is drawn, so a press is felt as well as seen.
    static constexpr float kPressedScale = 0.93f;

  private:
    void DrawSprite(const engine::Mesh& mesh, const Affine2D& toPixels, engine::Color tint,
                    float fill, const void* owner);
    void DrawDots(const std::vector<engine::WorldDot>& dots, const Affine2D& view);
    void DrawImage(const engine::UIDrawItem& item, const Affine2D& toPixels);
    void DrawRect(const engine::UIDrawItem& item, const Affine2D& toLocal);
    void DrawText(const engine::UIDrawItem& item, const Affine2D& toPixels, float scale);

    SDL_Renderer* renderer_;
    SpritePath path_;
    TriangleBatch batch_;
    SpriteDrawer sprites_;
    ShadeTiles shades_;
    std::unique_ptr<TextRenderer> text_;
    bool software_ = false;
    std::string sceneShown_;  // the active scene of the last frame
};

}  // namespace backends::sdl
