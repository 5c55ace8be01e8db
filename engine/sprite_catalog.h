#pragma once
// Sprites by name for the scene kit. The game plugs its art library in at start-up; a scene
// builder asking for a name the library does not have fails its scene's build.

#include <functional>
#include <string_view>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace engine {

class SpriteCatalog : public RuntimeSubsystem {
  public:
    using Lookup = std::function<const Sprite*(std::string_view name)>;

    explicit SpriteCatalog(Runtime&) {}
    void SetLookup(Lookup lookup) { lookup_ = std::move(lookup); }
    // nullptr when there is no library or it has no sprite of that name.
    const Sprite* Find(std::string_view name) const { return lookup_ ? lookup_(name) : nullptr; }

  private:
    Lookup lookup_;
};

}  // namespace engine
