// The painting level as a child plays it: once the truck has stopped, pick up the brush and
// rub it over the wall, tile after tile, until all the plaster is gone; tiles that do not
// fade yet are left for a later pass.

#include <string>

#include "engine/playbook.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/painting/drag_brush.h"
#include "game/levels/painting/painting_scene.h"

using engine::Child;
using engine::ScriptTarget;
using engine::Vector2;

namespace {

// The bristles are a hand's width left of the finger (their box a little further, at the
// brush's painting size).
constexpr float kBristlesLeftOfFinger =
    DragBrush::kFingerOffset - DragBrush::kBristlesAt.x * DragBrush::kDraggedScale;
constexpr int kMostTiles = 40;
constexpr float kRubSeconds = 2.2f;

std::string Tile(int i) {
    return "Tiles" + std::to_string(i);
}

// Rubs each tile still there once; true when some tile went.
bool OnePass(Child& child) {
    bool painted = false;
    for (int i = 0; i < kMostTiles; ++i) {
        if (!child.IsThere(Tile(i))) continue;
        Vector2 at;
        if (!child.WhereIs(Tile(i), at)) continue;
        at.x += kBristlesLeftOfFinger * worksite::UnitOnScreen();
        if (!child.player().pressed()) return painted;  // the brush went: the wall is done
        child.player().MoveTo(ScriptTarget::Screen(at.x, at.y), 0.2f);
        float rubbed = 0;
        while (child.IsThere(Tile(i)) && rubbed < kRubSeconds && child.IsThere("Brush")) {
            child.player().Frame();
            rubbed += engine::Runtime::Current().frameTime();
        }
        painted |= !child.IsThere(Tile(i));
        if (!child.IsThere("Brush")) return true;
    }
    return painted;
}

}  // namespace

void PlayPainting(Child& child) {
    child.Step("wait for the paint truck");
    child.WaitUntil(
        "the brush", [&] { return child.CanPress("Brush"); }, 20);
    child.Step("paint the wall");
    for (int pass = 0; pass < 4 && child.IsThere("Brush"); ++pass) {
        child.WaitUntil(
            "the brush", [&] { return child.CanPress("Brush"); }, 10);
        if (!child.player().Press(ScriptTarget::Named("Brush")))
            throw engine::PlaybookStuck(child.step(), "pick up the brush",
                                        child.player().lastError());
        OnePass(child);
        if (child.player().pressed()) child.player().Release();
        child.Watch(0.2f);
    }
    child.Step("watch the truck drive off");
    child.LeaveScene(20);
}
