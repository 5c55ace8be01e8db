// The painting level: both scenes played through real input to the washing, every tile
// reached by the brush, the bar, and the brush's rules in a scene of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/painting/drag_brush.h"
#include "game/levels/painting/paint_scene_manager.h"
#include "game/levels/painting/painting_scene.h"
#include "game/prep/washing_items.h"
#include "tests/game/levels/building/levels_fixture.h"

using namespace engine;

namespace levelstest {
namespace {

// Both stages play the same level under different scene names. The level index 8 passed along with
// them counts from zero, which makes it Level9.
const StageScene kStages[] = {{0, "Level9", "Building-Level9"}, {1, "HousePaint", "House-Level9"}};

// Plays the real scenes through the finger. The helpers find the tiles, work out where the finger
// must be for the bristles to touch one, and rub it away; the brush's finer rules are left to
// BrushTest.
class PaintingTest : public LevelsTest {
  protected:
    void OpenPainting(const StageScene& s) {
        OpenLevel(s.scene, s.stage, 8);
        ASSERT_TRUE(
            WaitFor([&] { return child->CanPress("Brush"); }, 10, "the brush after the truck"));
    }
    static std::vector<Ref<GameObject>> Tiles() {
        std::vector<Ref<GameObject>> tiles;
        // Tiles are looked up as Tiles0, Tiles1 and so on until a name is missing, so a gap in the
        // numbering would cut the list short.
        for (int i = 0;; ++i) {
            auto tile = GameObject::Find("Tiles" + std::to_string(i));
            if (!tile) break;
            tiles.push_back(tile);
        }
        return tiles;
    }
    // The finger that holds the brush so that its bristles are on the tile.
    ScriptTarget FingerFor(const Ref<GameObject>& tile) const {
        // The brush hangs kFingerOffset to the left of the finger, and its bristles lie at
        // kBristlesAt.x times the dragged scale from its origin. Solving for the finger gives tile
        // x plus the offset minus that distance.
        Vector3 at = tile->GetComponent<Collider2D>()->bounds().center;
        const float bristles =
            DragBrush::kFingerOffset - DragBrush::kBristlesAt.x * DragBrush::kDraggedScale;
        return ScriptTarget::World(at.x + bristles, at.y);
    }
    // Rubs one tile until it is gone (or `seconds` have passed); true when it went.
    bool Rub(const Ref<GameObject>& tile, float seconds) {
        if (!player().Press(ScriptTarget::Named("Brush"))) return false;
        player().MoveTo(FingerFor(tile), 0.2f);
        // Time is added up frame by frame and covers the rubbing alone, not the 0.2 s of moving
        // there. The loop ends early once the tile is switched off.
        for (float t = 0; t < seconds && tile && tile->activeSelf(); t += rt().frameTime())
            player().Frame();
        // The brush is let go after a timeout too, so the next Rub can pick it up again by name.
        player().Release();
        return !tile->activeSelf();
    }
    // A missing bar gives -1, which keeps it apart from an empty one at 0.
    float Fill() const { return GameObject::Find("Progresbar") ? child->FillOf("Progresbar") : -1; }
};

TEST_F(PaintingTest, TheChildPaintsTheWallAndTheTruckDrivesOffToTheWashing) {
    for (const StageScene& s : kStages) {
        SCOPED_TRACE(s.scene);
        OpenPainting(s);
        Ref<Transform> truck = GameObject::Find("Vehicle")->transform();
        EXPECT_NEAR(truck->position().x, s.stage == 0 ? 20.f : 18.f, 1e-3f)
            << "the truck stopped at its place";
        Play(PlayPainting);
        EXPECT_EQ(ActiveSceneName(), "WashScene");
        EXPECT_TRUE(SavedProgress().Status(s.stage).Get(8));
        EXPECT_TRUE(Reported(s.Completed()));
    }
}

// Every tile can be reached and painted by the brush; in the House stage the gable's tiles
// take paint only once eleven tiles are done, so the scene starts with enough live ones.
TEST_F(PaintingTest, EveryTileIsReachedAndTheBarFillsExactlyWithTheLast) {
    for (const StageScene& s : kStages) {
        SCOPED_TRACE(s.scene);
        OpenPainting(s);
        // The list is taken before any painting, so its order and size hold while tiles are
        // switched off.
        std::vector<Ref<GameObject>> tiles = Tiles();
        ASSERT_GE(tiles.size(), 11u);
        int live = 0;
        // Tiles whose box is enabled can take paint now; each adds one to the sum.
        for (const auto& tile : tiles) live += tile->GetComponent<BoxCollider2D>()->enabled();
        EXPECT_GE(live, 11) << "enough tiles can be painted from the start";
        int painted = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            Ref<GameObject> tile = tiles[i];
            if (!tile->activeSelf()) {
                ++painted;  // rubbed away together with a neighbour
                continue;
            }
            const bool late = !tile->GetComponent<BoxCollider2D>()->enabled();
            if (late) {
                // A closed tile is expected only while fewer than eleven are done. The counter
                // moves as the loop passes a tile, so it can trail the true number when a later
                // neighbour has already gone.
                ASSERT_LT(painted, 11);
                EXPECT_FALSE(Rub(tile, 1)) << "tile " << i << " is not paintable yet";
                // Alpha must be exactly 1: a second of rubbing leaves no wear on a closed tile.
                EXPECT_FLOAT_EQ(tile->GetComponent<Item>()->Alpha, 1.f);
                continue;
            }
            if (i + 1 == tiles.size()) continue;  // left for the bar
            EXPECT_TRUE(Rub(tile, 4)) << "tile " << i << " could not be painted";
            ++painted;
        }
        // Second pass: the late tiles, now open; the last one is left for the bar.
        for (size_t i = 0; i + 1 < tiles.size(); ++i)
            if (tiles[i]->activeSelf()) EXPECT_TRUE(Rub(tiles[i], 4)) << "late tile " << i;
        Ref<GameObject> last = tiles.back();
        ASSERT_TRUE(last->activeSelf()) << "the last tile is left for the bar";
        // The bar climbs gradually, so it gets time to catch up with the tiles before it is read.
        player().Wait(1.5f);
        EXPECT_LT(Fill(), 1.f) << "one tile left";
        // This also rules out the -1 of a missing bar, which the check before it would let
        // through.
        EXPECT_GT(Fill(), 0.8f);
        EXPECT_TRUE(Rub(last, 4));
        EXPECT_FALSE(IsShown("Brush")) << "the wall is done";
        EXPECT_FALSE(IsShown("Bar"));
        // With more than 0.8 filled already, at most 20 frames are needed, so 30 leave some room.
        player().Frame(30);  // the bar runs up a hundredth a frame
        EXPECT_EQ(rt().activeScene()->FindObject("Progresbar")->GetComponent<Image>()->fillAmount(),
                  1.f);
        ASSERT_TRUE(WaitForScene("WashScene", 8));
    }
}

TEST_F(PaintingTest, LettingGoOverTheBarStillPutsTheBrushBack) {
    OpenPainting(kStages[0]);
    Ref<Transform> brush = GameObject::Find("Brush")->transform();
    const Vector3 rest = brush->localPosition();
    ASSERT_TRUE(player().Press(ScriptTarget::Named("Brush")));
    EXPECT_FALSE(IsShown("Indicator")) << "the hint goes while painting";
    // The release happens over the bar and not over the open scene, where a drag normally ends.
    ASSERT_TRUE(player().MoveTo(ScriptTarget::Named("Bar"), 0.3f));
    Hush();
    ASSERT_TRUE(player().Release());
    EXPECT_EQ(brush->localPosition(), rest);
    EXPECT_FLOAT_EQ(brush->localScale().x, 3.f);
    EXPECT_FALSE(brush->GetComponent<DragBrush>()->isDragged);
    EXPECT_TRUE(Playing("ItemMiss"));
    EXPECT_TRUE(IsShown("Indicator")) << "the hint comes back";
    Vector3 world = brush->position();
    // A fresh drag elsewhere shows that the brush has really let go of the pointer, beyond its
    // flag being cleared.
    ASSERT_TRUE(player().Drag(ScriptTarget::World(30, 3), ScriptTarget::World(28, 1), 0.3f));
    EXPECT_EQ(brush->position(), world) << "it follows no finger any more";
}

// ---- the brush on its own: one tile under it, the physics stepped one by one

class BrushTest : public LevelsTest {
  protected:
    // The scene name is HousePaint for both stages, so a difference in the result comes from the
    // stage number alone.
    void OpenBrush(int stage) {
        OpenBuilt(
            "HousePaint",
            [this](Scene& s) {
                s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>();
                auto t = s.Spawn("Tiles0")
                             .Sprite("Level9Plaster", SortingLayer::Props)
                             .Tag("wall")
                             .Box({1, 1});
                t.Add<Item>();
                tile = t;
                auto b = s.Spawn("Brush")
                             .At(-6, 0)
                             .Sprite("PaintBrush", SortingLayer::Props)
                             .Box({0.2f, 0.2f})
                             .Trigger();
                // The larger box reaches 0.4 from the centre against 0.1 for the first, so a press
                // at (0.3, 0.3) still lands on the brush.
                b.Box({0.8f, 0.8f});
                brush = b.Add<DragBrush>();
                brush->soap = b.Clip("brush");
                manager = s.Spawn("PaintSceneManager").Add<PaintSceneManager>();
                manager->Tiles = {tile};
                manager->Brush = b;
            },
            stage, 8);
        ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingPanel"); }, 5, "the loading overlay"));
        // With the frame as long as a physics step, one frame runs one step, and counting frames
        // counts steps.
        rt().SetFrameTime(Time::fixedDeltaTime);
        player().Frame(2);
    }
    // Picks the brush up and holds it (through the pointer) over the tile or away from it.
    void PickUp() { ASSERT_TRUE(player().Press(ScriptTarget::Named("Brush"))); }
    void Over(bool on) {
        // The finger stands kFingerOffset to the right of the origin to bring the brush over the
        // tile there. A duration of 0 moves it at once, without rubbing along the way.
        ASSERT_TRUE(
            player().MoveTo(ScriptTarget::World(on ? DragBrush::kFingerOffset : -4.f, 0), 0));
    }
    // Physics steps (one a frame) until the tile has gone; at most `limit`.
    int StepsUntilPainted(int limit) {
        for (int n = 1; n <= limit; ++n) {
            player().Frame();
            if (!tile->activeSelf()) return n;
        }
        // A timeout cannot pass for a result: with the 10 steps added by the caller it gives 9,
        // which matches neither case.
        return -1;
    }
    float Alpha() const { return tile->GetComponent<Item>()->Alpha; }

    Ref<GameObject> tile;
    Ref<DragBrush> brush;
    Ref<PaintSceneManager> manager;
};

TEST_F(BrushTest, ATileIsPaintedAfter36StepsOfRubbingInTheBuildingStageAnd71InTheHouseStage) {
    struct Case {
        int stage, steps;
    };
    // Wearing from 1 to 0.3 in 36 steps is about 0.02 a step, and in 71 steps about 0.01, so a
    // House tile takes roughly twice the rubbing.
    for (Case c : {Case{0, 36}, Case{1, 71}}) {
        SCOPED_TRACE(c.stage);
        OpenBrush(c.stage);
        PickUp();
        Over(true);
        player().Frame(10);
        EXPECT_FLOAT_EQ(tile->GetComponent<SpriteRenderer>()->color.a, Alpha())
            << "the tile fades as it wears";
        EXPECT_NEAR(Alpha(), 1 - 10 * DragBrush::WearPerStep(), 1e-5f);
        EXPECT_EQ(StepsUntilPainted(200) + 10, c.steps) << "painted at 0.3";
        EXPECT_EQ(manager->totalpaintedtiles, 1.f);
        player().Release();
    }
}

TEST_F(BrushTest, NothingIsPaintedWithoutTheDragAndAnEmptyTileIsSkipped) {
    OpenBrush(0);
    brush->transform()->SetPosition({0, 0, 0});
    // Fifty steps are more than the 36 that paint a tile in this stage, so an untouched Alpha
    // means no wear at all.
    rt().Step(50);
    EXPECT_FLOAT_EQ(Alpha(), 1.f) << "a brush lying there paints nothing";
    EXPECT_FALSE(Playing("brush"));
    // The sprite's own alpha is cleared while the item's Alpha stays 1, so any wear would still
    // show in the check below.
    tile->GetComponent<SpriteRenderer>()->color.a = 0;
    ASSERT_TRUE(player().Press(ScriptTarget::World(0.3f, 0.3f)));
    Over(true);
    rt().Step(5);
    EXPECT_FLOAT_EQ(Alpha(), 1.f) << "a tile showing nothing is skipped";
    EXPECT_TRUE(Playing("brush")) << "the rubbing is heard all the same";
}

TEST_F(BrushTest, LeavingATileStopsTheRubbingSoundAndTheNextRubStartsItAgain) {
    OpenBrush(0);
    PickUp();
    Over(true);
    rt().Step(5);
    EXPECT_TRUE(Playing("brush"));
    Over(false);
    rt().Step(2);
    EXPECT_FALSE(Playing("brush"));
    EXPECT_FALSE(brush->playSound);
    const float worn = Alpha();
    Over(true);
    rt().Step(3);
    EXPECT_TRUE(Playing("brush"));
    // Five steps leave about 0.9. Had the tile recovered in between, three more would give about
    // 0.94, so a value below worn shows that the wear adds up.
    EXPECT_LT(Alpha(), worn) << "a tile keeps what it was rubbed before";
}

}  // namespace
}  // namespace levelstest
