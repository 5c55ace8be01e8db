#include "backends/sdl/window_backend.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <string_view>

#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/png.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace backends::sdl {
namespace {

using Kind = engine::RawPointerEvent::Kind;

bool KeyOf(SDL_Keycode key, engine::KeyCode& out) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = engine::KeyCode::Escape;
            return true;
        case SDLK_LEFT:
            out = engine::KeyCode::LeftArrow;
            return true;
        case SDLK_RIGHT:
            out = engine::KeyCode::RightArrow;
            return true;
        case SDLK_UP:
            out = engine::KeyCode::UpArrow;
            return true;
        case SDLK_DOWN:
            out = engine::KeyCode::DownArrow;
            return true;
        case SDLK_SPACE:
            out = engine::KeyCode::Space;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = engine::KeyCode::Return;
            return true;
        default:
            return false;
    }
}

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

engine::InputSystem& InputOf(engine::Runtime& runtime) {
    return runtime.Subsystem<engine::InputSystem>();
}

// An X display that offers no direct rendering (Xvfb, a remote display) leaves GL to
// Mesa's software rasteriser. Asked of the display itself, before GL is loaded at all:
// once loaded, its libraries stay in memory.
bool XDisplayHasNoGpu() {
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::string_view(video) != "x11") return false;
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using Open = void* (*)(const char*);
    using Query = int (*)(void*, const char*, int*, int*, int*);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(SDL_LoadFunction(x11, "XOpenDisplay"));
    auto query = reinterpret_cast<Query>(SDL_LoadFunction(x11, "XQueryExtension"));
    auto close = reinterpret_cast<Close>(SDL_LoadFunction(x11, "XCloseDisplay"));
    bool noGpu = false;
    if (void* display = open && query && close ? open(nullptr) : nullptr) {
        int opcode = 0, event = 0, error = 0;
        noGpu = !query(display, "DRI3", &opcode, &event, &error) &&
                !query(display, "DRI2", &opcode, &event, &error);
        close(display);
    }
    SDL_UnloadObject(x11);
    return noGpu;
}

// Mesa's GL without a graphics card (llvmpipe, softpipe) draws on the processor as SDL's
// own software renderer does, but keeps every texture in the game's memory besides its own
// compiler (some 80 MB in all); SDL's software renderer copies the same pictures with none
// of that.
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kRendererName = 0x1F01;  // GL_RENDERER
    const auto* name = reinterpret_cast<const char*>(getString(kRendererName));
    if (!name) return false;
    const std::string_view gl(name);
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (gl.find(cpu) != std::string_view::npos) return true;
    return false;
}

}  // namespace

WindowBackend::WindowBackend(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start video: ") + SDL_GetError();
        return;
    }
    startedVideo_ = true;
#if defined(__GLIBC__)
    // Sprite pictures come and go by the megabyte as scenes change. Left to itself glibc
    // raises the size it maps separately after each such free and then keeps freed pictures
    // in a heap it can seldom give back; a fixed threshold returns every one to the system.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Touches arrive as touches; the mouse events SDL would make up from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (XDisplayHasNoGpu()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!OpenWindow(options, SDL_RENDERER_SOFTWARE)) return;
    } else if (!OpenWindow(options, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return;
    } else if (DrawsOnTheCpu(renderer_)) {
        // The window is made again without GL, or SDL would still put its frames through GL.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!OpenWindow(options, SDL_RENDERER_SOFTWARE)) return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The sprites' pictures are anti-aliased, so frames are drawn at the window's own size.
    frame_ = std::make_unique<FrameRenderer>(renderer_);
    SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    lastPresent_ = SDL_GetPerformanceCounter();
}

bool WindowBackend::OpenWindow(const WindowOptions& options, Uint32 rendererFlags) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

WindowBackend::~WindowBackend() {
    frame_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::Attach(engine::Runtime& runtime) {
    SyncSize(runtime);
}

void WindowBackend::SyncSize(engine::Runtime& runtime) {
    if (!open()) return;
    int w = 0, h = 0, points = 0, unused = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &points, &unused);
    if (w <= 0 || h <= 0) return;  // minimised
    pixelWidth_ = w;
    pixelHeight_ = h;
    pointsToPixels_ = points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.f;
    auto& input = InputOf(runtime);
    if (input.screenWidth() != w || input.screenHeight() != h) input.SetScreenSize(w, h);
}

void WindowBackend::PollInput(engine::Runtime& runtime) {
    SyncSize(runtime);
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, runtime);
}

void WindowBackend::Handle(const SDL_Event& e, engine::Runtime& runtime) {
    auto& input = InputOf(runtime);
    auto mousePoint = [this](int x, int y) {
        return engine::Vector2{
            static_cast<float>(x) * pointsToPixels_,
            static_cast<float>(pixelHeight_) - static_cast<float>(y) * pointsToPixels_};
    };
    switch (e.type) {
        case SDL_QUIT:
            runtime.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncSize(runtime);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.PushMouse(Kind::Move, mousePoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonOf(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            input.PushMouse(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                            mousePoint(e.button.x, e.button.y), button);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e, runtime);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            engine::KeyCode key;
            if (e.key.repeat || !KeyOf(e.key.keysym.sym, key)) break;
            input.PushKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

// SDL's finger ids are large and arbitrary; the game's touches are numbered from 0 in the
// order the fingers land, reusing a number once its finger has lifted.
void WindowBackend::HandleFinger(const SDL_Event& e, engine::Runtime& runtime) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    engine::Vector2 p{f.x * static_cast<float>(pixelWidth_),
                      (1.f - f.y) * static_cast<float>(pixelHeight_)};
    auto it = fingers_.find(f.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& entry) { return entry.second == id; }))
            ++id;
        it = fingers_.emplace(f.fingerId, id).first;
        InputOf(runtime).PushTouch(Kind::Down, id, p);
        return;
    }
    if (it == fingers_.end()) return;
    InputOf(runtime).PushTouch(e.type == SDL_FINGERUP ? Kind::Up : Kind::Move, it->second, p);
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
}

void WindowBackend::DrawFrame(engine::Runtime& runtime) {
    frame_->Draw(runtime, pixelWidth_, pixelHeight_);
}

void WindowBackend::Render(engine::Runtime& runtime) {
    if (!open() || pixelWidth_ <= 0) return;
    DrawFrame(runtime);
    SDL_RenderPresent(renderer_);
    WaitForNextFrame();
}

void WindowBackend::WaitForNextFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto frameTicks = static_cast<std::uint64_t>(kFrameSeconds * frequency);
    std::uint64_t now = SDL_GetPerformanceCounter();
    std::uint64_t due = lastPresent_ + frameTicks;
    if (now < due) {
        // Sleep most of the way, then spin the last millisecond: SDL_Delay is coarse.
        double left = static_cast<double>(due - now) / frequency;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        while (SDL_GetPerformanceCounter() < due) {
        }
        now = due;
    }
    // After a long stall, start counting again rather than rushing to catch up.
    lastPresent_ = now - due < frameTicks ? due : now;
}

void WindowBackend::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Debug::LogWarning("cannot open " + url + ": " + SDL_GetError(), "Window");
}

bool WindowBackend::WriteScreenshot(engine::Runtime& runtime, const std::filesystem::path& path) {
    if (!open()) {
        engine::Debug::LogError("no window to take a screenshot of", "Window");
        return false;
    }
    DrawFrame(runtime);
    Image image{pixelWidth_, pixelHeight_,
                std::vector<std::uint8_t>(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4)};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             pixelWidth_ * 4) != 0) {
        engine::Debug::LogError(std::string("cannot read the window: ") + SDL_GetError(), "Window");
        return false;
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window is opaque
    return WritePng(path, image);
}

}  // namespace backends::sdl
