#pragma once
// Frames of the game drawn with no display at all: the software renderer on a memory
// surface, through the same FrameRenderer as the window. Used by the headless backend for
// screenshots, by tests that look at pixels, and by the benchmarks.
//
// With `supersample` 2 the frame is drawn at twice the size and each 2x2 block averaged,
// which gives the vector art smooth edges in the picture.

#include <memory>

#include "backends/sdl/draw.h"
#include "backends/sdl/png.h"

namespace engine {
class Runtime;
}

namespace backends::sdl {

class FrameRenderer;

class OffscreenRenderer {
  public:
    OffscreenRenderer(int width, int height, int supersample = 2);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool valid() const { return target_.valid(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws what the runtime shows now (its screen should be width x height) and returns
    // the picture, width x height; empty when the target could not be made.
    Image Render(engine::Runtime& runtime);

  private:
    int width_, height_, supersample_;
    OffscreenTarget target_;
    std::unique_ptr<FrameRenderer> frame_;
};

// Averages each k x k block of a (width*k) x (height*k) RGBA picture.
Image Downsample(const std::vector<std::uint8_t>& rgba, int width, int height, int k);

}  // namespace backends::sdl
