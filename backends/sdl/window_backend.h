#pragma once
// The desktop face of the game: an SDL2 window the frames are drawn in, and the mouse,
// touch screen and keyboard as the game's input.
//
//   mouse          touch 0 and mouse buttons, with positions in window pixels (y up)
//   touch screen   one touch per finger; the first finger down is touch 0
//   Escape / AC Back   the device back key; the arrow keys, space and return as keys
//   closing the window   asks the runtime to quit
//
// The screen the game sees (Screen::width/height, so the UI canvas and the camera's
// aspect) follows the window's size in pixels, resizes included.
//
// Frames are paced to 60 a second: by the display's vertical sync where the renderer has
// it, and by a frame timer on top, so a faster display does not make more frames. The
// game's speed never depends on the frame rate anyway: the engine's fixed-step
// accumulator turns whatever time passed into fixed steps.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/backend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Runtime;
}

namespace backends::sdl {

class FrameRenderer;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Bricklane Haulers";
};

class WindowBackend : public engine::Backend {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Opens the window; check open() afterwards (error() says why it did not).
    explicit WindowBackend(const WindowOptions& options = {});
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    bool open() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    bool vsync() const { return vsync_; }

    // Tells the runtime the window's size before its first frame.
    void Attach(engine::Runtime& runtime);

    void PollInput(engine::Runtime& runtime) override;
    // Draws, shows the frame, then waits out the rest of the 60th of a second.
    void Render(engine::Runtime& runtime) override;
    void OpenURL(const std::string& url) override;
    const char* Name() const override { return "sdl"; }

    // Draws what the runtime shows now into the window and writes the window's pixels as
    // a PNG (the picture is shown with the next frame). False with a console line on failure.
    bool WriteScreenshot(engine::Runtime& runtime, const std::filesystem::path& path);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

  private:
    bool OpenWindow(const WindowOptions& options, std::uint32_t rendererFlags);
    void Handle(const SDL_Event& e, engine::Runtime& runtime);
    void HandleFinger(const SDL_Event& e, engine::Runtime& runtime);
    void SyncSize(engine::Runtime& runtime);
    void DrawFrame(engine::Runtime& runtime);
    void WaitForNextFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::string error_;
    bool startedVideo_ = false;
    bool vsync_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    float pointsToPixels_ = 1;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> the game's touch id
    std::uint64_t lastPresent_ = 0;
};

}  // namespace backends::sdl
