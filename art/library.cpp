/*
 * Builds the drawings once, on the first request, and hands them out by name. The Library
 * constructor runs the Add functions into one vector and then indexes it, and TheLibrary keeps
 * that single object for the rest of the program. A request passes from Get through Find to
 * Lookup, so an unknown name costs a console line and yields an empty drawing instead of a null.
 * The named accessors at the end are Get with the name filled in.
 */
#include <algorithm>
#include <unordered_map>

#include "art/art.h"
#include "art/builders.h"
#include "art/levels/level1/level1_art.h"
#include "art/levels/level2/level2_art.h"
#include "art/levels/level3/level3_art.h"
#include "art/levels/level4/level4_art.h"
#include "art/levels/level5/level5_art.h"
#include "art/levels/level6/level6_art.h"
#include "art/levels/level7/level7_art.h"
#include "art/levels/stonecrusher/stonecrusher_art.h"
#include "engine/log.h"

namespace art {
namespace {

struct Library {
    std::vector<engine::Sprite> sprites;
    std::vector<std::string> names;
    std::unordered_map<std::string_view, const engine::Sprite*> byName;

    Library() {
        detail::AddMachines(sprites);
        detail::AddEarthFleet(sprites);
        detail::AddScenery(sprites);
        detail::AddWidgets(sprites);
        detail::AddFront(sprites);
        detail::AddBuildFleet(sprites);
        detail::AddLevel1Art(sprites);
        detail::AddLevel2Art(sprites);
        detail::AddLevel3Art(sprites);
        detail::AddLevel4Art(sprites);
        detail::AddStoneCrusherArt(sprites);
        detail::AddPrepScenes(sprites);
        detail::AddBuildingLevelArt(sprites);
        detail::AddHouseLevelArt(sprites);
        detail::AddPaintingLevelArt(sprites);
        detail::AddDecorationLevelArt(sprites);
        detail::AddLevel5Art(sprites);
        detail::AddLevel6Art(sprites);
        detail::AddLevel7Art(sprites);
        for (const engine::Sprite& s : sprites) names.push_back(s.name());
        // The index holds addresses inside sprites, so it is filled after the last push_back; a
        // later one could move the elements and leave it dangling. emplace keeps the first sprite
        // of a duplicated name, while names lists both.
        for (const engine::Sprite& s : sprites) byName.emplace(s.name(), &s);
    }
};

// Add functions must not call Get or Find: that would re-enter this static during its own
// construction, which is undefined behaviour.
const Library& TheLibrary() {
    static const Library library;
    return library;
}

}  // namespace

const engine::Sprite* Lookup(std::string_view name) {
    const Library& lib = TheLibrary();
    auto it = lib.byName.find(name);
    return it != lib.byName.end() ? it->second : nullptr;
}

const engine::Sprite* Find(std::string_view name) {
    if (const engine::Sprite* s = Lookup(name)) return s;
    engine::Debug::LogWarning("no sprite named \"" + std::string(name) + "\"", "Art");
    return nullptr;
}

const std::vector<std::string>& AllNames() {
    return TheLibrary().names;
}

const engine::Sprite& Get(std::string_view name) {
    static const engine::Sprite empty("Missing");
    const engine::Sprite* s = Find(name);
    return s ? *s : empty;
}

// The fill's place as fractions of the frame, whose size must not be zero: a frame at x -2, 4
// wide, and a fill at -1.8, 3.6 wide, give 0.05 and 0.9.
engine::Rect ProgressFillRect() {
    engine::Rect frame = ProgressBarFrame().bounds(), fill = ProgressBarFill().bounds();
    return {(fill.x - frame.x) / frame.width, (fill.y - frame.y) / frame.height,
            fill.width / frame.width, fill.height / frame.height};
}

// The function's name doubles as the sprite's name, so a misspelt one still compiles and shows up
// only as a warning when called.
#define ART_SPRITE(name)           \
    const engine::Sprite& name() { \
        return Get(#name);         \
    }
ART_SPRITE(DumpTruckChassis)
ART_SPRITE(DumpTruckCabin)
ART_SPRITE(DumpTruckBody)
ART_SPRITE(Wheel)
ART_SPRITE(WheelLoaderBody)
ART_SPRITE(WheelLoaderArm)
ART_SPRITE(WheelLoaderBucket)
ART_SPRITE(LoaderWheel)
ART_SPRITE(FuelPumpBody)
ART_SPRITE(FuelPumpNozzle)
ART_SPRITE(FuelPumpHose)
ART_SPRITE(FuelGauge)
ART_SPRITE(GaugeNeedle)
ART_SPRITE(MeterBar)
ART_SPRITE(Bubble)
ART_SPRITE(Sky)
ART_SPRITE(Hills)
ART_SPRITE(Ground)
ART_SPRITE(Cloud)
ART_SPRITE(Sun)
ART_SPRITE(Rock)
ART_SPRITE(Tree)
ART_SPRITE(FinishFlag)
ART_SPRITE(ConfettiPiece)
ART_SPRITE(ButtonPlay)
ART_SPRITE(ButtonHome)
ART_SPRITE(ButtonBack)
ART_SPRITE(ButtonSkip)
ART_SPRITE(ButtonSoundOn)
ART_SPRITE(ButtonSoundOff)
ART_SPRITE(ButtonUp)
ART_SPRITE(ButtonDown)
ART_SPRITE(ButtonDrill)
ART_SPRITE(ArrowLeft)
ART_SPRITE(ArrowRight)
ART_SPRITE(UpDownPad)
ART_SPRITE(HandHint)
ART_SPRITE(ProgressBarFrame)
ART_SPRITE(ProgressBarFill)
ART_SPRITE(PanelFrame)
ART_SPRITE(Lock)
#undef ART_SPRITE

}  // namespace art
