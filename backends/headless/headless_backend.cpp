/*
 * Draws a picture of the running game on request, or reports that it can't, depending on how the
 * program is built. With drawing compiled in, Capture() renders the runtime through an offscreen
 * renderer that is kept between calls, and WriteScreenshot() passes the result on as a PNG.
 * Without it, the same methods log an error and return failure, so callers need no conditional
 * code.
 */
#include "backends/headless/headless_backend.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"

#if BRICKLANE_HEADLESS_DRAWS
#include "backends/sdl/offscreen_renderer.h"
#include "backends/sdl/png.h"
#endif

namespace backends {

CapturedFrame::Pixel CapturedFrame::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Widening `y` first keeps the offset from overflowing int.
    const std::uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

#if BRICKLANE_HEADLESS_DRAWS

struct HeadlessBackend::Drawing {
    sdl::OffscreenRenderer renderer;
    Drawing(int w, int h) : renderer(w, h) {}
};

bool HeadlessBackend::CanDraw() {
    return true;
}

std::optional<CapturedFrame> HeadlessBackend::Capture(engine::Runtime& runtime) {
    const auto& input = runtime.Subsystem<engine::InputSystem>();
    int w = input.screenWidth(), h = input.screenHeight();
    // A renderer has a fixed size, so a changed screen size needs a new one.
    if (!drawing_ || drawing_->renderer.width() != w || drawing_->renderer.height() != h)
        drawing_ = std::make_unique<Drawing>(w, h);
    if (!drawing_->renderer.valid()) {
        engine::Debug::LogError("cannot draw offscreen", "Headless");
        return std::nullopt;
    }
    sdl::Image image = drawing_->renderer.Render(runtime);
    return CapturedFrame{image.width, image.height, std::move(image.rgba)};
}

bool HeadlessBackend::WriteScreenshot(engine::Runtime& runtime, const std::filesystem::path& path) {
    std::optional<CapturedFrame> frame = Capture(runtime);
    return frame && sdl::WritePng(path, {frame->width, frame->height, std::move(frame->rgba)});
}

#else

// Even when empty it must be a complete type, or the unique_ptr to it could not be destroyed.
struct HeadlessBackend::Drawing {};

bool HeadlessBackend::CanDraw() {
    return false;
}

std::optional<CapturedFrame> HeadlessBackend::Capture(engine::Runtime&) {
    engine::Debug::LogError("this build cannot draw pictures (built without SDL)", "Headless");
    return std::nullopt;
}

bool HeadlessBackend::WriteScreenshot(engine::Runtime& runtime, const std::filesystem::path&) {
    return Capture(runtime).has_value();
}

#endif

// Defined here and not in the header because Drawing is complete only in this file.
HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

}  // namespace backends
