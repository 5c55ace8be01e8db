// Loading and saving whole sets of save files in a scratch folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"
#include "game/core/level_status.h"
#include "game/core/save_file.h"

namespace {

constexpr const char* kName = "progress";

// Gives each test its own folder under the system's temporary directory. The process id and the
// test name are in the folder's name, so test processes running side by side don't share files.
class SaveFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("bricklane_save_" + std::to_string(::getpid()) + "_" + test->name());
        // A run that was killed skips TearDown, and a later process can get the same id, so
        // leftovers are removed before the folder is made.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The hook is global. A test that ends early on a failed ASSERT while it is on would
        // otherwise stop the saves of the tests after it.
        engine::testing_hooks::stopBeforeRename = false;
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path File(std::size_t k) const { return SaveFilePath(folder_, kName, k); }
    void Store(std::size_t k, const std::string& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomically(File(k), bytes));
    }
    // Wraps the JSON in the stream format; Store writes bytes as given, which the damaged files
    // need.
    void StoreText(std::size_t k, const std::string& json) const {
        Store(k, EncodeStringStream(json));
    }
    std::string Stored(std::size_t k) const { return engine::ReadFile(File(k)).value_or("<none>"); }

    // The single console line a failed pass must leave.
    static void ExpectOneError(const engine::LogCapture& log, const std::string& fragment) {
        // The ASSERT guards the access to the first line below. It ends this helper alone, and the
        // calling test goes on.
        ASSERT_EQ(log.lines().size(), 1u) << log.Joined();
        const engine::LogLine& line = log.lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_EQ(line.context, "PersistableSO");
        EXPECT_NE(line.message.find(fragment), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find('\n'), std::string::npos);
    }

    std::filesystem::path folder_;
};

// A record with the first `levels` building levels done and the next one open. Finished(2) sets
// BuildingStatus 0 and 1, and BuildingLevels 1 and 2 beside the already open 0. Finished(0) equals
// the initial record. Nine is the largest useful count, since Set refuses index 10 in an array of
// ten.
LevelStatus Finished(int levels) {
    LevelStatus status = LevelStatus::Initial();
    for (int i = 0; i < levels; ++i) {
        status.BuildingStatus.Set(i, true);
        status.BuildingLevels.Set(i + 1, true);
    }
    status.AssemblingStatus = levels > 0;
    return status;
}

TEST_F(SaveFolder, FileNamesFollowThePersisterNameAndIndex) {
    EXPECT_EQ(SaveFilePath("/data/app", "progress", 0).string(), "/data/app/progress_0.pso");
    EXPECT_EQ(SaveFilePath("/data/app", "progress", 12).string(), "/data/app/progress_12.pso");
}

TEST_F(SaveFolder, FirstLaunchWithoutFilesKeepsTheInitialValues) {
    LevelStatus first = LevelStatus::Initial();
    // A second record that differs from the shipped one shows that a missing file leaves the
    // caller's values alone and doesn't reset them.
    LevelStatus second = Finished(3);
    engine::LogCapture log;
    EXPECT_TRUE(LoadEntries(folder_, kName, {&first, &second}));
    EXPECT_EQ(first, LevelStatus::Initial());
    EXPECT_EQ(second, Finished(3));
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

// A short array gets the shipped values for the levels it lacks, so the HUD, the tap panel
// and the level page read real entries; a long one is kept whole.
TEST_F(SaveFolder, ShortArraysGetTheShippedValuesAndLongOnesAreKept) {
    StoreText(0, R"({"BuildingLevels":[false,true,true],"HouseLevels":[],)"
                 R"("HouseStatus":[false,false,false,false,false,false,false,false,false,false,)"
                 R"(false,true]})");
    // Finished(9) has all ten BuildingLevels open, so the false entries expected from index 3 on
    // must come from the shipped values and not from what the record held before. The stored false
    // at index 0 also wins over the shipped true.
    LevelStatus status = Finished(9);
    engine::LogCapture log;
    ASSERT_TRUE(LoadEntries(folder_, kName, {&status}));
    EXPECT_TRUE(log.lines().empty()) << log.Joined();

    const LevelStatus shipped = LevelStatus::Initial();
    EXPECT_EQ(status.BuildingLevels,
              LevelFlags({false, true, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(status.HouseLevels, shipped.HouseLevels);
    EXPECT_EQ(status.HouseStatus.size(), 12);
    EXPECT_TRUE(status.HouseStatus.Get(11));
    EXPECT_EQ(status.BuildingStatus, Finished(9).BuildingStatus) << "no key, no change";
}

TEST_F(SaveFolder, OnlyTheStoredKeysChange) {
    // CoinCount is no field of the record and is passed over. HouseLevels is filled from the
    // shipped values after its two entries, so index 1 is the one that changes.
    StoreText(0, R"({"WashingStatus":true,"CoinCount":12,"HouseLevels":[true,true]})");
    LevelStatus status = Finished(2);
    ASSERT_TRUE(LoadEntries(folder_, kName, {&status}));

    LevelStatus expected = Finished(2);
    expected.WashingStatus = true;
    expected.HouseLevels.Set(1, true);
    EXPECT_EQ(status, expected);
}

// What a file holds beside a good record costs nothing of it: one warning line each.
TEST_F(SaveFolder, ExtraBytesAndValuesOfTheWrongKindAreLeftOutWithAWarning) {
    const std::string good = EncodeStringStream(LevelStatusToJson(Finished(4)));
    // Every case loads over Finished(2). The first two files hold Finished(4), so the record must
    // really be read. In the last two the wrong value is skipped, which leaves the field as it
    // was, and the valid BuildingLevels beside it matches what Finished(2) has.
    const struct {
        std::string name;
        std::string bytes;
        LevelStatus loads;
        std::vector<std::string> warnings;
    } cases[] = {
        {"a newline after the stream",
         good + "\n",
         Finished(4),
         {"ignored 1 bytes after the end of the saved record"}},
        {"a second stream after the first",
         good + good,
         Finished(4),
         {"ignored " + std::to_string(good.size()) + " bytes after the end of the saved record"}},
        {"a number for a flag",
         EncodeStringStream(R"({"BuildingLevels":[true,true,true],"FuelingStatus":1})"),
         Finished(2),
         {"skipped \"FuelingStatus\" must be true or false"}},
        {"null for an array and a trailing newline",
         EncodeStringStream(R"({"BuildingStatus":null,"BuildingLevels":[true,true,true]})") + "\n",
         Finished(2),
         {"ignored 1 bytes after the end of the saved record",
          "skipped \"BuildingStatus\" must be a list of true/false values"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(0, c.bytes);
        LevelStatus status = Finished(2);
        engine::LogCapture log;
        ASSERT_TRUE(LoadEntries(folder_, kName, {&status})) << log.Joined();
        EXPECT_EQ(status, c.loads);
        // The warnings are compared in order: the one about extra bytes comes before those about
        // skipped values. The ASSERT on the size keeps the loop inside the captured lines.
        ASSERT_EQ(log.lines().size(), c.warnings.size()) << log.Joined();
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(log.lines()[i].level, engine::LogLevel::Warning);
            EXPECT_EQ(log.lines()[i].message, File(0).string() + ": " + c.warnings[i]);
        }
    }
}

// Files load in index order and the first failure stops the pass. With file 1 damaged, record 0 is
// already loaded and stays so, while record 2 keeps its initial values although its file is good.
TEST_F(SaveFolder, AFailingFileEndsThePass) {
    for (std::size_t corrupt : {0u, 1u}) {
        SCOPED_TRACE(corrupt);
        for (std::size_t k = 0; k < 3; ++k) StoreText(k, LevelStatusToJson(Finished(4)));
        Store(corrupt, "not a save file");
        std::vector<LevelStatus> records(3, LevelStatus::Initial());

        engine::LogCapture log;
        EXPECT_FALSE(LoadEntries(folder_, kName, {&records[0], &records[1], &records[2]}));
        ExpectOneError(log, File(corrupt).string());
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(records[k], k < corrupt ? Finished(4) : LevelStatus::Initial()) << k;
    }
}

TEST_F(SaveFolder, AnOversizedFileIsRefused) {
    // Leading spaces are valid JSON and the frame is correct, so the size is the one reason to
    // refuse this file.
    Store(0, EncodeStringStream(std::string(kMaxSaveStreamBytes, ' ') + "{}"));
    LevelStatus status = Finished(1);
    engine::LogCapture log;
    EXPECT_FALSE(LoadEntries(folder_, kName, {&status}));
    ExpectOneError(log, "over the 1 MiB limit");
    EXPECT_EQ(status, Finished(1));
}

TEST_F(SaveFolder, AnEntryWithoutTextLeavesAnEmptyFileThatFailsToLoad) {
    // The capture starts before the save, so the single error expected below also shows that
    // saving a null entry logs nothing.
    engine::LogCapture log;
    ASSERT_TRUE(SaveEntries(folder_, kName, {nullptr}));
    EXPECT_EQ(Stored(0), "");

    LevelStatus status = Finished(1);
    EXPECT_FALSE(LoadEntries(folder_, kName, {&status}));
    ExpectOneError(log, "empty");
    EXPECT_EQ(status, Finished(1));
}

// Equal records must give equal bytes, which lets other tests compare whole files with
// EncodeStringStream.
TEST_F(SaveFolder, SavedFilesLoadBackAndRepeatByteForByte) {
    LevelStatus first = Finished(5);
    LevelStatus second = Finished(0);
    ASSERT_TRUE(SaveEntries(folder_, kName, {&first, &second}));
    const std::string once = Stored(0);
    EXPECT_EQ(once, EncodeStringStream(LevelStatusToJson(first)));
    ASSERT_TRUE(SaveEntries(folder_, kName, {&first, &second}));
    EXPECT_EQ(Stored(0), once);

    LevelStatus loadedFirst = LevelStatus::Initial();
    // Starts with more progress than the file holds. It can equal the saved Finished(0) after
    // loading because false values are written too and replace the true ones.
    LevelStatus loadedSecond = Finished(2);
    ASSERT_TRUE(LoadEntries(folder_, kName, {&loadedFirst, &loadedSecond}));
    EXPECT_EQ(loadedFirst, first);
    EXPECT_EQ(loadedSecond, second);
}

TEST_F(SaveFolder, ASaveCutBeforeTheRenameKeepsThePreviousFile) {
    LevelStatus status = Finished(2);
    ASSERT_TRUE(SaveEntries(folder_, kName, {&status}));
    const std::string before = Stored(0);

    status = Finished(6);
    // The hook ends the write before the finished data is renamed over the real file, as if the
    // game had stopped there. SaveEntries still returns true, so the unchanged file is the
    // evidence.
    engine::testing_hooks::stopBeforeRename = true;
    ASSERT_TRUE(SaveEntries(folder_, kName, {&status}));
    engine::testing_hooks::stopBeforeRename = false;
    EXPECT_EQ(Stored(0), before);

    LevelStatus loaded = LevelStatus::Initial();
    ASSERT_TRUE(LoadEntries(folder_, kName, {&loaded}));
    EXPECT_EQ(loaded, Finished(2));
}

// The save after a failed load must not destroy the only copy of the child's progress.
TEST_F(SaveFolder, AnUnreadableFileIsKeptAsideBeforeASaveReplacesIt) {
    const std::string text = LevelStatusToJson(Finished(6));
    // 60 bytes keep the frame and the length but only the start of the text, which is why the
    // warning below can quote the full text size.
    const std::string unreadable = EncodeStringStream(text).substr(0, 60);
    Store(0, unreadable);
    LevelStatus status = LevelStatus::Initial();
    {
        // This inner capture takes the error of the failed load, so the count further down covers
        // the save alone.
        engine::LogCapture log;
        EXPECT_FALSE(LoadEntries(folder_, kName, {&status}));
    }
    status.WashingStatus = true;

    engine::LogCapture log;
    ASSERT_TRUE(SaveEntries(folder_, kName, {&status}));
    const auto kept = UnreadableCopyPath(File(0));
    EXPECT_EQ(kept.string(), File(0).string() + ".corrupt");
    EXPECT_EQ(engine::ReadFile(kept).value_or("<none>"), unreadable);
    EXPECT_EQ(Stored(0), EncodeStringStream(LevelStatusToJson(status)));
    ASSERT_EQ(log.lines().size(), 1u) << log.Joined();
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].message, File(0).string() + " cannot be read (the string length " +
                                          std::to_string(text.size()) +
                                          " runs past the end of the stream); kept it as " +
                                          kept.string() + " before saving over it");

    // The file is ours again: later saves just replace it.
    log.Clear();
    // A changed record makes the second save write different bytes. The copy must still hold the
    // first unreadable file, not the save that has just been replaced.
    status.FuelingStatus = true;
    ASSERT_TRUE(SaveEntries(folder_, kName, {&status}));
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
    EXPECT_EQ(engine::ReadFile(kept).value_or("<none>"), unreadable);
}

// Nothing to lose in a missing or empty file, and a good one is simply replaced.
TEST_F(SaveFolder, ReadableEmptyOrMissingFilesAreReplacedWithoutACopy) {
    for (const std::string& before :
         {std::string("<none>"), std::string(), EncodeStringStream("{}") + "\n",
          EncodeStringStream(R"({"FuelingStatus":1})")}) {
        SCOPED_TRACE(before);
        std::filesystem::remove(File(0));
        if (before != "<none>") Store(0, before);
        LevelStatus status = Finished(3);
        engine::LogCapture log;
        ASSERT_TRUE(SaveEntries(folder_, kName, {&status}));
        EXPECT_TRUE(log.lines().empty()) << log.Joined();
        EXPECT_FALSE(std::filesystem::exists(UnreadableCopyPath(File(0))));
        EXPECT_EQ(Stored(0), EncodeStringStream(LevelStatusToJson(status)));
    }
}

TEST_F(SaveFolder, AFailedSaveEndsThePass) {
    // A file can't be renamed over a directory, so the first write is sure to fail. File 1 must
    // then not exist, because the pass stops at the first error.
    std::filesystem::create_directories(File(0));  // a folder where file 0 belongs
    LevelStatus first = Finished(1);
    LevelStatus second = Finished(2);
    engine::LogCapture log;
    EXPECT_FALSE(SaveEntries(folder_, kName, {&first, &second}));
    ExpectOneError(log, "cannot save " + File(0).string());
    EXPECT_FALSE(std::filesystem::exists(File(1)));
}

// Bytes as an older build of the game or another tool may have written them: spaces in the
// text, keys in another order, a key we no longer have, non-ASCII text in a string.
TEST_F(SaveFolder, AFileWrittenElsewhereLoads) {
    // The literal is split before the "e" because a hex escape takes in every hex digit after it,
    // and \x9Fe would be read as one number.
    const std::string text =
        "{ \"HouseStatus\" : [ true ], \"Note\": \"Gr\xC3\xBC\xC3\x9F"
        "e\",\n"
        "  \"AssemblingStatus\": true, \"BuildingLevels\": [true, true] }";
    // The length is written below as a single byte, which holds up to 127. This check ties the
    // constant 107 to the text: change one and the other must follow.
    ASSERT_EQ(text.size(), 107u);
    // Header record: root id 1, no headers, version 1.0. String record: object id 1.
    const std::string header(
        "\x00"
        "\x01\x00\x00\x00"
        "\xFF\xFF\xFF\xFF"
        "\x01\x00\x00\x00"
        "\x00\x00\x00\x00",
        17);
    const std::string stringRecord(
        "\x06"
        "\x01\x00\x00\x00",
        5);
    // The parts add up to 17 + 5 + 1 + 107 + 1 = 131 bytes.
    Store(0, header + stringRecord + static_cast<char>(107) + text + "\x0B");

    LevelStatus status = LevelStatus::Initial();
    ASSERT_TRUE(LoadEntries(folder_, kName, {&status}));
    // The one-entry HouseStatus and the two-entry BuildingLevels are filled from the shipped
    // values, so the expected record differs from the initial one in three flags.
    LevelStatus expected = LevelStatus::Initial();
    expected.HouseStatus.Set(0, true);
    expected.AssemblingStatus = true;
    expected.BuildingLevels.Set(1, true);
    EXPECT_EQ(status, expected);
}

}  // namespace
