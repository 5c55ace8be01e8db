/*
 * Builds the backend, screenshot function and sound of a run, with or without a window. The caller
 * moves the backend into its runtime, then calls AttachTo, and calls DetachFrom before that
 * runtime is destroyed. The stored functions keep a plain pointer to the backend, so they may be
 * called only while it exists.
 */
#include "app/face.h"

#include <cstdio>

#include "app/game_setup.h"
#include "backends/headless/headless_backend.h"
#include "engine/audio.h"

#if BRICKLANE_HAVE_SDL
#include <SDL.h>

#include "backends/sdl/window_backend.h"
#endif

namespace app {

void Say(const std::string& line) {
    std::fprintf(stderr, "bricklane: %s\n", line.c_str());
}

void Face::AttachTo(engine::Runtime& runtime) {
    attach(runtime);
#if BRICKLANE_HAVE_SDL
    if (audio) runtime.Subsystem<engine::AudioSystem>().AttachOutput(&audio->output());
#endif
}

void Face::DetachFrom(engine::Runtime& runtime) {
#if BRICKLANE_HAVE_SDL
    runtime.Subsystem<engine::AudioSystem>().AttachOutput(nullptr);
#else
    (void)runtime;
#endif
}

Face HeadlessFace() {
    Face face;
    auto backend = std::make_unique<backends::HeadlessBackend>();
    // Taken before the move empties the unique_ptr; the object itself stays at the same address.
    auto* raw = backend.get();
    face.screenshot = [raw](engine::Runtime& rt, const std::filesystem::path& path) {
        return raw->WriteScreenshot(rt, path);
    };
    face.backend = std::move(backend);
    return face;
}

bool WindowFace(bool fullscreen, Face& face) {
#if BRICKLANE_HAVE_SDL
    backends::sdl::WindowOptions w;
    w.fullscreen = fullscreen;
    auto window = std::make_unique<backends::sdl::WindowBackend>(w);
    // Failing here leaves the caller's face untouched, as nothing has been stored in it yet.
    if (!window->open()) {
        Say(window->error() + " (use --headless to run without a window)");
        return false;
    }
    auto* raw = window.get();
    face.screenshot = [raw](engine::Runtime& rt, const std::filesystem::path& path) {
        return raw->WriteScreenshot(rt, path);
    };
    face.attach = [raw](engine::Runtime& rt) { raw->Attach(rt); };
    face.realTime = true;
    face.audio = std::make_unique<backends::sdl::AudioDevice>(&Clips());
    face.backend = std::move(window);
    return true;
#else
    (void)fullscreen;
    (void)face;
    Say("this build has no window (built without SDL); use --headless");
    return false;
#endif
}

void CloseWindowSystem(bool windowed) {
#if BRICKLANE_HAVE_SDL
    // Must run after the window and audio device are destroyed, which is why Play calls it outside
    // the block holding its Face.
    if (windowed) SDL_Quit();  // also lets go of what SDL set up behind the window
#else
    (void)windowed;
#endif
}

}  // namespace app
