/*
 * Hands a UI callback and its context object to Runtime::Guard.
 */
#include "engine/ui_event.h"

#include "engine/runtime.h"

namespace engine {

void GuardUICall(const Object* context, const std::function<void()>& call) {
    Runtime::Guard(context, call);
}

}  // namespace engine
