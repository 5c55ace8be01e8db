#pragma once
// Draws one frame of the game onto any SDL_Renderer: the world through the main camera
// (engine::CollectRenderList), then the UI canvas on top (engine::CollectUIDrawList).
// The window and the offscreen screenshots share this code, so a screenshot shows exactly
// what the window would.
//
// Screen coordinates (the engine's Screen::width() x height(), origin bottom-left) are
// mapped onto the renderer's pixels with y turned down; a target twice the screen's size
// draws everything twice as large, which is how screenshots are supersampled.

#include <memory>
#include <vector>

#include "backends/sdl/draw.h"
#include "backends/sdl/triangle_batch.h"
#include "engine/render_list.h"
#include "engine/ui_draw_list.h"

struct SDL_Renderer;

namespace engine {
class Runtime;
}

namespace backends::sdl {

class TextRenderer;

class FrameRenderer {
  public:
    // The renderer must outlive this (text textures belong to it).
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Clears to the camera's background and draws the world and the UI of `runtime` onto
    // the renderer's whole output of `width` x `height` pixels.
    void Draw(engine::Runtime& runtime, int width, int height);

    // The two halves, for callers that collect the lists themselves. `screen` is the
    // engine's screen size in pixels; `width` x `height` the target's.
    void DrawWorld(const engine::RenderList& list, int width, int height);
    void DrawUI(const std::vector<engine::UIDrawItem>& items, engine::Vector2 screen, int width,
                int height);

    // How much smaller a held button is drawn, so a press is felt as well as seen.
    static constexpr float kPressedScale = 0.93f;

  private:
    void DrawDots(const std::vector<engine::WorldDot>& dots, const Affine2D& view);
    void DrawImage(const engine::UIDrawItem& item, const Affine2D& toPixels);
    void DrawText(const engine::UIDrawItem& item, const Affine2D& toPixels, float scale);

    SDL_Renderer* renderer_;
    TriangleBatch batch_;
    std::unique_ptr<TextRenderer> text_;
};

}  // namespace backends::sdl
