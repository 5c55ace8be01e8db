#pragma once
// The lifetime rule of the game's persistent components: the first one claims the static
// instance and survives every scene load; a copy placed in a later scene removes itself
// (the component only; its object stays).

#include "engine/game_object.h"

// Call from Awake. Returns false when `self` was a copy and has been removed.
template <class T>
bool ClaimSingleton(engine::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        engine::Destroy(engine::Ref<engine::Object>(self));
        return false;
    }
    instance = engine::Ref<T>(self);
    engine::DontDestroyOnLoad(self->gameObject());
    return true;
}
