#pragma once
// What UI widgets tell game code (click lists, value changes) and how a component says it
// wants the UI's pointer events.

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/guarded.h"
#include "engine/object.h"

namespace engine {

struct PointerEventData;

// A list of listeners, called in the order they were added. A listener bound to a
// component is skipped once that component is gone, so a button that outlives the screen
// that wired it never calls into freed code.
template <class... Args>
class UIEvent {
  public:
    explicit UIEvent(const Object* context = nullptr) : context_(context) {}

    void AddListener(std::function<void(Args...)> listener, const Component* owner = nullptr) {
        Listener l;
        l.call = std::move(listener);
        if (owner) l.owner = owner->anchor();
        listeners_.push_back(std::move(l));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Listeners added or removed while it runs take effect from the next call.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (const Listener& l : copy) {
            if (l.owner && !l.owner->object) continue;
            const Object* context = l.owner ? l.owner->object : context_;
            Guarded(context, [&] { l.call(args...); });
        }
    }

  private:
    struct Listener {
        std::function<void(Args...)> call;
        std::shared_ptr<Anchor> owner;  // empty: bound to nothing
    };
    const Object* context_;
    std::vector<Listener> listeners_;
};

// Mixed into a component to make its object a target of UI pointer events:
//   class HoldButton : public engine::Component, public engine::UIPointerReceiver { ... };
// A press goes to the first object, from the one under the pointer up through its parents,
// with an enabled receiver of presses (down, up, click); a drag to the first with a
// receiver of drags (begin, drag, end). Every enabled component of that object then hears
// the event through its Component virtuals (OnPointerDown, OnBeginDrag, ...), so a game
// component sitting next to a Button or a ScrollRect needs no marker of its own.
class UIPointerReceiver {
  public:
    virtual ~UIPointerReceiver() = default;
    virtual bool receivesPress() const { return true; }
    virtual bool receivesDrag() const { return false; }
    // The press that may become a drag of this object has begun (a scroll view stops
    // coasting here, so a finger can catch it).
    virtual void OnInitializePotentialDrag(PointerEventData& data) { (void)data; }
};

}  // namespace engine
