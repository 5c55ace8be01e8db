// The decoration level as a child plays it: tap a category, hold each piece until it comes
// loose and put it on its outline, and so on until every category is gone.

#include <string>

#include "engine/playbook.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/decoration/decoration_pieces.h"
#include "game/levels/decoration/decoration_scene.h"

using engine::Child;

namespace decoration {

namespace {
constexpr float kHold = 0.35f;
}

void DecorateWith(Child& child, int category) {
    const std::string list = "Items" + std::to_string(category);
    child.Step("decorate with category " + std::to_string(category + 1));
    const std::string button = "ScrollviewItems" + std::to_string(category);
    if (!child.IsThere(button)) return;  // all its pieces are placed already
    child.Tap(button);
    // The child sees the scene's stage in what stands there: the building or the house.
    const int stage = child.IsThere("Building") ? 0 : 1;
    for (const PieceSpot& spot : Categories(stage)[category].pieces) {
        const std::string name(spot.name);
        worksite::CarryPiece(child, list + "/" + name, "Decorations/" + name + "/Items0", kHold);
    }
}

}  // namespace decoration

void PlayDecoration(Child& child) {
    for (int c = 0; c < 6; ++c) decoration::DecorateWith(child, c);
    child.Step("watch the finished scene");
    child.LeaveScene(15);
}
