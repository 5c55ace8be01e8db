#pragma once
// The front's art: the splash, the main menu, the stage and level selection and the shared
// panels. Every sprite is also reachable by its name through art::Find.
//
// All of these are UI images: a UI image stretches a sprite's bounds onto its rect, so give
// each rect the sprite's proportions (width : height in the comments). Where text or another
// image sits on a sprite, a *Rect() function says where, as fractions of the sprite's bounds
// (x from the left, y from the bottom, width, height), like art::ProgressFillRect().

#include <string_view>

#include "engine/math.h"
#include "engine/sprite.h"

namespace art {

// ---- Main menu ----------------------------------------------------------------------------
// The backdrop is five layers of one 16:9 frame (each sprite's bounds are the whole frame), so
// every layer can be stretched onto the full canvas and moved on its own. Back to front:
const engine::Sprite& MenuSky();        // 16:9: sky, sun and clouds
const engine::Sprite& MenuHills();      // 16:9: far and near hills with trees
const engine::Sprite& MenuBuildings();  // 16:9: the town being built, on the left and middle
const engine::Sprite& MenuCrane();      // 16:9: the tower crane on the right; its jib is the
                                        // trolley's track, MenuTrolleyTrack()
const engine::Sprite& MenuGround();     // 16:9: the site's ground with bricks, cones, a fence
// Where the trolley ("Railing") runs under the crane's jib, as fractions of the backdrop
// frame: the trolley's top edge rides on the rect's top edge, its centre anywhere between the
// rect's left and right edges; the rect is 338 canvas units wide on a 1280 x 720 canvas, the
// ±169 shuttle.
engine::Rect MenuTrolleyTrack();

const engine::Sprite& TitlePlate();  // 2.6 : 1; the game's name goes on TitleTextRect()
engine::Rect TitleTextRect();
// Hook block with a hanging pallet of bricks. Its local origin is the top of the cable (the
// point it rocks about): in the UI, pivot (0.5, 1). 0.62 : 1. Hangs from the trolley.
const engine::Sprite& Top();
// The crane's trolley, 1.6 : 1; the hook's cable leaves it at the middle of its bottom edge.
const engine::Sprite& Railing();
const engine::Sprite& ButtonPlayBig();  // 1 : 1, a chunky tyre round a green Play face

// ---- Stage panel ------------------------------------------------------------------------
const engine::Sprite& StageBuilding();  // 0.86 : 1 card: the tower going up
const engine::Sprite& StageHouse();     // 0.86 : 1 card: the cosy house
const engine::Sprite& Sparkle();        // 1 : 1, a four-pointed twinkle for the particles

// ---- Level page ---------------------------------------------------------------------------
// Level pictures, 10 : 7 cards (index 0 to 9, the level index). Building cards have a blue
// frame and a cool sky with the tower; House cards an orange frame and a warm sky with the
// house.
const engine::Sprite& LevelBuilding(int index);
const engine::Sprite& LevelHouse(int index);
const engine::Sprite& LevelLock();   // 1 : 1 badge for the middle of a locked card
const engine::Sprite& WatchVideo();  // 1.2 : 1, a TV with Play and a key: watch to open
const engine::Sprite& BulletOn();    // 1 : 1, same bounds as BulletOff
const engine::Sprite& BulletOff();   // 1 : 1
const engine::Sprite& PageNext();    // 0.8 : 1, tall arrow button for the page's right edge
const engine::Sprite& PagePrev();    // 0.8 : 1

// ---- Panels -------------------------------------------------------------------------------
// Frames are 3 : 2 boards with a coloured header; the icon goes on PanelIconRect() (the
// header), text and buttons on PanelContentRect() (the cream part). Icons are 1 : 1 unless
// said.
const engine::Sprite& PanelExitFrame();        // red
const engine::Sprite& PanelRateUsFrame();      // yellow
const engine::Sprite& PanelConsentFrame();     // blue
const engine::Sprite& PanelPrivacyFrame();     // blue
const engine::Sprite& PanelNoInternetFrame();  // grey-blue
const engine::Sprite& PanelNoVideoFrame();     // purple
const engine::Sprite& PanelVideoAskFrame();    // green
engine::Rect PanelIconRect();
engine::Rect PanelContentRect();
const engine::Sprite& PanelExit();        // a door, open, with an arrow going out
const engine::Sprite& PanelRateUs();      // 2.4 : 1, five stars on an arc
const engine::Sprite& PanelConsent();     // a sheet with a green tick seal
const engine::Sprite& PanelPrivacy();     // a shield with a keyhole
const engine::Sprite& PanelNoInternet();  // a cloud with a red cross
const engine::Sprite& PanelNoVideo();     // a TV with a sleepy, empty screen
const engine::Sprite& PanelVideoAsk();    // a TV with Play and a gift

// Small round buttons in the style of ButtonHome, 1 : 1.
const engine::Sprite& ButtonClose();
const engine::Sprite& ButtonYes();
const engine::Sprite& ButtonNo();
const engine::Sprite& ButtonStar();
const engine::Sprite& ButtonMoreGames();
const engine::Sprite& ButtonPrivacy();
const engine::Sprite& ButtonTerms();
const engine::Sprite& ButtonSettings();
const engine::Sprite& ButtonPersonalisedOn();
const engine::Sprite& ButtonPersonalisedOff();
const engine::Sprite& ButtonNext();
const engine::Sprite& ButtonPrev();

// ---- Splash -------------------------------------------------------------------------------
const engine::Sprite& SplashBackdrop();  // 16:9
const engine::Sprite& SplashLogo();      // 1.25 : 1 emblem; the name goes on SplashLogoTextRect()
engine::Rect SplashLogoTextRect();
// 1.45 : 1: the policy text on PolicyTextRect(), the Accept and Visit buttons on
// PolicyButtonsRect() (side by side).
const engine::Sprite& PolicyPanel();
engine::Rect PolicyTextRect();
engine::Rect PolicyButtonsRect();
const engine::Sprite& ButtonAccept();  // 2.9 : 1 pill with a tick; label on PillLabelRect()
const engine::Sprite& ButtonVisit();   // 2.9 : 1 pill with a globe
engine::Rect PillLabelRect();
// The chunky loading bar, 6.25 : 1: a dirt track that the fill paves into a road as it
// grows; the toy truck drives on top. LoadingBarFill goes on LoadingFillRect().
const engine::Sprite& LoadingBarFrame();
const engine::Sprite& LoadingBarFill();
engine::Rect LoadingFillRect();

// ---- Cross-promotion tile -----------------------------------------------------------------
const engine::Sprite& CrossPromoFrame();  // 1 : 1; the icon goes on CrossPromoIconRect()
engine::Rect CrossPromoIconRect();
const engine::Sprite& PromoIcon(int index);  // 1 : 1, index 0 to 2
inline constexpr int kPromoIcons = 3;
inline constexpr int kLevelsPerStage = 10;

}  // namespace art
