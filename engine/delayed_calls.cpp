#include "engine/delayed_calls.h"

#include <algorithm>

#include "engine/guarded.h"

namespace engine {

namespace {
// Float frame times do not add up exactly: N frames of 1/N s must reach a one-second delay.
constexpr double kDueEpsilon = 1e-7;
}  // namespace

DelayedCalls::DelayedCalls(Runtime& runtime) : runtime_(runtime) {
    runtime.AddPhaseHook(FramePhase::DelayedCalls, [this] { Run(); });
    runtime.AddComponentStopHook([this](const Object& c, ComponentStop why) {
        if (why == ComponentStop::Destroyed) Cancel(c, nullptr);
    });
}

void DelayedCalls::Add(Object& owner, std::string_view name, std::function<void()> call,
                       float delay, float repeat) {
    auto rec = std::make_unique<Call>();
    rec->owner = owner.anchor();
    rec->ownerObject = &owner;
    rec->name = std::string(name);
    rec->call = std::move(call);
    rec->dueAt = runtime_.time().time + std::max(0.f, delay);
    rec->repeat = repeat;
    calls_.push_back(std::move(rec));
}

void DelayedCalls::Cancel(const Object& owner, const std::string* name) {
    for (auto& r : calls_)
        if (r->ownerObject == &owner && (!name || r->name == *name)) r->cancelled = true;
}

bool DelayedCalls::Has(const Object& owner, const std::string* name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& r) {
        return !r->cancelled && r->ownerObject == &owner && (!name || r->name == *name);
    });
}

int DelayedCalls::pendingCount() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const auto& r) {
        return !r->cancelled && r->owner->object != nullptr;
    }));
}

void DelayedCalls::Run() {
    const double now = runtime_.time().time;
    size_t count = calls_.size();  // calls added by a call wait for a later frame
    for (size_t i = 0; i < count; ++i) {
        Call* r = calls_[i].get();
        if (r->cancelled || r->dueAt > now + kDueEpsilon) continue;
        if (!r->owner->object || r->ownerObject->IsDestroying()) {
            r->cancelled = true;  // its owner goes at the end of this frame
            continue;
        }
        if (r->repeat > 0)
            r->dueAt += r->repeat;
        else
            r->cancelled = true;
        auto call = r->call;  // the call may cancel or add calls
        Guarded(GuardContext(r->ownerObject, r->name), call);
    }
    std::erase_if(calls_, [](const auto& r) { return r->cancelled || !r->owner->object; });
}

}  // namespace engine
