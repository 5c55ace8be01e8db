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
// frame (x from the left, y from the bottom): a line of height 0 on which the trolley's top
// edge rides, its centre anywhere between the line's ends. On the 1280 x 720 canvas that is
// x 740 to 1078 at 126 from the top: 909 ± 169, the railing's shuttle.
engine::Rect MenuTrolleyTrack();

const engine::Sprite& TitlePlate();  // 2 : 1; the game's name goes on TitleTextRect()
engine::Rect TitleTextRect();
// Hook block with a hanging pallet of bricks, 0.57 : 1. Its local origin is the top of the
// cable, the point it rocks about: in the UI, pivot (0.5, 0.99). It hangs from the trolley.
const engine::Sprite& Top();
// The crane's trolley, 1.58 : 1; the hook's cable leaves it at the middle of its bottom edge.
const engine::Sprite& Railing();
const engine::Sprite& ButtonPlayBig();  // 1 : 1, a chunky tyre round a green Play face

// ---- Stage panel ------------------------------------------------------------------------
const engine::Sprite& StageBuilding();  // 0.85 : 1 card: the tower going up
const engine::Sprite& StageHouse();     // 0.85 : 1 card: the cosy house
const engine::Sprite& Sparkle();        // 1 : 1, a four-pointed twinkle for the particles

// ---- Level page ---------------------------------------------------------------------------
// Level pictures, 1.39 : 1 cards (index 0 to 9, the level index). Building cards have a blue
// frame and a cool sky with the tower; House cards an orange frame and a warm sky with the
// house.
const engine::Sprite& LevelBuilding(int index);
const engine::Sprite& LevelHouse(int index);
const engine::Sprite& LevelLock();   // 0.97 : 1 badge for the middle of a locked card
const engine::Sprite& WatchVideo();  // 1.05 : 1, a TV with Play and a key: watch to open
const engine::Sprite& BulletOn();    // 0.96 : 1, same bounds as BulletOff
const engine::Sprite& BulletOff();   // 0.96 : 1
const engine::Sprite& PageNext();    // 0.78 : 1, tall arrow button for the page's right edge
const engine::Sprite& PagePrev();    // 0.78 : 1

// ---- Panels -------------------------------------------------------------------------------
// Frames are 1.45 : 1 boards with a coloured header, all of one shape; the icon goes on
// PanelIconRect() (the header; keep the icon's own proportions inside it), text and buttons on
// PanelContentRect() (the cream part).
const engine::Sprite& PanelExitFrame();        // red
const engine::Sprite& PanelRateUsFrame();      // yellow
const engine::Sprite& PanelConsentFrame();     // blue
const engine::Sprite& PanelPrivacyFrame();     // blue
const engine::Sprite& PanelNoInternetFrame();  // grey-blue
const engine::Sprite& PanelNoVideoFrame();     // purple
const engine::Sprite& PanelVideoAskFrame();    // green
engine::Rect PanelIconRect();
engine::Rect PanelContentRect();
const engine::Sprite& PanelExit();        // 0.93 : 1, an open door with an arrow going out
const engine::Sprite& PanelRateUs();      // 3.3 : 1, five stars on an arc
const engine::Sprite& PanelConsent();     // 0.87 : 1, a sheet with a green tick seal
const engine::Sprite& PanelPrivacy();     // 0.83 : 1, a shield with a keyhole
const engine::Sprite& PanelNoInternet();  // 1.24 : 1, a cloud with a red cross
const engine::Sprite& PanelNoVideo();     // 1.05 : 1, a TV asleep, with a red cross
const engine::Sprite& PanelVideoAsk();    // 1.05 : 1, a green TV with Play and a key

// Small round buttons in the style of ButtonHome, 1 : 1. Personalised on and off (and Next
// and Prev) share their bounds, so a toggle can swap them.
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
const engine::Sprite& SplashLogo();      // 1.37 : 1 emblem; the name goes on SplashLogoTextRect()
engine::Rect SplashLogoTextRect();
// 1.38 : 1: the policy text on PolicyTextRect(), the Accept and Visit buttons on
// PolicyButtonsRect() (side by side).
const engine::Sprite& PolicyPanel();
engine::Rect PolicyTextRect();
engine::Rect PolicyButtonsRect();
const engine::Sprite& ButtonAccept();  // 2.5 : 1 pill with a tick; label on PillLabelRect()
const engine::Sprite& ButtonVisit();   // 2.5 : 1 pill with a globe (same label place)
engine::Rect PillLabelRect();
// The chunky loading bar, 5.4 : 1: a dirt track that the fill paves into a road as it
// grows; the toy truck drives on top. LoadingBarFill goes on LoadingFillRect().
const engine::Sprite& LoadingBarFrame();
const engine::Sprite& LoadingBarFill();
engine::Rect LoadingFillRect();

// ---- Cross-promotion tile -----------------------------------------------------------------
const engine::Sprite& CrossPromoFrame();  // 0.97 : 1; the icon goes on CrossPromoIconRect()
engine::Rect CrossPromoIconRect();
const engine::Sprite& PromoIcon(int index);  // 1 : 1, index 0 to 2
inline constexpr int kPromoIcons = 3;
inline constexpr int kLevelsPerStage = 10;

}  // namespace art
