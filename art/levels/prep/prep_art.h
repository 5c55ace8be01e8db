#pragma once
// The preparation scenes' own art: the assembling workshop with its lift, the fuel station
// around the pump with the gauge board, and the washing bay with its seven tools, the five
// kinds of dirt and the tool strip's icons. Sprite names start with "Prep"; the numbers
// below are the drawings' measures that the scene builders line things up with.

#include "engine/math.h"

namespace art::prep {

// ---- assembling
inline constexpr const char* LiftPlatform = "PrepLiftPlatform";  // pivot: middle of its top
inline constexpr float kLiftWidth = 8.4f;
inline constexpr const char* LiftRam = "PrepLiftRam";  // pivot: its foot; kRamLength tall
inline constexpr float kRamLength = 2.45f;
inline constexpr const char* LiftPit = "PrepLiftPit";    // pivot: middle of the ground line
inline constexpr const char* Workshop = "PrepWorkshop";  // pivot: middle of its foot
inline constexpr float kWorkshopWidth = 14;
inline constexpr const char* TyreStack = "PrepTyreStack";  // pivot: its foot
inline constexpr const char* Cone = "PrepCone";            // pivot: its foot
inline constexpr const char* Toolbox = "PrepToolbox";      // pivot: its foot
inline constexpr const char* OilDrum = "PrepOilDrum";      // pivot: its foot
inline constexpr const char* PartsTray = "PrepPartsTray";  // UI, 1280 x 200
inline constexpr float kPartsTrayAspect = 6.4f;
inline constexpr const char* PartCard = "PrepPartCard";  // UI, square
inline constexpr const char* Sparkle = "PrepSparkle";    // a snap's star
inline constexpr const char* TapBoard = "PrepTapBoard";  // UI, the tap panel's board
inline constexpr float kTapBoardAspect = 1.5f;
inline constexpr const char* TapPrompt = "PrepTapPrompt";  // UI, round, a finger tapping

// ---- fueling
inline constexpr const char* PumpButton = "PrepPumpButton";  // round, radius 0.62
inline constexpr const char* FuelIsland = "PrepFuelIsland";  // pivot: middle of its top
inline constexpr const char* FuelCanopy = "PrepFuelCanopy";  // pivot: middle of the ground
inline constexpr const char* GaugeBoard = "PrepGaugeBoard";  // pivot: its centre, 3.4 x 3.0
inline constexpr const char* GaugePost = "PrepGaugePost";    // pivot: its top
inline constexpr const char* FuelDial = "PrepFuelDial";      // radius 1; needle from 100 to -100
inline constexpr const char* BarSlot = "PrepBarSlot";        // the dark place of one meter bar
inline constexpr const char* InletArrow = "PrepInletArrow";  // points down; tip at (0, -0.45)
inline constexpr const char* HoseBead = "PrepHoseBead";      // one ring of the pump's hose
inline constexpr const char* Drop = "PrepDrop";              // a drop of fuel

// ---- washing
inline constexpr const char* LeafBlower = "PrepLeafBlower";  // pivot: the nozzle's mouth
inline constexpr const char* PaintGun = "PrepPaintGun";      // pivot: the nozzle's mouth
inline constexpr const char* PaintSpray = "PrepPaintSpray";  // from the mouth to the left
inline constexpr const char* WaterBar = "PrepWaterBar";      // pivot: its middle, kBarLength
inline constexpr const char* Sponge = "PrepSponge";
inline constexpr const char* WaxTub = "PrepWaxTub";            // pivot: the pad
inline constexpr const char* Buffer = "PrepBuffer";            // pivot: the pad's middle
inline constexpr const char* RollerBrush = "PrepRollerBrush";  // pivot: its middle, kBarLength
inline constexpr float kBarLength = 5.6f;
inline constexpr const char* LeafSpot = "PrepLeafSpot";
inline constexpr const char* PaintSpot = "PrepPaintSpot";
inline constexpr const char* DustSpot = "PrepDustSpot";
inline constexpr const char* SoapSpot = "PrepSoapSpot";
inline constexpr const char* WaxSpot = "PrepWaxSpot";
inline constexpr const char* WashPad = "PrepWashPad";      // pivot: middle of its top
inline constexpr const char* WashRail = "PrepWashRail";    // pivot: its middle
inline constexpr const char* ToolCart = "PrepToolCart";    // pivot: its foot
inline constexpr const char* Bucket = "PrepBucket";        // pivot: its foot
inline constexpr const char* SlideHint = "PrepSlideHint";  // arrows left and right
inline constexpr const char* ToolTray = "PrepToolTray";    // UI, the strip of icons
inline constexpr float kToolTrayAspect = 7.2f;
// The strip's icons, one per tool, in the order of WashingItems (PaintGun, Buff, Blur,
// Sponge, Cream, Brush, WaterGun).
inline constexpr const char* ToolIcons[] = {"PrepIconPaintGun", "PrepIconBuff",  "PrepIconBlur",
                                            "PrepIconSponge",   "PrepIconCream", "PrepIconBrush",
                                            "PrepIconWaterGun"};

}  // namespace art::prep
