#pragma once
// The platform side of a run: the engine backend (headless, or the SDL window), how to take
// a picture of the frame, whether frames follow the wall clock, and the window's sound.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/runtime.h"

#if BRICKLANE_HAVE_SDL
#include "backends/sdl/audio_device.h"
#endif

namespace app {

using ScreenshotFn = std::function<bool(engine::Runtime&, const std::filesystem::path&)>;

struct Face {
    std::unique_ptr<engine::Backend> backend;
    // Headless runs draw a picture offscreen only when asked (and only in builds with SDL).
    ScreenshotFn screenshot;
    bool realTime = false;  // frames follow the wall clock (a window)
    std::function<void(engine::Runtime&)> attach = [](engine::Runtime&) {};
#if BRICKLANE_HAVE_SDL
    std::unique_ptr<backends::sdl::AudioDevice> audio;
#endif

    // Once the runtime has the backend: the window follows it and its sound plays.
    void AttachTo(engine::Runtime& runtime);
    // Before the runtime goes: the sound device lets go of its sources.
    void DetachFrom(engine::Runtime& runtime);
};

// "bricklane: <line>" on standard error.
void Say(const std::string& line);

Face HeadlessFace();
// False (with a line said) when no window can be opened.
bool WindowFace(bool fullscreen, Face& face);
// Lets SDL go after a windowed run (nothing for headless ones).
void CloseWindowSystem(bool windowed);

}  // namespace app
