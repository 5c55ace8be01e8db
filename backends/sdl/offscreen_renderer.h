#pragma once
// Frames of the game drawn with no display at all: the software renderer on a memory
// surface, through the same FrameRenderer as the window. Used by the headless backend for
// screenshots, by tests that look at pixels, and by the benchmarks.
//
// Sprites come anti-aliased from their pictures, so a frame at the screen's size already
// has smooth edges. With `supersample` 2 the frame is drawn at twice the size and each 2x2
// block averaged (what the triangle path needs for smooth edges). Every picture is made at
// exactly the scale it is shown, so a screenshot is as sharp as the art allows.

#include <memory>

#include "backends/sdl/draw.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/png.h"

namespace engine {
class Runtime;
}

namespace backends::sdl {

class OffscreenRenderer {
  public:
    OffscreenRenderer(int width, int height, int supersample = 1,
                      SpritePath path = SpritePath::Textures);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool valid() const { return target_.valid(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws what the runtime shows now (its screen should be width x height) and returns
    // the picture, width x height; empty when the target could not be made.
    Image Render(engine::Runtime& runtime);

    // The cached sprite pictures; null when the target could not be made.
    const FrameRenderer* frame() const { return frame_.get(); }

    // What a screenshot's pictures are made with: always at the exact scale shown.
    static SpriteCache::Options ExactPictures();

  private:
    int width_, height_, supersample_;
    OffscreenTarget target_;
    std::unique_ptr<FrameRenderer> frame_;
};

// Averages each k x k block of a (width*k) x (height*k) RGBA picture.
Image Downsample(const std::vector<std::uint8_t>& rgba, int width, int height, int k);

}  // namespace backends::sdl
