// The decoration level through real input in both stages: every category placed, the
// interstitial after the tenth piece, categories leaving the list, a category left half
// done, and the camera's moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/scene_kit.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/ui_event_system.h"
#include "game/core/analytics_manager.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/playbook_moves.h"
#include "game/levels/decoration/decoration_pieces.h"
#include "game/levels/decoration/decoration_scene.h"
#include "game/levels/decoration/decoration_scene_manager.h"
#include "game/machines/pan_camera.h"
#include "tests/game/levels/building/levels_fixture.h"

using namespace engine;

namespace levelstest {
namespace {

// Ordered by stage number: kStages[1] is the house, and the stage field also picks the matching
// entry of kViews. A row added or moved has to keep both tables in step.
const StageScene kStages[] = {{0, "Level10", "Building-Level10"},
                              {1, "HouseDescoration", "House-Level10"}};
// Where the camera ends, by stage.
const Vector3 kViews[] = {{19.8f, 0.83f, -10}, {24.37f, 0.83f, -10}};

// Opens the decoration level of either stage and carries single pieces by drag, for the tests that
// have to look at the scene between two pieces. Where a whole category is enough, the tests go
// through decoration::DecorateWith instead.
class DecorationTest : public LevelsTest {
  protected:
    // The 9 is the level counted from zero, the same index the saved progress is read with. The
    // wait is needed because the tests tap a category straight away. A failed ASSERT leaves this
    // helper only, so the calling test runs on.
    void OpenDecoration(const StageScene& s) {
        OpenLevel(s.scene, s.stage, 9);
        ASSERT_TRUE(
            WaitFor([&] { return child->CanPress("ScrollviewItems0"); }, 10, "the categories"));
    }
    // The category must already be open, as the piece is taken from its list: Place(0, 0, 0)
    // carries Items0/LeftPlanter to Decorations/LeftPlanter/Items0. Both category and piece count
    // from zero, and no range check is made here.
    void Place(int stage, int category, size_t piece) {
        const auto& spot = decoration::Categories(stage)[category].pieces[piece];
        const std::string name(spot.name);
        try {
            worksite::CarryPiece(*child, "Items" + std::to_string(category) + "/" + name,
                                 "Decorations/" + name + "/Items0", 0.35f);
        } catch (const PlaybookStuck& stuck) {
            // Turns a stuck carry into a failure that names what was waited for, where the
            // exception would have ended the test. FAIL returns from Place alone, so the caller's
            // next lines still run.
            FAIL() << stuck.waitedFor();
        }
    }
    Vector3 CameraAt() const { return Camera::main()->transform()->position(); }
};

TEST_F(DecorationTest, TheChildDecoratesEveryCategoryAndTheMenuFollowsWithoutWashing) {
    for (const StageScene& s : kStages) {
        SCOPED_TRACE(s.scene);
        OpenDecoration(s);
        // The ad count below must cover this stage alone, so lines logged while the level opened,
        // or by the stage before, are dropped first.
        console.Clear();
        for (int c = 0; c < 6; ++c) {
            try {
                decoration::DecorateWith(*child, c);
            } catch (const PlaybookStuck& stuck) {
                FAIL() << stuck.step() << ": " << stuck.waitedFor();
            }
            EXPECT_FALSE(IsShown("ScrollviewItems" + std::to_string(c)))
                << "a category done leaves the list";
        }
        EXPECT_EQ(console.Count("Show Ad!"), 1) << "one interstitial, after the tenth piece";
        EXPECT_TRUE(console.Contains("Level Completed!"));
        EXPECT_FALSE(IsShown("Scrollview"));
        EXPECT_TRUE(SavedProgress().Status(s.stage).Get(9));
        player().Wait(2.1f);
        EXPECT_EQ(CameraAt(), kViews[s.stage]) << "the camera glides to the finished scene";
        // The waits add up to 4.6 s with the scene still open, and the 1 s limit below then wants
        // the menu by about 5.6 s. That fits a glide of about 2 s and the 3 s after it.
        player().Wait(2.5f);
        EXPECT_EQ(ActiveSceneName(), s.scene) << "the menu comes 3 s after";
        ASSERT_TRUE(WaitForScene("MainMenu", 1)) << "no washing after the last level";
        EXPECT_TRUE(Reported(s.Completed()));
    }
}

TEST_F(DecorationTest, ThePlaybookDecoratesTheHouse) {
    OpenDecoration(kStages[1]);
    Play(PlayDecoration);
    EXPECT_EQ(ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(SavedProgress().HouseStatus.Get(9));
}

// Pieces count across categories: the tenth of the scene asks for an interstitial (with
// the scene's name as its placement), the ninth does not.
TEST_F(DecorationTest, TheTenthPlacedPieceAsksForAnInterstitial) {
    OpenDecoration(kStages[0]);
    console.Clear();
    int placed = 0;
    // Both loops stop at ten, and a new category is opened only when the one before has no pieces
    // left. The expected count is 0 after pieces 1 to 9 and 1 after the tenth, so an early request
    // fails at the piece that caused it.
    for (int c = 0; c < 6 && placed < 10; ++c) {
        ASSERT_TRUE(Tap("ScrollviewItems" + std::to_string(c)));
        const auto& pieces = decoration::Categories(0)[c].pieces;
        for (size_t p = 0; p < pieces.size() && placed < 10; ++p) {
            Place(0, c, p);
            ++placed;
            EXPECT_EQ(console.Count("Show Ad!"), placed == 10 ? 1 : 0) << "after piece " << placed;
        }
    }
    EXPECT_EQ(AnalyticsManager::PlacementName, "Level10");
}

// A category opened before the last one is finished: the first list goes, its placed pieces
// stay, its button stays in the list; opened again it offers only what is left.
TEST_F(DecorationTest, ASecondCategoryOpenedHalfWayLeavesTheFirstAsItIs) {
    OpenDecoration(kStages[0]);
    ASSERT_TRUE(Tap("ScrollviewItems0"));
    EXPECT_TRUE(IsShown("Content/Items0"));
    EXPECT_FALSE(IsShown("TapIndicator"));
    EXPECT_TRUE(IsShown("DragIndicator"));
    // The baseline is counted with the first category's drag hint already shown. Once the second
    // category is open and 0.6 s have passed the total must be the same, so a hint tween started
    // again would show up as an extra one.
    const int tweens = DOTween::TotalActiveTweens();
    Place(0, 0, 0);
    EXPECT_TRUE(IsShown("Decorations/LeftPlanter/Items0"));
    ASSERT_TRUE(Tap("ScrollviewItems1"));
    EXPECT_FALSE(IsShown("Content/Items0"));
    EXPECT_TRUE(IsShown("Content/Items1"));
    EXPECT_TRUE(IsShown("ScrollviewItems0")) << "the first category stays in the list";
    EXPECT_TRUE(IsShown("Decorations/LeftPlanter/Items0")) << "its placed piece stays";
    player().Wait(0.6f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), tweens) << "the drag hint is started once only";
    ASSERT_TRUE(Tap("ScrollviewItems0"));
    // Items0/LeftPlanter is the entry in the category's list, while Decorations/LeftPlanter/Items0
    // is the piece standing in the scene. The entry has to stay hidden when the list is reopened.
    EXPECT_FALSE(IsShown("Items0/LeftPlanter"));
    EXPECT_TRUE(IsShown("Items0/RightPlanter"));
}

TEST_F(DecorationTest, ADoneCategoryGoesAndTheOthersPulseAgain) {
    OpenDecoration(kStages[1]);
    ASSERT_TRUE(Tap("ScrollviewItems4"));
    Ref<Transform> other = GameObject::Find("ScrollviewItems0")->transform();
    player().Wait(0.3f);
    EXPECT_FLOAT_EQ(other->localScale().x, 1.f) << "no pulse while a category is open";
    // Category 4 of the house is done after pieces 0 and 1, so it is the second Place that must
    // hide the button and the Subview and swap the drag hint for the tap hint.
    Place(1, 4, 0);
    Place(1, 4, 1);
    EXPECT_FALSE(IsShown("ScrollviewItems4"));
    EXPECT_FALSE(IsShown("Subview"));
    EXPECT_TRUE(IsShown("TapIndicator"));
    EXPECT_FALSE(IsShown("DragIndicator"));
    // The pulse is sampled 0.25 s in, when the scale has to be above 1.01. A different wait could
    // meet the button near its resting size of 1.
    player().Wait(0.25f);
    EXPECT_GT(other->localScale().x, 1.01f) << "the categories pulse again";
}

// The camera goes where a picked piece is placed; a button without a camera target leaves it.
TEST_F(DecorationTest, APickedPieceMovesTheCameraOnlyWhenItHasAPlaceToLookAt) {
    Ref<GameObject> withPan, withoutPan;
    Ref<Transform> camera;
    OpenBuilt("Level10", [&](Scene& s) {
        auto cam = s.Spawn("Main Camera").At(1, 2, -10).Tag("MainCamera");
        cam.Add<Camera>();
        camera = cam;
        s.Spawn("DecorationSceneManager").Add<DecorationSceneManager>()->Camera = camera;
        auto canvas = SpawnCanvas(s, "Canvas");
        withPan = canvas.Child("WithPan")
                      .Anchor({0.5f, 0.5f}, {-100, 0}, {80, 80})
                      .Panel(Color::white())
                      .Button([] {});
        withPan->AddComponent<PanCamera>()->Pan = {7, -1};
        withoutPan = canvas.Child("WithoutPan")
                         .Anchor({0.5f, 0.5f}, {100, 0}, {80, 80})
                         .Panel(Color::white())
                         .Button([] {});
    });
    // The pick event carries no argument, so the selected object is what tells the two picks
    // apart, and it must be set before Invoke. The button without a PanCamera goes first, while
    // the camera is still at its start, so a wrong move would be seen.
    EventSystem::current()->SetSelectedGameObject(withoutPan);
    EventManager::Instance->OnPickItem.Invoke();
    player().Wait(0.6f);
    EXPECT_EQ(camera->position(), Vector3(1, 2, -10));
    EventSystem::current()->SetSelectedGameObject(withPan);
    EventManager::Instance->OnPickItem.Invoke();
    player().Wait(0.6f);
    // Pan gives x and y only and the camera keeps its z, so {7, -1} ends at (7, -1, -10). The
    // exact comparison needs the move to be over within the 0.6 s.
    EXPECT_EQ(camera->position(), Vector3(7, -1, -10));
}

}  // namespace
}  // namespace levelstest
