/*
 * Gives components access to their object, their enabled switch, routines and delayed calls.
 * Routines and delayed calls are handed to two subsystems of the current runtime, which tell them
 * apart by the owning component, so those methods need a current runtime. Calls made by string
 * name are looked up in the component's own table when they are scheduled, so RegisterMethod must
 * come first.
 */
#include "engine/component.h"

#include "engine/delayed_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine_scheduler.h"
#include "engine/runtime.h"

namespace engine {

namespace {
// name() and tag() return references, so their fallbacks must be objects that outlive the call.
const std::string kNoName;
const std::string kUntagged = "Untagged";

RoutineScheduler& Routines() {
    return Runtime::Current().Subsystem<RoutineScheduler>();
}
DelayedCalls& Calls() {
    return Runtime::Current().Subsystem<DelayedCalls>();
}
}  // namespace

Component::~Component() = default;

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : kNoName;
}

Ref<GameObject> Component::gameObject() const {
    return Ref<GameObject>(gameObject_);
}

Ref<Transform> Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag : kUntagged;
}

void Component::SetEnabled(bool value) {
    // Setting the same value again stops here, so the runtime hears only of real changes.
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already updated when the runtime is told; with no runtime, only the flag
    // changes.
    if (Runtime::HasCurrent()) Runtime::Current().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

Coroutine Component::StartCoroutine(Routine routine) {
    // enabled_ is deliberately absent from this test: a disabled component on an active object can
    // still start routines. A refusal returns an empty Coroutine.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
        Debug::LogWarning("cannot start a routine: the object '" + name() + "' is inactive",
                          TypeName());
        return {};
    }
    return Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    Routines().Stop(routine);
}

void Component::StopAllCoroutines() {
    Routines().StopAllOf(*this);
}

void Component::RegisterMethod(const std::string& methodName, std::function<void()> method) {
    // Registering a name again replaces its method for later calls; those already scheduled hold
    // their own copy.
    methods_[methodName] = std::move(method);
}

void Component::Invoke(const std::string& methodName, float delay) {
    // A repeat of 0 means once: DelayedCalls reschedules only when the repeat is above 0.
    InvokeRepeating(methodName, delay, 0);
}

void Component::InvokeRepeating(const std::string& methodName, float delay, float repeatRate) {
    auto it = methods_.find(methodName);
    // An unknown name becomes an empty function, which ScheduleCall reports and drops.
    ScheduleCall(methodName, it == methods_.end() ? nullptr : it->second, delay, repeatRate);
}

void Component::ScheduleCall(std::string_view methodName, std::function<void()> call, float delay,
                             float repeatRate) {
    if (!call) {
        Debug::LogError("Trying to Invoke method: " + TypeName() + "." + std::string(methodName) +
                            " couldn't be called.",
                        TypeName());
        return;
    }
    Calls().Add(*this, methodName, std::move(call), delay, repeatRate);
}

void Component::Invoke(std::function<void()> call, float delay) {
    // Stored under an empty name, so the versions of IsInvoking and CancelInvoke without arguments
    // also cover it.
    Calls().Add(*this, "", std::move(call), delay, 0);
}

bool Component::IsInvoking(const std::string& methodName) const {
    return Calls().Has(*this, &methodName);
}

bool Component::IsInvoking() const {
    return Calls().Has(*this, nullptr);
}

void Component::CancelInvoke() {
    // A null name matches all calls of this component. They are only marked here and erased at the
    // end of a DelayedCalls run, so a running call may cancel others or itself.
    Calls().Cancel(*this, nullptr);
}

void Component::CancelInvoke(const std::string& methodName) {
    Calls().Cancel(*this, &methodName);
}

}  // namespace engine
