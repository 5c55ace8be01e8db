#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {
const std::string kNoName;
const std::string kUntagged = "Untagged";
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
    if (enabled_ == value) return;
    enabled_ = value;
    if (Runtime::HasCurrent()) Runtime::Current().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
        Debug::LogWarning("cannot start a routine: the object '" + name() + "' is inactive",
                          TypeName());
        return {};
    }
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    Runtime::Current().StopRoutine(routine);
}

void Component::StopAllCoroutines() {
    Runtime::Current().StopRoutinesOf(*this);
}

void Component::RegisterMethod(const std::string& methodName, std::function<void()> method) {
    methods_[methodName] = std::move(method);
}

void Component::Invoke(const std::string& methodName, float delay) {
    InvokeRepeating(methodName, delay, 0);
}

void Component::InvokeRepeating(const std::string& methodName, float delay, float repeatRate) {
    auto it = methods_.find(methodName);
    if (it == methods_.end()) {
        Debug::LogError(
            "Trying to Invoke method: " + TypeName() + "." + methodName + " couldn't be called.",
            TypeName());
        return;
    }
    Runtime::Current().AddInvoke(*this, methodName, it->second, delay, repeatRate);
}

void Component::Invoke(std::function<void()> call, float delay) {
    Runtime::Current().AddInvoke(*this, "", std::move(call), delay, 0);
}

bool Component::IsInvoking(const std::string& methodName) const {
    return Runtime::Current().HasInvoke(*this, &methodName);
}

bool Component::IsInvoking() const {
    return Runtime::Current().HasInvoke(*this, nullptr);
}

void Component::CancelInvoke() {
    Runtime::Current().CancelInvokes(*this, nullptr);
}

void Component::CancelInvoke(const std::string& methodName) {
    Runtime::Current().CancelInvokes(*this, &methodName);
}

}  // namespace engine
