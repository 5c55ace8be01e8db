#pragma once
// The sprites of the front (splash, menu, selection, shared panels) by name, as the scene
// builders look them up through the scene kit, and the places on them where text or another
// picture goes. One table, so the front's scenes and their tests agree on every picture.

#include <string>

#include "art/front/front.h"
#include "engine/math.h"

namespace front_art {

// ---- splash and loading bar
inline constexpr const char* SplashBackdrop = "SplashBackdrop";
inline constexpr const char* SplashLogo = "SplashLogo";
inline constexpr const char* PolicyPanel = "PolicyPanel";
inline constexpr const char* ButtonAccept = "ButtonAccept";
inline constexpr const char* ButtonVisit = "ButtonVisit";
inline constexpr const char* LoadingBarFrame = "LoadingBarFrame";
inline constexpr const char* LoadingBarFill = "LoadingBarFill";
inline constexpr const char* TruckRig = "ToyTruck";

// ---- menu backdrop, back to front, and its moving parts
inline constexpr const char* MenuLayers[] = {"MenuSky", "MenuHills", "MenuBuildings", "MenuCrane",
                                             "MenuGround"};
inline constexpr int kCraneLayer = 3;  // the trolley and its hook hang in front of the crane
inline constexpr const char* TitlePlate = "TitlePlate";
inline constexpr const char* Top = "Top";
inline constexpr const char* Railing = "Railing";
inline constexpr const char* ButtonPlayBig = "ButtonPlayBig";

// ---- stage panel and level page
inline constexpr const char* StageBuilding = "StageBuilding";
inline constexpr const char* StageHouse = "StageHouse";
inline constexpr const char* Sparkle = "Sparkle";
inline std::string LevelPicture(int stage, int index) {
    return (stage == 0 ? "LevelBuilding" : "LevelHouse") + std::to_string(index);
}
inline constexpr const char* LevelLock = "LevelLock";
inline constexpr const char* WatchVideo = "WatchVideo";
inline constexpr const char* BulletOn = "BulletOn";
inline constexpr const char* BulletOff = "BulletOff";
inline constexpr const char* PageNext = "PageNext";
inline constexpr const char* PagePrev = "PagePrev";
inline constexpr const char* Hint = "HandHint";

// ---- panels: a frame with its icon in the header
struct PanelLook {
    const char* frame;
    const char* icon;
};
inline constexpr PanelLook Exit{"PanelExitFrame", "PanelExit"};
inline constexpr PanelLook RateUs{"PanelRateUsFrame", "PanelRateUs"};
inline constexpr PanelLook Privacy{"PanelPrivacyFrame", "PanelPrivacy"};
inline constexpr PanelLook NoInternet{"PanelNoInternetFrame", "PanelNoInternet"};
inline constexpr PanelLook NoVideo{"PanelNoVideoFrame", "PanelNoVideo"};
inline constexpr PanelLook VideoAsk{"PanelVideoAskFrame", "PanelVideoAsk"};
// The update prompt has no board of its own: the consent board with its sheet.
inline constexpr PanelLook Update{"PanelConsentFrame", "PanelConsent"};

// ---- buttons
inline constexpr const char* ButtonHome = "ButtonHome";
inline constexpr const char* ButtonBack = "ButtonBack";
inline constexpr const char* ButtonSkip = "ButtonSkip";
inline constexpr const char* ButtonClose = "ButtonClose";
inline constexpr const char* ButtonYes = "ButtonYes";
inline constexpr const char* ButtonNo = "ButtonNo";
inline constexpr const char* ButtonStar = "ButtonStar";
inline constexpr const char* ButtonMoreGames = "ButtonMoreGames";
inline constexpr const char* ButtonPrivacy = "ButtonPrivacy";
inline constexpr const char* ButtonTerms = "ButtonTerms";
inline constexpr const char* ButtonSettings = "ButtonSettings";
inline constexpr const char* ButtonPersonalisedOn = "ButtonPersonalisedOn";
inline constexpr const char* ButtonPersonalisedOff = "ButtonPersonalisedOff";
inline constexpr const char* ButtonSoundOn = "ButtonSoundOn";
inline constexpr const char* ButtonSoundOff = "ButtonSoundOff";

// ---- the cross-promotion tile
inline constexpr const char* CrossPromoFrame = "CrossPromoFrame";
inline constexpr const char* PromoIcons[] = {"PromoIcon0", "PromoIcon1", "PromoIcon2"};

// Where things sit on the pictures, as fractions of the picture (x from the left, y from the
// bottom, width, height).
inline engine::Rect LoadingFillRect() {
    return art::LoadingFillRect();
}
inline engine::Rect TitleTextRect() {
    return art::TitleTextRect();
}
inline engine::Rect LogoTextRect() {
    return art::SplashLogoTextRect();
}
inline engine::Rect PolicyTextRect() {
    return art::PolicyTextRect();
}
inline engine::Rect PolicyButtonsRect() {
    return art::PolicyButtonsRect();
}
inline engine::Rect PillLabelRect() {
    return art::PillLabelRect();
}
inline engine::Rect PanelIconRect() {
    return art::PanelIconRect();
}
inline engine::Rect PanelContentRect() {
    return art::PanelContentRect();
}
inline engine::Rect CrossPromoIconRect() {
    return art::CrossPromoIconRect();
}
// Where the crane's trolley runs on the backdrop, as fractions of the 16:9 frame.
inline engine::Rect TrolleyTrack() {
    return art::MenuTrolleyTrack();
}

// Proportions (width : height) of the pictures the builders size their rects by.
inline constexpr float LevelCardAspect = 1.39f;
inline constexpr float StageCardAspect = 0.85f;
inline constexpr float PanelAspect = 1.45f;
inline constexpr float PolicyAspect = 1.38f;
inline constexpr float LoadingBarAspect = 5.4f;
inline constexpr float PillAspect = 2.5f;
inline constexpr float TitleAspect = 2.f;
inline constexpr float LogoAspect = 1.37f;
inline constexpr float RailingAspect = 1.58f;
inline constexpr float CrossPromoAspect = 0.97f;
inline constexpr float WatchVideoAspect = 1.05f;
inline constexpr float PageArrowAspect = 0.78f;

}  // namespace front_art
