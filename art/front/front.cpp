// Registers the front's sprites with the library and gives them their functions.

#include "art/front/front.h"

#include <string>

#include "art/art.h"
#include "art/builders.h"
#include "art/front/sprites.h"
#include "engine/log.h"

namespace art {

namespace detail {

// The getters below look sprites up by name, so a picture one of them asks for has to be pushed
// into the library's list, for the front by one of these four calls.
void AddFront(std::vector<engine::Sprite>& out) {
    front::AddMenu(out);
    front::AddSelection(out);
    front::AddPanels(out);
    front::AddSplash(out);
}

}  // namespace detail

namespace front {

// Turns a box given by centre and size in the sprite's own units into fractions of its bounds,
// measured from the left and bottom. With bounds from (-2, -1) sized 4 x 2, a 2 x 1 box centred on
// (0, 0) gives {0.25, 0.25, 0.5, 0.5}.
engine::Rect FractionOf(std::string_view sprite, engine::Vector2 center, engine::Vector2 size) {
    engine::Rect b = Get(sprite).bounds();
    // Empty bounds would divide by zero, so the caller gets an empty rect.
    if (b.width <= 0 || b.height <= 0) return {};
    return {(center.x - size.x / 2 - b.x) / b.width, (center.y - size.y / 2 - b.y) / b.height,
            size.x / b.width, size.y / b.height};
}

namespace {

// An index outside the cards' range is a scene set-up error: one console line, and the
// nearest card so a page never shows nothing.
const engine::Sprite& Indexed(const char* family, int index, int count) {
    if (index < 0 || index >= count) {
        engine::Debug::LogWarning(std::string(family) + " has no picture " + std::to_string(index),
                                  "Art");
        // With ten cards, index -1 shows card 0 and index 12 shows card 9. The count must be at
        // least 1 for the upper case to give a valid index.
        index = index < 0 ? 0 : count - 1;
    }
    // The number is appended without padding, so the sprites must be registered as LevelHouse0,
    // LevelHouse1 and so on.
    return Get(std::string(family) + std::to_string(index));
}

}  // namespace
}  // namespace front

const engine::Sprite& LevelBuilding(int index) {
    return front::Indexed("LevelBuilding", index, kLevelsPerStage);
}
const engine::Sprite& LevelHouse(int index) {
    return front::Indexed("LevelHouse", index, kLevelsPerStage);
}
const engine::Sprite& PromoIcon(int index) {
    return front::Indexed("PromoIcon", index, kPromoIcons);
}

// The macro uses one word both as the function's name and as the lookup string, so renaming a
// getter also changes which sprite it asks for. Rename the registered sprite and the header's
// declaration with it.
#define ART_SPRITE(name)           \
    const engine::Sprite& name() { \
        return Get(#name);         \
    }
ART_SPRITE(MenuSky)
ART_SPRITE(MenuHills)
ART_SPRITE(MenuBuildings)
ART_SPRITE(MenuCrane)
ART_SPRITE(MenuGround)
ART_SPRITE(TitlePlate)
ART_SPRITE(Top)
ART_SPRITE(Railing)
ART_SPRITE(ButtonPlayBig)
ART_SPRITE(StageBuilding)
ART_SPRITE(StageHouse)
ART_SPRITE(Sparkle)
ART_SPRITE(LevelLock)
ART_SPRITE(WatchVideo)
ART_SPRITE(BulletOn)
ART_SPRITE(BulletOff)
ART_SPRITE(PageNext)
ART_SPRITE(PagePrev)
ART_SPRITE(PanelExitFrame)
ART_SPRITE(PanelRateUsFrame)
ART_SPRITE(PanelConsentFrame)
ART_SPRITE(PanelPrivacyFrame)
ART_SPRITE(PanelNoInternetFrame)
ART_SPRITE(PanelNoVideoFrame)
ART_SPRITE(PanelVideoAskFrame)
ART_SPRITE(PanelExit)
ART_SPRITE(PanelRateUs)
ART_SPRITE(PanelConsent)
ART_SPRITE(PanelPrivacy)
ART_SPRITE(PanelNoInternet)
ART_SPRITE(PanelNoVideo)
ART_SPRITE(PanelVideoAsk)
ART_SPRITE(ButtonClose)
ART_SPRITE(ButtonYes)
ART_SPRITE(ButtonNo)
ART_SPRITE(ButtonStar)
ART_SPRITE(ButtonMoreGames)
ART_SPRITE(ButtonPrivacy)
ART_SPRITE(ButtonTerms)
ART_SPRITE(ButtonSettings)
ART_SPRITE(ButtonPersonalisedOn)
ART_SPRITE(ButtonPersonalisedOff)
ART_SPRITE(ButtonNext)
ART_SPRITE(ButtonPrev)
ART_SPRITE(SplashBackdrop)
ART_SPRITE(SplashLogo)
ART_SPRITE(PolicyPanel)
ART_SPRITE(ButtonAccept)
ART_SPRITE(ButtonVisit)
ART_SPRITE(LoadingBarFrame)
ART_SPRITE(LoadingBarFill)
ART_SPRITE(CrossPromoFrame)
#undef ART_SPRITE

}  // namespace art
