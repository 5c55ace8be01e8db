/*
 * Turns the art's tables of pieces into scene objects under a house root. The building scene asks
 * for hidden groups and keeps the returned transforms to animate them, while SpawnFinishedHouse
 * makes the same groups visible and drops the lists. Both go through Group, so the house being
 * built and the finished one match piece for piece.
 */
#include "game/levels/house/house_layout.h"

#include "game/levels/house/house_item.h"

using namespace engine;
namespace hs = art::house;

namespace houselayout {

template <size_t N>
std::vector<Ref<Transform>> Group(ObjectBuilder house, const std::string& name,
                                  const std::array<hs::Piece, N>& pieces, bool hidden) {
    std::vector<Ref<Transform>> out;
    for (size_t i = 0; i < N; ++i) {
        const hs::Piece& piece = pieces[i];
        auto object = house.Child(name + std::to_string(i))
                          .At(piece.at.x, piece.at.y)
                          .Sprite(piece.sprite, SortingLayer::Scenery, piece.order);
        // Added after the piece is placed, since HouseItem's Awake records the current position as
        // the finished one.
        object.Add<HouseItem>();
        if (hidden) object.Active(false);
        out.push_back(object);
    }
    return out;
}

// The template's body is in this file, so other files can link only to the sizes listed here. A
// group of five pieces would need its own line.
template std::vector<Ref<Transform>> Group(ObjectBuilder, const std::string&,
                                           const std::array<hs::Piece, 1>&, bool);
template std::vector<Ref<Transform>> Group(ObjectBuilder, const std::string&,
                                           const std::array<hs::Piece, 2>&, bool);
template std::vector<Ref<Transform>> Group(ObjectBuilder, const std::string&,
                                           const std::array<hs::Piece, 3>&, bool);
template std::vector<Ref<Transform>> Group(ObjectBuilder, const std::string&,
                                           const std::array<hs::Piece, 4>&, bool);

void SpawnFinishedHouse(ObjectBuilder root) {
    // Piece positions are in house units, so scaling the root sizes the whole layout.
    root.Scale(hs::kHouseScale);
    Group(root, "Base", hs::kBase, false);
    Group(root, "Bricks", hs::kBricks, false);
    Group(root, "FrontStructure", hs::kFrontStructure, false);
    Group(root, "BackStructure", hs::kBackStructure, false);
    Group(root, "BackFull", hs::kBackFull, false);
    Group(root, "Tops", hs::kTops, false);
    Group(root, "FrontWoodPanels", hs::kFrontWoodPanels, false);
    Group(root, "Hut", hs::kHut, false);
    Group(root, "HutWoods", hs::kHutWoods, false);
    Group(root, "HutTop", hs::kHutTop, false);
    Group(root, "Windows", hs::kWindows, false);
    Group(root, "Decoration", hs::kDecoration, false);
}

}  // namespace houselayout
