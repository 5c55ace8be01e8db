#pragma once
// What a platform backend does for the runtime: feed input, draw the frame, and the few
// device requests. The headless backend (backends/headless) does nothing visible and
// records requests for tests; the SDL backend (backends/sdl) opens a real window.

#include <string>
#include <vector>

namespace engine {

class Runtime;

class Backend {
  public:
    virtual ~Backend() = default;
    // Start of a frame: push the platform's pointer, touch and key events (y flipped to a
    // bottom-left origin) into runtime.Subsystem<InputSystem>().
    virtual void PollInput(Runtime& runtime) { (void)runtime; }
    // Draw the frame (after LateUpdate).
    virtual void Render(Runtime& runtime) { (void)runtime; }
    // Open a web address. Only called with addresses the runtime has checked.
    virtual void OpenURL(const std::string& url) = 0;
    virtual const char* Name() const = 0;
};

}  // namespace engine
