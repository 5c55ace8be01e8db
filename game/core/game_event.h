#pragma once
// One event of the hub. Listeners run synchronously, in subscription order. A listener
// bound to a scene component is skipped once that component is gone (and pruned, so a
// long play does not pile up dead listeners); a listener bound to nothing stays for the
// rest of the run.
//
// Raising is on the hot path of every scripted sequence, so Invoke calls each stored
// listener in place instead of copying it. That is safe because every listener lives in
// its own heap cell that never moves: a listener may subscribe more listeners (the list
// of cells grows, the cells stay put) or clear the event (the cells are parked until the
// outermost raise is over) while it is running.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/guarded.h"
#include "engine/log.h"

template <class... Args>
class GameEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // A listener that acts only through global services; never skipped. A plain function
    // that already listens is not added again: the menu subscribes its global listeners on
    // every start, and the run must not collect a copy of each per visit.
    void AddListener(Listener f) {
        if (const auto* fn = f.template target<void (*)(Args...)>(); fn && Listens(*fn)) return;
        Add(nullptr, std::move(f));
    }
    // A listener of a scene component: skipped once `owner` is destroyed.
    void AddListener(const engine::Component* owner, Listener f) { Add(owner, std::move(f)); }
    template <class C>
    void AddListener(C* owner, void (C::*method)(Args...)) {
        AddListener(static_cast<const engine::Component*>(owner),
                    [owner, method](Args... a) { (owner->*method)(a...); });
    }

    // Calls every live listener with the argument. Listeners added during the raise wait
    // for the next one (a nested raise of this event already sees them); after
    // RemoveAllListeners inside a listener, no further listener of this raise runs. A nested
    // raise completes first. An exception in a listener is logged and the next one still runs.
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = listeners_.size();
        const unsigned generation = generation_;
        for (std::size_t i = 0; i < count && generation == generation_; ++i) {
            Entry& e = *listeners_[i];
            if (e.bound && !e.owner->object) {
                sawDead_ = true;
                continue;
            }
            Call(e.f, args...);
        }
        if (--depth_ == 0 && (sawDead_ || !parked_.empty())) Prune();
    }

    void RemoveAllListeners() {
        ++generation_;
        if (depth_ > 0) {
            // A listener of this event is running: keep the cells alive until the raise ends.
            for (auto& e : listeners_) parked_.push_back(std::move(e));
        }
        listeners_.clear();
    }

    // Listeners still stored (live ones and dead bound ones not yet pruned).
    std::size_t storedListenerCount() const { return listeners_.size(); }
    // Listeners that would run, bound to a component that lives; and bound to nothing.
    std::size_t boundListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(listeners_.begin(), listeners_.end(),
                          [](const auto& e) { return e->bound && e->owner->object; }));
    }
    std::size_t unboundListenerCount() const {
        return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                      [](const auto& e) { return !e->bound; }));
    }

  private:
    struct Entry {
        std::shared_ptr<engine::Anchor> owner;
        bool bound;
        Listener f;
    };

    // Pruning on subscribe as well keeps events that are subscribed on every scene start
    // but rarely or never raised (OnRewardedVideoCompleted) from growing without bound.
    static constexpr std::size_t kMinPruneSize = 16;

    void Add(const engine::Component* owner, Listener f) {
        if (depth_ == 0 && listeners_.size() >= pruneAt_) {
            Prune();
            pruneAt_ = std::max(kMinPruneSize, 2 * listeners_.size());
        }
        listeners_.push_back(std::make_unique<Entry>(
            Entry{owner ? owner->anchor() : nullptr, owner != nullptr, std::move(f)}));
    }

    bool Listens(void (*fn)(Args...)) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [fn](const auto& e) {
            const auto* held = e->f.template target<void (*)(Args...)>();
            return !e->bound && held && *held == fn;
        });
    }

    void Prune() {
        std::erase_if(listeners_, [](const std::unique_ptr<Entry>& e) {
            return e->bound && !e->owner->object;
        });
        parked_.clear();
        sawDead_ = false;
    }

    static void Call(Listener& f, Args... args) {
        engine::Guarded("EventManager", [&] { f(args...); });
    }

    std::vector<std::unique_ptr<Entry>> listeners_;
    std::vector<std::unique_ptr<Entry>> parked_;
    std::size_t pruneAt_ = kMinPruneSize;
    unsigned generation_ = 0;
    int depth_ = 0;
    bool sawDead_ = false;
};
