// The window backend's input, on SDL's dummy video driver (no display needed): SDL events
// in, the engine's touches, buttons and keys out.
#include "backends/sdl/window_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input.h"
#include "engine/runtime.h"

namespace apptest {
namespace {

using namespace engine;

// Each test gets its own runtime, which owns the window backend under test. A test pushes SDL
// events into SDL's own queue, and they show in the input system after the next Step, so a Step
// has to stand between a push and its checks.
class WindowBackendTest : public ::testing::Test {
  protected:
    // The raw pointer is stored before the backend is moved into the options, since the owner
    // gives up its hold there. The driver variable has to be set before SDL starts its video.
    static engine::RuntimeOptions WithWindow(backends::sdl::WindowBackend*& window) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto owned = std::make_unique<backends::sdl::WindowBackend>();
        window = owned.get();
        engine::RuntimeOptions options;
        options.backend = std::move(owned);
        return options;
    }
    WindowBackendTest() : rt(WithWindow(window)) {}
    void SetUp() override {
        // Skipping returns from SetUp at once, so nothing is attached to a window that did not
        // open, and the test body does not run.
        if (!window->open()) GTEST_SKIP() << "no dummy video driver: " << window->error();
        window->Attach(rt);
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    InputSystem& input() { return rt.Subsystem<InputSystem>(); }
    // SDL events are a union, so the coordinates go into the member that matches the type: motion
    // for a move, button for a press or release.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Finger positions are shares of the window from 0 to 1, not pixels: x 0.25 on a 1280 wide
    // window is 320.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    // Has to stay declared before rt: members are initialized in this order, and a later null
    // initializer would wipe out the pointer that WithWindow stored.
    backends::sdl::WindowBackend* window = nullptr;
    Runtime rt;
};

TEST_F(WindowBackendTest, TheScreenIsTheWindowsSize) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

TEST_F(WindowBackendTest, TheMouseIsTouchZeroWithItsPhasesAndYCountsUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    rt.Step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    // SDL counts y from the top and the engine from the bottom: 720 - 20 = 700.
    EXPECT_EQ(input().GetTouch(0).position, (Vector2{100, 700}));
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    Mouse(SDL_MOUSEMOTION, 130, 20);
    rt.Step();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    rt.Step();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    Mouse(SDL_MOUSEBUTTONUP, 130, 20);
    rt.Step();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one step and is gone from the list in the next.
    rt.Step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(WindowBackendTest, FingersAreNumberedFromZeroInTheOrderTheyLand) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 4242, 0.75f, 0.5f);
    rt.Step();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(input().GetTouch(0).position, (Vector2{320, 360}));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
    Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    // The first step reports the lifted finger as ended, the second drops it and frees number 0.
    // The other finger keeps number 1.
    rt.Step();
    rt.Step();
    Finger(SDL_FINGERDOWN, 777, 0.5f, 0.1f);
    rt.Step();
    ASSERT_EQ(input().touchCount(), 2);
    bool reused = false;
    for (const Touch& t : input().touches())
        reused |= t.fingerId == 0 && t.phase == TouchPhase::Began;
    EXPECT_TRUE(reused) << "a new finger takes the lowest free number";
}

TEST_F(WindowBackendTest, KeysReachTheGameAndEscapeIsTheBackKey) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Each key is let go before the next one, which matters for the first two: both map to Escape,
    // and the second has to count as a new press.
    for (Case c : {Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape},
                   Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_RIGHT, KeyCode::RightArrow}}) {
        Key(SDL_KEYDOWN, c.sdl);
        rt.Step();
        EXPECT_TRUE(input().GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        Key(SDL_KEYUP, c.sdl);
        rt.Step();
        EXPECT_FALSE(input().GetKey(c.key)) << SDL_GetKeyName(c.sdl);
    }
}

TEST_F(WindowBackendTest, ClosingTheWindowAsksTheGameToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    rt.Step();
    EXPECT_TRUE(rt.quitRequested());
}

}  // namespace
}  // namespace apptest
