#pragma once
// An SDK callback list, the way the SDKs expose their events: handlers are added and removed
// from the game's main thread while the SDK raises the event on its own thread. Raising calls
// a copy of the list taken under the lock, so a handler may add or remove handlers (or call
// back into the SDK) while it runs; one removed during a raise may still get that one call.

#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// Writes a handler failure to the console; a throwing handler must not take the SDK down.
void ReportSdkHandlerFailure(std::string_view what);

template <class... Args>
class SdkEvent {
  public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    SdkEvent() = default;
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    Token Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Remove(Token token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }

    // For the simulators: calls every handler with `args`.
    void Invoke(const Args&... args) const {
        std::vector<std::pair<Token, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (const auto& [token, handler] : copy) {
            if (!handler) continue;
            try {
                handler(args...);
            } catch (const std::exception& e) {
                ReportSdkHandlerFailure(e.what());
            } catch (...) {
                ReportSdkHandlerFailure("unknown exception");
            }
        }
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 1;
};

}  // namespace services
