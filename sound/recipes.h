#pragma once
// The recipe tables behind the clip library: one entry per clip, in a fixed order.

#include <string_view>
#include <vector>

namespace sound {

struct Recipe {
    std::string_view name;
    bool loopable;
    int sampleRate;
    std::vector<float> (*make)();  // raw samples; the library normalises them
};

const std::vector<Recipe>& InterfaceRecipes();  // clicks, pops, whooshes, jingles
const std::vector<Recipe>& MachineRecipes();    // engines, stones, hydraulics, pump, water
const std::vector<Recipe>& MusicRecipes();      // the three music loops

}  // namespace sound
