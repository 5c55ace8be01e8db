#pragma once
// The sprites of the front (splash, menu, selection, shared panels) by name, as the scene
// builders look them up through the scene kit, and the places on them where text or another
// picture goes. One table, so the front's scenes and their tests agree on every picture.

#include <string>

#include "engine/math.h"

namespace front_art {

// ---- splash and loading bar
inline constexpr const char* SplashBackdrop = "Sky";
inline constexpr const char* SplashLogo = "Sun";
inline constexpr const char* PolicyPanel = "PanelFrame";
inline constexpr const char* ButtonAccept = "ButtonPlay";
inline constexpr const char* ButtonVisit = "ButtonHome";
inline constexpr const char* LoadingBarFrame = "ProgressBarFrame";
inline constexpr const char* LoadingBarFill = "ProgressBarFill";
inline constexpr const char* TruckRig = "DumpTruck";

// ---- menu backdrop, back to front, and its moving parts
inline constexpr const char* MenuLayers[] = {"Sky", "Hills", "Ground"};
inline constexpr const char* TitlePlate = "PanelFrame";
inline constexpr const char* Top = "Bubble";
inline constexpr const char* Railing = "MeterBar";
inline constexpr const char* ButtonPlayBig = "ButtonPlay";

// ---- stage panel and level page
inline constexpr const char* StageBuilding = "PanelFrame";
inline constexpr const char* StageHouse = "PanelFrame";
inline constexpr const char* Sparkle = "Sun";
inline std::string LevelPicture(int stage, int index) {
    (void)stage;
    (void)index;
    return "PanelFrame";
}
inline constexpr const char* LevelLock = "Lock";
inline constexpr const char* WatchVideo = "ButtonPlay";
inline constexpr const char* BulletOn = "Bubble";
inline constexpr const char* BulletOff = "Wheel";
inline constexpr const char* PageNext = "ArrowRight";
inline constexpr const char* PagePrev = "ArrowLeft";
inline constexpr const char* Hint = "HandHint";

// ---- panels: a frame with its icon in the header
struct PanelLook {
    const char* frame;
    const char* icon;
};
inline constexpr PanelLook Exit{"PanelFrame", "ButtonBack"};
inline constexpr PanelLook RateUs{"PanelFrame", "Sun"};
inline constexpr PanelLook Privacy{"PanelFrame", "Lock"};
inline constexpr PanelLook NoInternet{"PanelFrame", "Cloud"};
inline constexpr PanelLook NoVideo{"PanelFrame", "Rock"};
inline constexpr PanelLook VideoAsk{"PanelFrame", "ButtonPlay"};
inline constexpr PanelLook Update{"PanelFrame", "ButtonUp"};

// ---- buttons
inline constexpr const char* ButtonHome = "ButtonHome";
inline constexpr const char* ButtonBack = "ButtonBack";
inline constexpr const char* ButtonSkip = "ButtonSkip";
inline constexpr const char* ButtonClose = "ButtonBack";
inline constexpr const char* ButtonYes = "ButtonPlay";
inline constexpr const char* ButtonNo = "ButtonBack";
inline constexpr const char* ButtonStar = "Sun";
inline constexpr const char* ButtonMoreGames = "ButtonPlay";
inline constexpr const char* ButtonPrivacy = "Lock";
inline constexpr const char* ButtonTerms = "PanelFrame";
inline constexpr const char* ButtonSettings = "Wheel";
inline constexpr const char* ButtonPersonalisedOn = "ButtonSoundOn";
inline constexpr const char* ButtonPersonalisedOff = "ButtonSoundOff";
inline constexpr const char* ButtonSoundOn = "ButtonSoundOn";
inline constexpr const char* ButtonSoundOff = "ButtonSoundOff";

// ---- the cross-promotion tile
inline constexpr const char* CrossPromoFrame = "PanelFrame";
inline constexpr const char* PromoIcons[] = {"Rock", "Tree", "Sun"};

// Where things sit on the pictures, as fractions of the picture (x from the left, y from the
// bottom, width, height).
inline constexpr engine::Rect LoadingFillRect{0.04f, 0.3f, 0.92f, 0.4f};
inline constexpr engine::Rect TitleTextRect{0.1f, 0.2f, 0.8f, 0.6f};
inline constexpr engine::Rect LogoTextRect{0.05f, 0.05f, 0.9f, 0.3f};
inline constexpr engine::Rect PolicyTextRect{0.08f, 0.42f, 0.84f, 0.45f};
inline constexpr engine::Rect PolicyButtonsRect{0.08f, 0.08f, 0.84f, 0.28f};
inline constexpr engine::Rect PillLabelRect{0.28f, 0.15f, 0.64f, 0.7f};
inline constexpr engine::Rect PanelIconRect{0.38f, 0.7f, 0.24f, 0.3f};
inline constexpr engine::Rect PanelContentRect{0.08f, 0.08f, 0.84f, 0.58f};
inline constexpr engine::Rect CrossPromoIconRect{0.12f, 0.12f, 0.76f, 0.76f};
// Where the crane's trolley runs on the backdrop, as fractions of the 16:9 frame.
inline constexpr engine::Rect TrolleyTrack{0.5f, 0.8f, 0.264f, 0.05f};

// Proportions (width : height) of the pictures the builders size their rects by.
inline constexpr float LevelCardAspect = 10.f / 7;
inline constexpr float StageCardAspect = 0.86f;
inline constexpr float PanelAspect = 1.5f;
inline constexpr float PolicyAspect = 1.45f;
inline constexpr float LoadingBarAspect = 6.25f;
inline constexpr float PillAspect = 2.9f;
inline constexpr float TitleAspect = 2.6f;
inline constexpr float LogoAspect = 1.25f;
inline constexpr float RailingAspect = 1.6f;
inline constexpr float TopAspect = 0.62f;

}  // namespace front_art
