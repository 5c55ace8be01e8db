/*
 * Renders the clips from recipes and finds them by name. The constructor walks AllNames and calls
 * SynthesizeClip for each entry, which looks up the recipe, renders it, fades a one-shot's edges
 * and normalises the result. clips_ is filled only in the constructor, so the pointers Find hands
 * out stay valid while the library stays in place. The three name lists are joined in a fixed
 * order, which is also the order of clips_.
 */
#include "sound/clip_library.h"

#include <algorithm>

#include "sound/dsp.h"
#include "sound/recipes.h"

namespace sound {

namespace {

const Recipe* FindRecipe(std::string_view name) {
    // Tables are searched in this order and the first match wins. The loops go by reference
    // because the result points at the table's own entry, not at a copy.
    for (const auto* table : {&InterfaceRecipes(), &MachineRecipes(), &MusicRecipes()}) {
        for (const Recipe& recipe : *table) {
            if (recipe.name == name) return &recipe;
        }
    }
    return nullptr;
}

}  // namespace

Clip SynthesizeClip(std::string_view name) {
    Clip clip;
    clip.name = std::string(name);
    const Recipe* recipe = FindRecipe(name);
    // An unknown name still yields a clip, with the default rate and no samples, so its Duration
    // is 0. A listed name without a recipe would therefore be found by Find yet be empty.
    if (!recipe) return clip;
    clip.sampleRate = recipe->sampleRate;
    clip.loopable = recipe->loopable;
    std::vector<float> samples = recipe->make();
    // A one-shot must begin and end on silence, or it clicks however quietly it is played.
    if (!clip.loopable) dsp::FadeEdges(samples, clip.sampleRate);
    // Normalising comes after the fade so that the peak is measured on the final shape. The other
    // way round, a clip whose loudest sample lies within the faded edge would end up below the
    // common peak.
    dsp::Normalise(samples);
    clip.samples = samples;
    return clip;
}

ClipLibrary::ClipLibrary() {
    // One allocation up front keeps finished clips from being moved while the list grows.
    clips_.reserve(AllNames().size());
    for (std::string_view name : AllNames()) clips_.push_back(SynthesizeClip(name));
}

const Clip* ClipLibrary::Find(std::string_view name) const {
    // A linear scan with an exact, case-sensitive comparison.
    auto it = std::find_if(clips_.begin(), clips_.end(),
                           [name](const Clip& clip) { return clip.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

const std::vector<std::string_view>& ClipLibrary::ManagerClipNames() {
    // The views point at string literals, which live as long as the program. Each spelling must
    // equal a recipe's name exactly, including its mixed case, or the clip comes out empty.
    static const std::vector<std::string_view> names = {"stoneSound",
                                                        "TruckMove",
                                                        "StoneDropSound",
                                                        "ClosePopup",
                                                        "Popupsound",
                                                        "ButtonClick",
                                                        "PlayClickSound",
                                                        "LiftUpSound",
                                                        "ItemPick",
                                                        "ItemDrop",
                                                        "ItemMiss",
                                                        "TruckStartMove",
                                                        "TruckMove2",
                                                        "WorkingCompleteSound",
                                                        "TruckIdle",
                                                        "ZoomIn",
                                                        "ZoomOut",
                                                        "completedSound",
                                                        "WashItemWorkingComplete",
                                                        "UnlockItem",
                                                        "starSound"};
    return names;
}

const std::vector<std::string_view>& ClipLibrary::MusicNames() {
    static const std::vector<std::string_view> names = {"MenuMusic", "WorkMusic", "WashMusic"};
    return names;
}

const std::vector<std::string_view>& ClipLibrary::SceneClipNames() {
    static const std::vector<std::string_view> names = {"MachinePullSound",
                                                        "PumpSound",
                                                        "LiquidSound",
                                                        "MeterSound",
                                                        "waterGun",
                                                        "brush",
                                                        "selectionpanelSound",
                                                        "DrillSound",
                                                        "DropTreeSound",
                                                        "BlurSound",
                                                        "paintSound",
                                                        "soap",
                                                        "wax",
                                                        "buff",
                                                        "CementMix"};
    return names;
}

const std::vector<std::string_view>& ClipLibrary::AllNames() {
    static const std::vector<std::string_view> names = [] {
        // This is a copy, so the insertions leave the manager list alone. With 21 manager, 3 music
        // and 15 scene names, music takes indices 21 to 23 and scene clips 24 to 38; a name added
        // to an earlier list shifts the later ones.
        std::vector<std::string_view> all = ManagerClipNames();
        all.insert(all.end(), MusicNames().begin(), MusicNames().end());
        all.insert(all.end(), SceneClipNames().begin(), SceneClipNames().end());
        return all;
    }();
    return names;
}

}  // namespace sound
