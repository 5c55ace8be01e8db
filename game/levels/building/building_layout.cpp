/*
 * Assembles the complete building as sprites under one root, from the foundation up. Measurements
 * and sprite names come from the art header, so a change there moves the pieces here too. The
 * sorting orders settle what covers what: walls 1, pillars 2, fronts 3, extras 4, foundation and
 * slabs 5, roof 6.
 */
#include "game/levels/building/building_layout.h"

#include <string>

#include "art/levels/building/building_art.h"

using namespace engine;
namespace bld = art::building;

namespace buildinglayout {

void SpawnFinishedBuilding(ObjectBuilder root) {
    auto n = [](const char* name, int i) { return name + std::to_string(i); };
    root.Child("Base")
        .At(0, bld::kFoundationMiddle)
        .Sprite("Level8Foundation", SortingLayer::Props, 5);
    for (int k = 0; k < bld::kStoreys; ++k) {
        auto storey = root.Child(n("Storey", k));
        const float middle = bld::StoreyMiddle(k);
        for (int i = 0; i < 3; ++i) {
            storey.Child(n("Wall", i))
                .At(bld::kColumnX[i], middle)
                .Sprite(std::string(bld::kWallSprite[k]), SortingLayer::Props, 1);
            Vector2 front = bld::FrontAt(k, i);
            storey.Child(n("Front", i))
                .At(front.x, front.y)
                .Sprite(std::string(bld::kFrontSprite[k][i]), SortingLayer::Props, 3);
        }
        // The left pillar is the right one mirrored about the root's middle.
        for (int i = 0; i < 2; ++i)
            storey.Child(n("Pillar", i))
                .At(i == 0 ? -bld::kPillarX : bld::kPillarX, middle)
                .Sprite("Level8Pillar", SortingLayer::Props, 2);
        Vector2 extra = bld::ExtraAt(k);
        storey.Child("Extra")
            .At(extra.x, extra.y)
            .Sprite(std::string(bld::kExtraSprite[k]), SortingLayer::Props, 4);
        storey.Child("Slab")
            .At(0, bld::SlabMiddle(k))
            .Scale(bld::kSlabScaleX, 1)
            .Sprite("MaterialTruckSlab", SortingLayer::Props, 5);
    }
    // The top slab's middle plus half its height is its upper edge, and half the roof's height
    // more is the roof's middle. With a slab middle at 6, a slab 0.4 high and a roof 1 high, the
    // roof would sit at 6.7.
    root.Child("Roof")
        .At(0, bld::SlabMiddle(bld::kStoreys - 1) + bld::kSlabHeight / 2 + bld::kRoofHeight / 2)
        .Sprite("Level8Roof", SortingLayer::Props, 6);
}

}  // namespace buildinglayout
