#pragma once
// The backend of tests, CI and headless runs: nothing is shown on a screen and the clock
// moves only when the caller steps it. Device requests are recorded for tests to read.
//
// Frames are not drawn while the game runs (a headless run goes as fast as the machine
// allows); a picture is drawn only when asked for, offscreen with the same drawing code as
// the window, at the runtime's screen size.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine {
class Runtime;
}

namespace backends {

// One drawn frame: rows top to bottom, 4 bytes R G B A per pixel.
struct CapturedFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    // `y` counts from the top row; zero outside the picture.
    Pixel At(int x, int y) const;
};

class HeadlessBackend : public engine::Backend {
  public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    const char* Name() const override { return "headless"; }

    // False in builds without the SDL module: then no picture can be drawn.
    static bool CanDraw();
    // Draws what the runtime shows now; nullopt (and a console line) when it cannot.
    std::optional<CapturedFrame> Capture(engine::Runtime& runtime);
    // Capture() written as a PNG file. False with a console line on failure.
    bool WriteScreenshot(engine::Runtime& runtime, const std::filesystem::path& path);

    std::vector<std::string> openedUrls;

  private:
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;  // made on the first capture, kept for the next
};

}  // namespace backends
