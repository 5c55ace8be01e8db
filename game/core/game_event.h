#pragma once
// One event of the hub. Listeners run synchronously, in subscription order. A listener
// bound to a scene component is skipped once that component is gone (and pruned, so a
// long play does not pile up dead listeners); a listener bound to nothing stays for the
// rest of the run.

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/runtime.h"

template <class... Args>
class GameEvent {
public:
    using Listener = std::function<void(Args...)>;

    // A listener that acts only through global services; never skipped.
    void AddListener(Listener f) { listeners_.push_back({nullptr, false, std::move(f)}); }
    // A listener of a scene component: skipped once `owner` is destroyed.
    void AddListener(const engine::Component* owner, Listener f) {
        listeners_.push_back({owner ? owner->anchor() : nullptr, owner != nullptr, std::move(f)});
    }
    template <class C>
    void AddListener(C* owner, void (C::*method)(Args...)) {
        AddListener(static_cast<const engine::Component*>(owner),
                    [owner, method](Args... a) { (owner->*method)(a...); });
    }

    // Calls every live listener with the argument. Listeners added during the raise wait
    // for the next one; a nested raise completes first. An exception in a listener is
    // logged and the next listener still runs.
    void Invoke(Args... args) {
        ++depth_;
        size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (i >= listeners_.size()) break;  // all removed by a listener
            Entry& e = listeners_[i];
            if (e.bound && !e.owner->object) continue;
            Listener f = e.f;  // the listener may add listeners and move the vector
            engine::Runtime::Guard("EventManager", [&] { f(args...); });
        }
        if (--depth_ == 0) {
            std::erase_if(listeners_, [](const Entry& e) { return e.bound && !e.owner->object; });
        }
    }

    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners still stored (live ones and, until the next raise, dead bound ones).
    size_t storedListenerCount() const { return listeners_.size(); }

private:
    struct Entry {
        std::shared_ptr<engine::Anchor> owner;
        bool bound;
        Listener f;
    };
    std::vector<Entry> listeners_;
    int depth_ = 0;
};
