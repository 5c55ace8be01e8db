#pragma once
// The one palette of the game: bright, flat, friendly colours and one dark outline colour.
// Every sprite picks from here, so the whole game keeps one look.

#include "engine/math.h"

namespace art::palette {

using engine::Color;

inline constexpr Color Outline = Color::Hex(0x2a2238);  // the house style's dark outline
inline constexpr float OutlineWidth = 0.06f;            // machines and scenery, world units
inline constexpr float UiOutlineWidth = 0.08f;          // widgets drawn at radius 1

inline constexpr Color SkyTop = Color::Hex(0x4fb3f6);
inline constexpr Color Sky = Color::Hex(0x8fd3ff);
inline constexpr Color SkyHorizon = Color::Hex(0xd4f1ff);
inline constexpr Color HillFar = Color::Hex(0x9edc8a);
inline constexpr Color HillNear = Color::Hex(0x74c75a);
inline constexpr Color Grass = Color::Hex(0x6cc24a);
inline constexpr Color GrassDark = Color::Hex(0x4e9c34);
inline constexpr Color GrassLight = Color::Hex(0x9be06f);
inline constexpr Color Earth = Color::Hex(0xb57a48);
inline constexpr Color EarthDark = Color::Hex(0x8c5a33);
inline constexpr Color EarthLight = Color::Hex(0xd39a64);

inline constexpr Color Yellow = Color::Hex(0xffc83d);
inline constexpr Color YellowDark = Color::Hex(0xeba21a);
inline constexpr Color YellowLight = Color::Hex(0xffe27a);
inline constexpr Color Orange = Color::Hex(0xff8a2b);
inline constexpr Color OrangeDark = Color::Hex(0xd9661a);
inline constexpr Color Red = Color::Hex(0xef4b4b);
inline constexpr Color RedDark = Color::Hex(0xc23232);
inline constexpr Color Blue = Color::Hex(0x3b8cf0);
inline constexpr Color BlueDark = Color::Hex(0x2763b8);
inline constexpr Color BlueLight = Color::Hex(0x7cc0ff);
inline constexpr Color Green = Color::Hex(0x48c25a);
inline constexpr Color GreenDark = Color::Hex(0x2f9442);
inline constexpr Color Purple = Color::Hex(0x9b6cf0);
inline constexpr Color Grey = Color::Hex(0x9aa4ae);
inline constexpr Color GreyDark = Color::Hex(0x5f6873);
inline constexpr Color GreyLight = Color::Hex(0xd7dde2);
inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Cream = Color::Hex(0xfff5dc);
inline constexpr Color Tyre = Color::Hex(0x3b3644);
inline constexpr Color Glass = Color::Hex(0xbfeaff);
inline constexpr Color Skin = Color::Hex(0xffd0a6);
inline constexpr Color Shine = Color::Hex(0xffffff, 0.45f);  // highlights on round shapes
inline constexpr Color Shadow = Color::Hex(0x2a2238, 0.18f);

}  // namespace art::palette
