// The pick-and-drag of the building and decoration lists, in a small scene of its own: a
// list of three buttons at the bottom of the screen, each placing one piece whose outline
// waits in the scene, the drag image and the controller. Played with the scripted player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/scene_kit.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "engine/ui_event_system.h"
#include "game/levels/building/construction_scroll_view_item.h"
#include "game/levels/building/detect_contruction_item.h"
#include "game/levels/building/drag_construction_scroll_view_item.h"
#include "tests/game/levels/building/levels_fixture.h"

using namespace engine;

namespace levelstest {
namespace {

// Given to the controller as its holding time. The tests press for 0.1 s more to get a pick, and
// for 0.2 s less to stay short of one.
constexpr float kHold = 0.5f;
// In screen pixels per second. The rightward cases of the scrolling test, 30 and 600, lie on
// either side of it.
constexpr float kScrollSpeed = 60;
// The outlines stand 4 units apart and are 1.6 wide, which leaves gaps of 2.4. The drag image is
// at most 1.2 wide, so it cannot rest on two of them at once.
const Vector2 kPieceAt[] = {{-4, 1}, {0, 1}, {4, 1}};

// Builds the smallest scene in which a pick can run from press to release. Holding a button for
// kHold hides it, shows its faded piece and puts the drag image above the finger; resting the
// image on the outline for ten physics steps places the piece, and the release reports it or gives
// the button back. OpenList has to come first in each test, since it builds the scene that the
// members point into and sets the counters to zero.
class PickAndDragTest : public LevelsTest {
  protected:
    // The scene's name matters because a locked button is only refused in "Level8"; the other
    // tests use "Level10".
    void OpenList(const std::string& sceneName = "Level10") {
        OpenBuilt(sceneName, [this](Scene& s) { Build(s); });
        assembled = 0;
        lastId = -1;
        picks = 0;
        // Some tests call OpenList once per case. The listeners are added the first time only, or
        // a second set would count each event twice.
        if (!listening_) {
            listening_ = true;
            EventManager::Instance->OnItemAssemble.AddListener([this](int id) {
                ++assembled;
                lastId = id;
            });
            // A different event from the one above, told apart by a single letter's case. This one
            // carries the position and comes when the piece is placed, while the other carries an
            // id and comes on the release.
            EventManager::Instance->OnitemAssemble.AddListener(
                [this](Vector3 at) { placedAt = at; });
            EventManager::Instance->OnPickItem.AddListener([this] { ++picks; });
        }
        // A work scene: the loading overlay runs first, and its end starts the picking.
        ASSERT_TRUE(WaitFor([] { return !IsShown("LoadingPanel"); }, 5, "the loading overlay"));
        player().Frame(2);
        // Silences what the opening started, so that a later Playing check speaks of the pick
        // alone.
        Hush();
    }

    // Press the button, hold it still until the piece comes loose.
    void PickUp(int button) {
        // The finger stays down afterwards, so the caller still has to move it or release it.
        ASSERT_TRUE(player().Press(ScriptTarget::Named("Button" + std::to_string(button))));
        player().Wait(kHold + 0.1f);
    }
    // With a piece held, the finger goes where the floating piece covers the outline (the
    // piece floats a unit above the finger).
    void MoveOnto(int piece, float seconds = 0.3f) {
        // Aims one unit below the outline to allow for the floating image. For piece 1 at (0, 1)
        // the finger goes to (0, 0).
        ASSERT_TRUE(player().MoveTo(ScriptTarget::World(kPieceAt[piece].x, kPieceAt[piece].y - 1),
                                    seconds));
    }

    bool ButtonShown(int i) const { return buttons[i]->gameObject()->activeSelf(); }
    bool PieceShown(int i) const { return pieces[i]->activeSelf(); }
    float PieceAlpha(int i) const { return pieces[i]->GetComponent<SpriteRenderer>()->color.a; }
    bool PieceLive(int i) const { return pieces[i]->GetComponent<BoxCollider2D>()->enabled(); }

    Ref<DragConstructionScrollViewItem> drag;
    Ref<ScrollRect> list;
    std::vector<Ref<ConstructionScrollViewItem>> buttons;
    std::vector<Ref<GameObject>> pieces;
    Ref<GameObject> detector;
    int assembled = 0, lastId = -1, picks = 0;
    // Starts far from the pieces. Piece 1 has x = 0, so a start at zero would pass the check on x
    // even if the event never came.
    Vector3 placedAt{99, 99, 99};

  private:
    bool listening_ = false;

    void Build(Scene& s) {
        // Build runs again each time the list is opened. Without the clearing, buttons[1] would
        // still point to a button of the earlier scene.
        buttons.clear();
        pieces.clear();
        s.Spawn("Main Camera").At(0, 0, -10).Tag("MainCamera").Add<Camera>();
        for (int i = 0; i < 3; ++i)
            pieces.push_back(s.Spawn("Piece" + std::to_string(i))
                                 .At(kPieceAt[i].x, kPieceAt[i].y)
                                 .Sprite("Wheel", SortingLayer::Props)
                                 .Box({1.6f, 1.6f})
                                 .Active(false));
        auto image = s.Spawn("Detector").Sprite("Wheel", SortingLayer::Props).Box({1, 1}).Trigger();
        image.Add<DetectContructionItem>();
        image.Active(false);
        detector = image;

        auto canvas = SpawnCanvas(s, "Canvas");
        auto strip = canvas.Child("List")
                         .Anchor({0.5f, 0}, {0, 100}, {600, 150})
                         .Panel(Color(1, 1, 1, 0.3f));
        list = strip.Add<ScrollRect>();
        list->vertical = false;
        // The content is 900 wide in a strip of 600, which leaves 300 to scroll. The buttons sit
        // at 150, 450 and 750 along it.
        auto content = strip.Child("Content").Anchor({0, 0.5f}, {450, 0}, {900, 150});
        list->content = content.Get<RectTransform>();
        for (int i = 0; i < 3; ++i) {
            auto b = content.Child("Button" + std::to_string(i))
                         .Anchor({0, 0.5f}, {150 + 300.f * i, 0}, {130, 130})
                         .Image("Wheel")
                         .Button([] {});
            auto item = b.Add<ConstructionScrollViewItem>();
            item->Items = {pieces[i]};
            buttons.push_back(item);
        }
        // A button outside the list, for the tests that let go or tap over some other part of the
        // interface.
        canvas.Child("Control").Anchor({1, 1}, {-100, -100}, {120, 120}).Image("Wheel").Button([] {
        });

        // Made last, when the list and the drag image it is given already exist.
        drag = s.Spawn("DragController").Add<DragConstructionScrollViewItem>();
        drag->holdingTime = kHold;
        drag->ScrollSpeed = kScrollSpeed;
        drag->ScrollRect = list;
        drag->Detector = detector->transform();
    }
};

TEST_F(PickAndDragTest, AHeldButtonLetsItsPieceLooseAndRestingOnItsOutlinePlacesIt) {
    OpenList();
    PickUp(1);
    EXPECT_EQ(picks, 1);
    EXPECT_FALSE(ButtonShown(1)) << "the button leaves the list";
    EXPECT_TRUE(PieceShown(1));
    EXPECT_FLOAT_EQ(PieceAlpha(1), 0.7f) << "the outline shows faded";
    EXPECT_FALSE(PieceShown(0)) << "only the button's own pieces show";
    ASSERT_TRUE(detector->activeSelf());
    auto image = detector->GetComponent<SpriteRenderer>();
    EXPECT_EQ(image->sortingOrder, 150);
    EXPECT_EQ(image->sprite, buttons[1]->GetComponent<Image>()->sprite);
    EXPECT_TRUE(Playing("ItemPick"));
    // The growth takes time, so the size and place of the image are read only after it has
    // settled.
    player().Wait(0.5f);
    // Without the assembling scene's vehicle the drag image grows to 1.2.
    EXPECT_NEAR(detector->transform()->localScale().x, 1.2f, 1e-4f);
    Vector3 finger = Camera::main()->ScreenToWorldPoint(Vector3(player().pointer()));
    EXPECT_NEAR(detector->transform()->position().y, finger.y + 1, 1e-3f) << "a unit above";
    EXPECT_NEAR(detector->transform()->position().x, finger.x, 1e-3f);

    MoveOnto(1);
    // The finger rests here so that the ten physics steps on the outline can pass before the
    // release.
    player().Wait(0.3f);
    EXPECT_FALSE(detector->activeSelf()) << "placed: the image goes";
    EXPECT_FLOAT_EQ(PieceAlpha(1), 1.f);
    EXPECT_FALSE(PieceLive(1)) << "a placed piece no longer catches the image";
    EXPECT_NEAR(placedAt.x, kPieceAt[1].x, 1e-4f);
    EXPECT_NEAR(placedAt.y, kPieceAt[1].y, 1e-4f);
    EXPECT_TRUE(Playing("ItemDrop"));
    EXPECT_EQ(assembled, 0) << "the list hears of it on the release";

    ASSERT_TRUE(player().Release());
    EXPECT_EQ(assembled, 1);
    // Button 1 was picked and the id is still 0, so the id is not the button's place in the list.
    EXPECT_EQ(lastId, 0);
    EXPECT_FALSE(ButtonShown(1));
    EXPECT_TRUE(PieceShown(1));
    EXPECT_FALSE(Playing("ItemMiss"));
    EXPECT_NEAR(detector->transform()->localScale().x, 1.f, 1e-6f);
}

TEST_F(PickAndDragTest, LetGoBeforeTenStepsOnTheOutlineTheButtonComesBack) {
    OpenList();
    // Makes the frames below countable as physics steps: the six frames are six steps, and with
    // the very short move they stay under the ten that place a piece.
    rt().SetFrameTime(Time::fixedDeltaTime);  // one physics step a frame
    PickUp(2);
    MoveOnto(2, 0.02f);
    player().Frame(6);
    ASSERT_TRUE(player().Release());
    EXPECT_TRUE(ButtonShown(2));
    EXPECT_FALSE(PieceShown(2)) << "the faded outline goes";
    EXPECT_FLOAT_EQ(PieceAlpha(2), 1.f) << "and is opaque white again for its next pick";
    EXPECT_TRUE(PieceLive(2));
    EXPECT_TRUE(Playing("ItemMiss"));
    EXPECT_EQ(assembled, 0);
    EXPECT_FALSE(detector->activeSelf());
}

TEST_F(PickAndDragTest, LetGoBeforeTheHoldingTimeChangesNothing) {
    OpenList();
    ASSERT_TRUE(player().Press(ScriptTarget::Named("Button0")));
    player().Wait(kHold - 0.2f);
    ASSERT_TRUE(player().Release());
    // The finger was down for 0.3 s. Waiting another 0.5 s goes past the holding time, so a timer
    // that kept running after the release would show up as a pick.
    player().Wait(kHold);
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_FALSE(PieceShown(0));
    EXPECT_FALSE(Playing("ItemMiss"));
    EXPECT_FALSE(Playing("ItemPick"));
    EXPECT_FALSE(detector->activeSelf());
    EXPECT_FLOAT_EQ(drag->timer, kHold) << "the next hold starts from the full time";
}

// Scrolling the list while holding: leftwards at any speed lets go of the button,
// rightwards only faster than ScrollSpeed.
TEST_F(PickAndDragTest, ScrollingTheListWhileHoldingCancelsThePickByDirectionAndSpeed) {
    struct Case {
        float pixelsPerSecond;
        bool cancelled;
    };
    const Case cases[] = {{-80, true}, {-600, true}, {30, false}, {600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsPerSecond);
        OpenList();
        list->SetHorizontalNormalizedPosition(0.5f);  // room to scroll both ways
        Vector2 at;
        // The button's place is read once and the finger then moves in screen pixels, because the
        // button itself travels with the list.
        ASSERT_TRUE(player().ScreenPointOf(ScriptTarget::Named("Button1"), at));
        ASSERT_TRUE(player().Press(ScriptTarget::Screen(at.x, at.y)));
        const float seconds = kHold + 0.3f;
        // The finger moves for 0.8 s, longer than the hold, so a pick that is not cancelled has
        // time to happen. At 30 pixels a second it travels 24 pixels, at 600 it travels 480.
        ASSERT_TRUE(player().MoveTo(ScriptTarget::Screen(at.x + c.pixelsPerSecond * seconds, at.y),
                                    seconds));
        EXPECT_EQ(picks, c.cancelled ? 0 : 1);
        EXPECT_EQ(ButtonShown(1), c.cancelled);
        ASSERT_TRUE(player().Release());
    }
}

TEST_F(PickAndDragTest, AButtonNotYetOpenIsLockedInTheBuildingLevelOnly) {
    for (const char* scene : {"Level8", "Level10"}) {
        SCOPED_TRACE(scene);
        OpenList(scene);
        // Set after opening, since each opening makes new buttons.
        buttons[0]->isActive = false;
        PickUp(0);
        const bool locked = std::string(scene) == "Level8";
        EXPECT_EQ(picks, locked ? 0 : 1);
        EXPECT_EQ(ButtonShown(0), locked);
        ASSERT_TRUE(player().Release());
    }
}

TEST_F(PickAndDragTest, LettingGoOverAControlStillEndsTheDrag) {
    OpenList();
    PickUp(0);
    // The release lands on another button, which could take the event for itself, and the drag has
    // to end all the same.
    ASSERT_TRUE(player().MoveTo(ScriptTarget::Named("Control"), 0.3f));
    ASSERT_TRUE(player().Release());
    EXPECT_FALSE(drag->isDragged);
    EXPECT_FALSE(detector->activeSelf()) << "the image does not stay stuck to the finger";
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_FALSE(PieceShown(0));
    EXPECT_TRUE(Playing("ItemMiss"));
    // A fresh drag over the empty scene shows that no piece is left in hand from the one before.
    ASSERT_TRUE(player().Drag(ScriptTarget::World(3, -2), ScriptTarget::World(5, 2), 0.3f));
    EXPECT_FALSE(detector->activeSelf()) << "a finger on the scene drags nothing";
}

TEST_F(PickAndDragTest, AfterAPickIsOverALaterTapIsJustATap) {
    OpenList();
    PickUp(1);
    MoveOnto(1);
    player().Wait(0.3f);
    ASSERT_TRUE(player().Release());
    ASSERT_EQ(assembled, 1);
    // Clears the sounds of the pick itself, so a miss heard below could only come from the two
    // taps.
    Hush();
    ASSERT_TRUE(player().Tap(ScriptTarget::Named("Control")));
    ASSERT_TRUE(player().Tap(ScriptTarget::World(6, -3)));
    EXPECT_FALSE(Playing("ItemMiss"));
    EXPECT_EQ(assembled, 1);
    EXPECT_TRUE(PieceShown(1)) << "the placed piece stays";
    EXPECT_FALSE(ButtonShown(1));
}

// Ten physics steps in a row over a collider place the piece; leaving starts them over.
TEST_F(PickAndDragTest, ThePlacingCountStartsOverWhenTheImageLeavesTheOutline) {
    OpenList();
    rt().SetFrameTime(Time::fixedDeltaTime);
    // The test moves the image itself here, without a finger. Selecting the button by hand tells
    // the placing code whose piece is in play, which a real press would have done.
    EventSystem::current()->SetSelectedGameObject(buttons[0]->gameObject());
    pieces[0]->SetActive(true);
    Ref<Transform> image = detector->transform();
    auto over = [&](bool on) {
        image->SetPosition(on ? Vector3(kPieceAt[0]) : Vector3(-8, -4, 0));
    };
    over(true);
    // Switched on only once it is over the outline, so the first step already counts.
    detector->SetActive(true);
    rt().Step(9);
    over(false);
    // One step away is enough to lose the nine counted so far.
    rt().Step(1);
    over(true);
    rt().Step(9);
    EXPECT_TRUE(detector->activeSelf()) << "nine and nine steps are not ten";
    EXPECT_TRUE(PieceLive(0));
    // Nine steps have passed since the return, so this one is the tenth in a row although it is
    // the nineteenth on the outline in all.
    rt().Step(1);
    EXPECT_FALSE(detector->activeSelf()) << "the tenth step in a row places it";
    EXPECT_FALSE(PieceLive(0));
}

}  // namespace
}  // namespace levelstest
