/*
 * Keeps one map from path to builder, which Register fills and Instantiate searches. An exception
 * from a builder passes through to the caller.
 */
#include "game/ads/prefabs.h"

#include <map>
#include <utility>

#include "engine/log.h"

namespace {
// Function-local so templates can register themselves while the program starts.
std::map<std::string, Prefabs::Builder>& Registry() {
    static std::map<std::string, Prefabs::Builder> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(const std::string& path, Builder builder) {
    Registry()[path] = std::move(builder);
}

bool Prefabs::IsRegistered(const std::string& path) {
    return Registry().contains(path);
}

engine::Ref<engine::GameObject> Prefabs::Instantiate(const std::string& path,
                                                     engine::Ref<engine::Transform> parent) {
    auto it = Registry().find(path);
    // An empty builder can be registered too, and calling it would throw; it is handled as a
    // missing template, though IsRegistered still returns true for its path.
    if (it == Registry().end() || !it->second) {
        engine::Debug::LogError("no template at \"" + path + "\"", "Prefabs");
        return nullptr;
    }
    return it->second(std::move(parent));
}
