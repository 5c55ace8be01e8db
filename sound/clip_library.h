#pragma once
// Every clip of the game, synthesised once at start-up and kept for the whole run. Players
// hold plain pointers into the library, so it must outlive them.

#include <string_view>
#include <vector>

#include "sound/clip.h"

namespace sound {

class ClipLibrary {
  public:
    ClipLibrary();  // builds every clip (a fraction of a second)

    // nullptr for a name the library does not know.
    const Clip* Find(std::string_view name) const;
    const std::vector<Clip>& Clips() const { return clips_; }

    // The sound manager's named clips, in the order the manager declares them.
    static const std::vector<std::string_view>& ManagerClipNames();
    // "MenuMusic", "WorkMusic", "WashMusic".
    static const std::vector<std::string_view>& MusicNames();
    // Clips that scene components hold themselves (pump, meter, water gun, lift motor...).
    static const std::vector<std::string_view>& SceneClipNames();
    // All of the above, in that order: the order of Clips().
    static const std::vector<std::string_view>& AllNames();

  private:
    std::vector<Clip> clips_;
};

// Builds one clip by name, normalised; an empty clip with the given name when unknown.
Clip SynthesizeClip(std::string_view name);

}  // namespace sound
