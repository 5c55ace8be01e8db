// The save component in a running game: load on the first frame, WriteData, a later run.
#include "game/core/persistable_so.h"

#include <gtest/gtest.h>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_kit.h"
#include "game/core/save_file.h"
#include "tests/game/core/core_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace engine;

namespace {

// The scratch folder belongs to the fixture and not to a runtime, so files written by one launch
// are there for the next launch in the same test.
class PersistableSOTest : public coretest::CoreTest {
  protected:
    // A run of the game on `folder`: the splash scene with the save component, and a menu
    // scene that carries a copy of it.
    PersistableSO& Launch() {
        // Puts the statics back as a new process would have them; otherwise a second launch could
        // see the first one's state.
        ResetGameRunState();
        StartRuntime(folder.path());
        rt().RegisterScene("Splash",
                           [](Scene& s) { s.Spawn("PersistableSO").Add<PersistableSO>(); });
        rt().RegisterScene("MainMenu",
                           [](Scene& s) { s.Spawn("PersistableSO").Add<PersistableSO>(); });
        rt().LoadSceneImmediate("Splash");
        // The instance exists as soon as the scene is loaded, but the save is read on the first
        // frame. Callers must step once before they look at loaded values. The reference ends with
        // this runtime.
        return *PersistableSO::Instance;
    }
    void StoreText(const std::string& json) const {
        // The assertion returns from this helper alone, so a failed write is reported while the
        // calling test goes on.
        ASSERT_TRUE(WriteFileAtomically(File(), EncodeStringStream(json)));
    }
    std::filesystem::path File() const {
        return SaveFilePath(folder.path(), PersistableSO::kDefaultPersisterName, 0);
    }

    testsupport::ScratchFolder folder{"persist"};
};

TEST_F(PersistableSOTest, FirstLaunchWithoutFilesKeepsTheShippedRecord) {
    LogCapture log;
    PersistableSO& save = Launch();
    rt().Step();
    EXPECT_EQ(save.levelStatus, LevelStatus::Initial());
    ASSERT_EQ(save.objectsToPersist.size(), 1u);
    // The list points at the live record and holds no copy, so changes made to levelStatus in play
    // are what gets saved.
    EXPECT_EQ(save.objectsToPersist[0], &save.levelStatus);
    EXPECT_FALSE(std::filesystem::exists(File())) << "loading writes nothing";
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

TEST_F(PersistableSOTest, AFileWithSomeKeysChangesOnlyThoseFieldsOnTheFirstFrame) {
    StoreText(R"({"HouseLevels":[true,true,false],"WashingStatus":true})");
    PersistableSO& save = Launch();
    EXPECT_EQ(save.levelStatus, LevelStatus::Initial())
        << "nothing is loaded before the first frame";
    rt().Step();
    LevelStatus expected = LevelStatus::Initial();
    // Only index 1 differs: the file's first and third house values agree with the shipped record,
    // and fields without a key keep their shipped values.
    expected.HouseLevels.Set(1, true);
    expected.WashingStatus = true;
    EXPECT_EQ(save.levelStatus, expected);
}

// The first save of a run that could not read the file keeps the file beside the new one.
TEST_F(PersistableSOTest, TheFirstSaveAfterAnUnreadableFileKeepsACopyOfIt) {
    const std::string unreadable = "{\"BuildingLevels\":[true,true,true]}";  // no stream
    // Written raw, because StoreText would encode the text and make it readable.
    ASSERT_TRUE(WriteFileAtomically(File(), unreadable));
    LogCapture log;
    PersistableSO& save = Launch();
    rt().Step();
    EXPECT_EQ(save.levelStatus, LevelStatus::Initial());
    EXPECT_EQ(ReadFile(File()).value_or(""), unreadable) << "loading writes nothing";

    save.levelStatus.AssemblingStatus = true;
    save.WriteData();
    // The copy must match byte for byte, while the save's own path now holds the new record.
    EXPECT_EQ(ReadFile(UnreadableCopyPath(File())).value_or(""), unreadable);
    EXPECT_EQ(ReadFile(File()).value_or(""),
              EncodeStringStream(LevelStatusToJson(save.levelStatus)));
    EXPECT_EQ(log.Count("kept it as " + UnreadableCopyPath(File()).string()), 1) << log.Joined();
}

TEST_F(PersistableSOTest, WriteDataIsReadBackByTheNextRun) {
    PersistableSO& first = Launch();
    rt().Step();
    first.levelStatus.BuildingStatus.Set(2, true);
    first.levelStatus.BuildingLevels.Set(3, true);
    first.levelStatus.FuelingStatus = true;
    // Copied by value because the first runtime, and the component with it, is gone by the time of
    // the last comparison.
    LevelStatus saved = first.levelStatus;
    first.WriteData();
    EXPECT_EQ(ReadFile(File()).value_or(""), EncodeStringStream(LevelStatusToJson(saved)));
    StopRuntime();

    PersistableSO& second = Launch();
    rt().Step();
    EXPECT_EQ(second.levelStatus, saved);
}

TEST_F(PersistableSOTest, ACopyInALaterSceneLeavesTheRecordAlone) {
    PersistableSO& save = Launch();
    rt().Step();
    save.levelStatus.AssemblingStatus = true;  // changed in play, not yet saved
    // Runs two frames, enough for the copy in the menu scene to start and to do harm if it were
    // going to.
    GoTo("MainMenu");
    EXPECT_EQ(PersistableSO::Instance.get(), &save);
    EXPECT_TRUE(save.levelStatus.AssemblingStatus) << "the copy must not reload or reset it";
    // The copy's object stays in the menu scene; just its component is removed.
    EXPECT_FALSE(rt().activeScene()->FindObject("PersistableSO")->GetComponent<PersistableSO>());
}

}  // namespace
