// The building level through real input: the child's playbook from the truck's arrival to
// the roof, and the rules a child meets on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/sprite_renderer.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "game/levels/building/level8_scene.h"
#include "game/levels/building/playbook_moves.h"
#include "tests/game/levels/building/levels_fixture.h"

using namespace engine;

namespace levelstest {
namespace {

// Plays the real level scene with the scripted child. A test opens the level, runs the moves of
// the level8 playbook through Step, and looks at the scene between them by object path. One round
// is always the same: drive to the crane, steer the hanging piece onto its outline, build the
// storey, which brings the truck back for the next piece. Progress is read from the save, so
// FinishedBefore has to come before OpenLevel8.
class Level8Test : public LevelsTest {
  protected:
    // The level index is 7, counted from 0, and the same index is used in the saved status lists.
    // Stage 0 records under BuildingStatus and stage 1 under HouseStatus.
    void OpenLevel8(int stage = 0) { OpenLevel("Level8", stage, 7); }
    // Before the run: the level was finished once already.
    void FinishedBefore() {
        LevelStatus record = LevelStatus::Initial();
        record.BuildingStatus.Set(7, true);
        std::vector<LevelStatus*> entries{&record};
        ASSERT_TRUE(SaveEntries(dataFolder(), PersistableSO::kDefaultPersisterName, entries));
    }
    static Ref<GameObject> Object(const std::string& path) { return GameObject::Find(path); }
    // Gives -1 when the object or its sprite is missing, a value no drawn sprite has, so a test
    // for an alpha of 1 fails instead of crashing.
    static float Alpha(const std::string& path) {
        auto object = Object(path);
        auto sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        return sprite ? sprite->color.a : -1;
    }
    // A piece that is placed: shown, opaque, and no longer catching the drag image.
    static bool Placed(const std::string& path) {
        auto object = Object(path);
        auto box = object ? object->GetComponent<BoxCollider2D>() : nullptr;
        return object && Alpha(path) == 1.f && box && !box->enabled();
    }
    float CameraY() const { return Camera::main()->transform()->position().y; }
    float CameraX() const { return Camera::main()->transform()->position().x; }
    template <class F>
    void Step(F&& step) {
        // A stuck playbook throws, and here that becomes a test failure naming the step and what
        // it waited for. FAIL returns from this helper only, so the test itself goes on with its
        // next line.
        try {
            step(*child);
        } catch (const PlaybookStuck& stuck) {
            FAIL() << "stuck at \"" << stuck.step() << "\": waited for " << stuck.waitedFor();
        }
    }
};

// The playbook, step by step, with a look at the finished building before the washing.
TEST_F(Level8Test, TheChildRaisesTheBuildingAndTheWashingFollows) {
    OpenLevel8();
    Step(level8::DriveToCrane);
    Step([](Child& c) { level8::SteerOnto(c, "Foundation"); });
    for (int k = 0; k < 3; ++k) {
        // The last argument says whether to use the star. On a first play the star is missing for
        // storey 0 and offered from storey 1 on, hence k > 0.
        Step([k](Child& c) { level8::BuildStorey(c, k, k > 0); });
        Step(level8::DriveToCrane);
        // The piece fetched after storey k is laid on that same storey: k = 0 goes to FloorTops0,
        // and k = 2 to FloorTops2, which closes the building with the roof.
        Step([k](Child& c) { level8::SteerOnto(c, "FloorTops" + std::to_string(k)); });
    }
    // Long enough for the camera to arrive and the level to be saved. The washing follows 5 s
    // after the arrival and must still be away at 2.2 + 4.5 = 6.7 s, so the camera has to arrive
    // between 1.7 and 2.2 s.
    player().Wait(2.2f);
    for (int k = 0; k < 3; ++k) {
        const std::string floor = "Floors" + std::to_string(k) + "/";
        for (int i = 0; i < 3; ++i) {
            const std::string n = "Items" + std::to_string(i);
            EXPECT_TRUE(Placed(floor + "BackWalls" + std::to_string(k) + "/" + n)) << floor << i;
            EXPECT_TRUE(Placed(floor + "FrontWalls" + std::to_string(k) + "/" + n)) << floor << i;
        }
        EXPECT_TRUE(Placed(floor + "Pillars/Items1"));
        EXPECT_EQ(Alpha("FloorTops" + std::to_string(k)), 1.f) << "the slab on storey " << k + 1;
    }
    EXPECT_TRUE(IsShown("FloorTops2/Roof")) << "the roof closes the building";
    EXPECT_FALSE(IsShown("TopHut")) << "and is no longer on the hook";
    EXPECT_NEAR(CameraY(), 1.71f, 1e-3f) << "the camera looks at the whole building";
    EXPECT_TRUE(SavedProgress().BuildingStatus.Get(7)) << "saved as the camera arrives";
    player().Wait(4.5f);
    EXPECT_EQ(ActiveSceneName(), "Level8") << "the washing comes 5 s after";
    ASSERT_TRUE(WaitForScene("WashScene", 1));
    // Both stages have a level 7, so a finish in the building stage must leave the house's entry
    // alone.
    EXPECT_FALSE(SavedProgress().HouseStatus.Get(7));
    EXPECT_TRUE(Reported("User/Building-Level8/Completed"));
}

// The lists open one button at a time; the first wall lists of a first play have no star.
TEST_F(Level8Test, ButtonsOpenInTurnAndTheStarComesFromTheSecondStoreyOnAFirstPlay) {
    OpenLevel8();
    Step(level8::DriveToCrane);
    player().Wait(0.6f);
    EXPECT_NEAR(CameraX(), 21.85f, 1e-3f) << "the camera goes to the building";
    Step([](Child& c) { level8::SteerOnto(c, "Foundation"); });
    EXPECT_TRUE(IsShown("Base"));
    ASSERT_TRUE(WaitFor([] { return IsShown("ScrollViewItems0/Pillars"); }, 10, "the storey list"));
    // The second button cannot be picked before the first is done.
    ASSERT_TRUE(Hold("ScrollViewItems0/Pillars", 1));
    EXPECT_TRUE(IsShown("ScrollViewItems0/Pillars"));
    EXPECT_FALSE(IsShown("Floors0/Pillars/Items0"));
    ASSERT_TRUE(Tap("ScrollViewItems0/BackWall"));
    player().Wait(0.3f);
    EXPECT_TRUE(IsShown("floor1back")) << "the wall list opens";
    EXPECT_FALSE(IsShown("AutoCompleteButton"))
        << "no star on the first wall lists of a first play";
    // The wall list is already open from the tap above, and the storey is finished from there by
    // hand, since no star is offered.
    Step([](Child& c) { level8::BuildStorey(c, 0, false); });
    EXPECT_FALSE(IsShown("Scrollview")) << "a built storey closes its list";
    Step(level8::DriveToCrane);
    Step([](Child& c) { level8::SteerOnto(c, "FloorTops0"); });
    ASSERT_TRUE(
        WaitFor([] { return IsShown("ScrollViewItems1/BackWall"); }, 10, "storey 2's list"));
    ASSERT_TRUE(Tap("ScrollViewItems1/BackWall"));
    player().Wait(0.3f);
    EXPECT_TRUE(IsShown("AutoCompleteButton")) << "from storey 2 on the star is offered";
    ASSERT_TRUE(Tap("AutoCompleteButton"));
    player().Wait(0.2f);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Placed("Floors1/BackWalls1/Items" + std::to_string(i)))
            << "the star builds the wall";
    EXPECT_FALSE(IsShown("SubScrollView"));
    EXPECT_FALSE(IsShown("ScrollViewItems1/BackWall"));
    // Being shown proves nothing here, as this button is in view while it is still locked.
    // CanPress asks whether the child could really use it.
    EXPECT_TRUE(child->CanPress("ScrollViewItems1/Pillars")) << "and opens the next button";
}

TEST_F(Level8Test, AfterAFirstFinishTheStarIsOfferedForEveryWallList) {
    // With the level saved as finished, the star is there even on storey 1, the one list where a
    // first play does not offer it.
    FinishedBefore();
    OpenLevel8();
    Step(level8::DriveToCrane);
    Step([](Child& c) { level8::SteerOnto(c, "Foundation"); });
    ASSERT_TRUE(
        WaitFor([] { return IsShown("ScrollViewItems0/BackWall"); }, 10, "the storey list"));
    ASSERT_TRUE(Tap("ScrollViewItems0/BackWall"));
    player().Wait(0.3f);
    EXPECT_TRUE(IsShown("AutoCompleteButton"));
}

// A storey finished while the truck is still unloading: the truck comes back once it has
// gone, and the crane takes its next top piece.
TEST_F(Level8Test, AStoreyBuiltBeforeTheTruckHasGoneStillBringsTheTruckBack) {
    // The earlier finish is what allows the star on the first storey, and the star makes the
    // building quick enough to beat the truck.
    FinishedBefore();
    OpenLevel8();
    Step(level8::DriveToCrane);
    Step([](Child& c) { level8::SteerOnto(c, "Foundation"); });
    Step([](Child& c) { level8::BuildStorey(c, 0, true); });
    // Guards the setup: if the truck had already left, the rest would pass without touching the
    // case this test is for.
    ASSERT_TRUE(IsShown("TruckLoader")) << "the storey was built before the truck had left";
    Step(level8::DriveToCrane);
    EXPECT_TRUE(IsShown("Top")) << "the hook has the next top piece";
    EXPECT_TRUE(IsShown("FloorTops0")) << "and its outline shows on the storey";
}

// The camera climbs with the building from the third storey on; the fourth top piece
// carries the roof.
TEST_F(Level8Test, TheCameraClimbsFromTheThirdStoreyAndTheFourthTopCarriesTheRoof) {
    FinishedBefore();
    OpenLevel8();
    for (int k = 0; k < 3; ++k) {
        Step(level8::DriveToCrane);
        EXPECT_EQ(IsShown("TopHut"), false) << "top piece " << k + 1;
        // Gives the camera time to finish its climb before its height is read. The heights are 0,
        // 0 and 2.5 for the first three top pieces, then 5 for the fourth.
        player().Wait(1.1f);
        EXPECT_NEAR(CameraY(), k < 2 ? 0.f : 2.5f, 1e-3f) << "picking top piece " << k + 1;
        Step([k](Child& c) {
            // The piece picked in round k lies on top of the storey before it: the Foundation for
            // k = 0, FloorTops0 for k = 1, FloorTops1 for k = 2.
            level8::SteerOnto(c, k == 0 ? "Foundation" : "FloorTops" + std::to_string(k - 1));
        });
        Step([k](Child& c) { level8::BuildStorey(c, k, true); });
    }
    Step(level8::DriveToCrane);
    EXPECT_TRUE(IsShown("TopHut")) << "the fourth top piece has the roof on it";
    player().Wait(1.1f);
    EXPECT_NEAR(CameraY(), 5.f, 1e-3f);
    // The fourth piece still hangs on the hook, so its place on the building is only a faded
    // outline.
    EXPECT_LT(Alpha("FloorTops2"), 1.f);
}

TEST_F(Level8Test, InTheHouseStageTheLevelIsRecordedForTheHouse) {
    OpenLevel8(1);
    // Runs the whole playbook in one go, as autoplay does, because only the record at the end
    // differs between the stages.
    Play(PlayLevel8);
    ASSERT_TRUE(WaitForScene("WashScene", 30));
    EXPECT_TRUE(SavedProgress().HouseStatus.Get(7));
    EXPECT_FALSE(SavedProgress().BuildingStatus.Get(7));
    EXPECT_TRUE(Reported("User/House-Level8/Completed"));
}

}  // namespace
}  // namespace levelstest
