#pragma once
// The panel templates the ad package creates at run time ("Prefabs/InternetPanel", the
// policy panel...). Each template is a builder function registered under its resource path;
// creating one runs the builder under the given parent. Main thread only.

#include <functional>
#include <string>

#include "engine/game_object.h"

class Prefabs {
  public:
    // Builds the template's objects under `parent` (none: a root object) and returns its root.
    using Builder = std::function<engine::Ref<engine::GameObject>(engine::Ref<engine::Transform>)>;

    // A later registration under the same path replaces the earlier one.
    static void Register(const std::string& path, Builder builder);
    static bool IsRegistered(const std::string& path);
    // The new object; an empty handle (and one console line) for a path nobody registered.
    static engine::Ref<engine::GameObject> Instantiate(
        const std::string& path, engine::Ref<engine::Transform> parent = nullptr);
};
