/*
 * Draws a runtime's frame into a memory target and hands back its pixels as an image. The target
 * is supersample times the asked size on each side, FrameRenderer draws over all of it, and
 * Downsample averages the blocks back when the factor is above 1. A target that could not be made
 * leaves no frame renderer, and Render then returns an empty image.
 */
#include "backends/sdl/offscreen_renderer.h"

#include <algorithm>

namespace backends::sdl {

// The clamped member, not the parameter, sizes the target, so supersample_ has to stay declared
// before target_. frame_ is declared after target_ and so is destroyed first, while the renderer
// it uses still exists.
OffscreenRenderer::OffscreenRenderer(int width, int height, int supersample, SpritePath path)
    : width_(width),
      height_(height),
      supersample_(std::max(1, supersample)),
      target_(width * supersample_, height * supersample_) {
    if (target_.valid())
        frame_ = std::make_unique<FrameRenderer>(target_.renderer(), path, ExactPictures());
}

SpriteCache::Options OffscreenRenderer::ExactPictures() {
    SpriteCache::Options options;
    options.settleFrames = 1;           // a sprite at rest is exact from its first frame,
    options.moving = 0.005f;            // a moving one at its exact scale (particles stay loose)
    options.refineSamplesPerFrame = 0;  // a picture has to be right when it is taken
    return options;
}

OffscreenRenderer::~OffscreenRenderer() = default;

Image OffscreenRenderer::Render(engine::Runtime& runtime) {
    if (!frame_) return {};
    frame_->Draw(runtime, target_.width(), target_.height());
    // A frame is opaque, as the window is.
    if (supersample_ == 1) return {width_, height_, target_.ReadPixels(true)};
    return Downsample(target_.ReadPixels(true), width_, height_, supersample_);
}

Image Downsample(const std::vector<std::uint8_t>& rgba, int width, int height, int k) {
    Image out{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (k <= 0 || rgba.size() != out.rgba.size() * static_cast<size_t>(k * k)) return {};
    const size_t bigRow = static_cast<size_t>(width) * k * 4;
    std::vector<int> sums(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < k; ++dy) {
            const std::uint8_t* row = rgba.data() + (static_cast<size_t>(y) * k + dy) * bigRow;
            for (int x = 0; x < width; ++x)
                for (int dx = 0; dx < k; ++dx, row += 4)
                    for (int c = 0; c < 4; ++c) sums[static_cast<size_t>(x) * 4 + c] += row[c];
        }
        std::uint8_t* dst = out.rgba.data() + static_cast<size_t>(y) * width * 4;
        // Division rounds down: a 2x2 block of 255, 255, 255 and 254 sums to 1019 and gives 254.
        // Opaque input stays opaque, as 1020 / 4 is 255.
        for (size_t i = 0; i < sums.size(); ++i)
            dst[i] = static_cast<std::uint8_t>(sums[i] / (k * k));
    }
    return out;
}

}  // namespace backends::sdl
