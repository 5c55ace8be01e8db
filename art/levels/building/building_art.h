#pragma once
// The building the child raises in level 8, paints in level 9 and decorates in level 10:
// a foundation, three storeys of walls, pillars, windows, a door, an awning and balconies,
// a floor slab on every storey (the slab the tower crane carries, stretched to the
// building's width) and a red roof. Positions are in building units: x from the building's
// middle, y up from the ground; every piece's pivot is its middle.
//
// Sprites are prefixed Level8: walls, pillars, windows, door, awning, balcony, roof, the
// foundation and its drop mark, the storey's blueprint, the list icons, and the site's props
// (fence, site hut, cones, sand pile, sign).

#include <array>
#include <string_view>

#include "engine/math.h"

namespace art::building {

inline constexpr int kStoreys = 3;
inline constexpr float kSlabWidth = 3.9f;
inline constexpr float kSlabHeight = 0.36f;
inline constexpr float kSlabScaleX = kSlabWidth / 2.6f;  // the crane's slab is 2.6 wide
inline constexpr float kStoreyHeight = 2.14f;
inline constexpr float kPitch = kSlabHeight + kStoreyHeight;  // one storey and its slab: 2.5
inline constexpr float kWallWidth = 3.7f;
inline constexpr float kPanelWidth = kWallWidth / 3;
inline constexpr float kPillarX = kWallWidth / 2 - 0.17f;
inline constexpr float kRoofHeight = 1.3f;
inline constexpr float kFoundationHeight = kSlabHeight;

// The bottom of storey k (0 to 2): it stands on the foundation or the slab below it.
constexpr float StoreyBottom(int k) {
    return kFoundationHeight + static_cast<float>(k) * kPitch;
}
constexpr float StoreyMiddle(int k) {
    return StoreyBottom(k) + kStoreyHeight / 2;
}
// The middle of the slab on top of storey k.
constexpr float SlabMiddle(int k) {
    return StoreyBottom(k) + kStoreyHeight + kSlabHeight / 2;
}
inline constexpr float kFoundationMiddle = kFoundationHeight / 2;
inline constexpr float kTop = SlabMiddle(kStoreys - 1) + kSlabHeight / 2 + kRoofHeight;

inline constexpr float kColumnX[3] = {-kPanelWidth, 0, kPanelWidth};

// Each storey's own paint: the wall panels' sprite.
inline constexpr std::array<std::string_view, kStoreys> kWallSprite{
    "Level8WallCream", "Level8WallMint", "Level8WallPeach"};
// The three front pieces of each storey, left to right.
inline constexpr std::array<std::array<std::string_view, 3>, kStoreys> kFrontSprite{{
    {"Level8Window", "Level8Door", "Level8Window"},
    {"Level8Window", "Level8Window", "Level8Window"},
    {"Level8WindowArch", "Level8WindowArch", "Level8WindowArch"},
}};
// Where the middle of front piece i of storey k is.
constexpr engine::Vector2 FrontAt(int k, int i) {
    if (k == 0 && i == 1) return {0, StoreyBottom(0) + 0.78f};  // the door, on the ground
    return {kColumnX[i], StoreyBottom(k) + (k == 0 ? 1.15f : 1.22f)};
}
// The storey's extra: an awning over the door downstairs, balconies above.
inline constexpr std::array<std::string_view, kStoreys> kExtraSprite{
    "Level8Awning", "Level8Balcony", "Level8Balcony"};
constexpr engine::Vector2 ExtraAt(int k) {
    return k == 0 ? engine::Vector2{0, StoreyBottom(0) + 1.78f}
                  : engine::Vector2{0, StoreyBottom(k) + 0.38f};
}

// Sizes of the pieces (their colliders are these boxes).
inline constexpr engine::Vector2 kPanelSize{kPanelWidth, kStoreyHeight};
inline constexpr engine::Vector2 kPillarSize{0.34f, kStoreyHeight};
inline constexpr engine::Vector2 kWindowSize{0.95f, 1.0f};
inline constexpr engine::Vector2 kArchSize{0.95f, 1.15f};
inline constexpr engine::Vector2 kDoorSize{0.95f, 1.55f};
inline constexpr engine::Vector2 kAwningSize{1.6f, 0.5f};
inline constexpr engine::Vector2 kBalconySize{kSlabWidth, 0.76f};
inline constexpr engine::Vector2 kFoundationSize{4.3f, kFoundationHeight};
inline constexpr engine::Vector2 kSlabSize{kSlabWidth, kSlabHeight};
constexpr engine::Vector2 FrontSize(int k, int i) {
    return k == 0 && i == 1 ? kDoorSize : (k == 2 ? kArchSize : kWindowSize);
}

}  // namespace art::building
