// `bricklane progress ...` on a data folder, including a save written by another program.
#include "app/progress_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/file_io.h"
#include "engine/log.h"
#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "tests/game/core/core_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

// A save file byte by byte, as the first releases of the game (another serialiser) wrote it.
std::string HandBuiltSave(const std::string& json) {
    // The frame before the text is 22 bytes: one zero byte, four 32-bit numbers, the byte 0x06 and
    // one more number. The tests that cut a save at a fixed offset depend on that size.
    std::string bytes;
    auto int32 = [&](std::int32_t v) {
        // Shifting the unsigned value puts the low byte first on any host, so -1 becomes four 0xFF
        // bytes.
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    bytes += '\x00';
    int32(1);
    int32(-1);
    int32(1);
    int32(0);
    bytes += '\x06';
    int32(1);
    // A set top bit means another length byte follows. A length of 176 gives 0xB0 (low bits 0x30
    // plus 0x80), then 0x01. Zero still writes one byte, because the test for the end comes after
    // the write.
    for (std::size_t n = json.size();; n >>= 7) {  // 7-bit length, low bits first
        bytes += static_cast<char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
        if (n <= 0x7F) break;
    }
    bytes += json;
    bytes += '\x0B';
    return bytes;
}

class ProgressCommandTest : public coretest::CoreTest {
  protected:
    // Returns the command's exit code. The stream is emptied first, so out holds the output of the
    // latest run alone.
    int Run(const std::string& action) {
        out.str("");
        return app::RunProgressCommand({action, folder.path()}, out);
    }
    std::filesystem::path File() const {
        return SaveFilePath(folder.path(), PersistableSO::kDefaultPersisterName, 0);
    }
    // A failed ASSERT here ends this helper but not the test that called it.
    void Store(const std::string& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomically(File(), bytes));
    }
    // Decodes the file with the game's own functions instead of the command's output. It returns a
    // value, so it has to use EXPECT, as gtest's ASSERT macros need a void function.
    LevelStatus Stored() const {
        LevelStatus status;
        std::string error;
        auto stream = DecodeStringStream(engine::ReadFile(File()).value_or(""));
        EXPECT_TRUE(stream.ok) << stream.error;
        EXPECT_TRUE(ApplyLevelStatusJson(stream.text, status, error)) << error;
        return status;
    }

    testsupport::ScratchFolder folder{"progress"};
    std::ostringstream out;
};

// Longer than 127 bytes, so the length takes two bytes.
const std::string kOtherProgramsSave =
    R"({"HouseStatus":[true],"BuildingLevels":[true,true,true],"FuelingStatus":true,)"
    R"("HouseLevels":[true,false,false,false,false,false,false,false,false,false,false,false],)"
    R"("Unknown":3})";

// The shipped values fill the levels a short array lacks; a longer one is kept.
const std::string kOtherProgramsRecord =
    R"({"BuildingLevels":[true,true,true,false,false,false,false,false,false,false],)"
    R"("HouseLevels":[true,false,false,false,false,false,false,false,false,false,false,false],)"
    R"("AssemblingStatus":false,"WashingStatus":false,"FuelingStatus":true,)"
    R"("BuildingStatus":[false,false,false,false,false,false,false,false,false,false],)"
    R"("HouseStatus":[true,false,false,false,false,false,false,false,false,false]})";

// The twelve HouseLevels stay twelve, the single HouseStatus entry grows to ten, and the key
// "Unknown" is dropped without a log line.
TEST_F(ProgressCommandTest, ShowPrintsTheRecordTheGameWouldLoad) {
    Store(HandBuiltSave(kOtherProgramsSave));
    engine::LogCapture log;
    EXPECT_EQ(Run("show"), 0);
    EXPECT_EQ(out.str(), kOtherProgramsRecord + "\n");
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

// A newline appended to the file (an editor, a text-mode copy) once made the game start over
// and save the shipped values over the child's progress.
TEST_F(ProgressCommandTest, ShowReadsASaveWithBytesAppendedAfterIt) {
    // The newline lies outside the length the stream declares, so the record is still whole and
    // the command still returns 0.
    Store(HandBuiltSave(kOtherProgramsSave) + "\n");
    engine::LogCapture log;
    EXPECT_EQ(Run("show"), 0);
    EXPECT_EQ(out.str(), kOtherProgramsRecord + "\n");
    ASSERT_EQ(log.lines().size(), 1u) << log.Joined();
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("ignored 1 bytes after the end of the saved record"));
}

TEST_F(ProgressCommandTest, ShowSaysWhenItShowsTheShippedRecordForAnUnreadableFile) {
    const std::string initial = LevelStatusToJson(LevelStatus::Initial()) + "\n";
    EXPECT_EQ(Run("show"), 0);
    EXPECT_EQ(out.str(), initial) << "no file: nothing to explain";

    // The frame and its length are right here and the JSON inside is cut, so decoding succeeds and
    // the JSON step is what fails.
    Store(HandBuiltSave("{\"BuildingLevels\":[tru"));
    engine::LogCapture log;
    EXPECT_EQ(Run("show"), 0);
    EXPECT_EQ(log.lines().size(), 1u) << log.Joined();
    const std::string shown = out.str();
    // This must be an ASSERT: if the output were shorter than the initial record, the substr below
    // would throw.
    ASSERT_EQ(shown.substr(0, initial.size()), initial);
    const std::string note = shown.substr(initial.size());
    // rfind from position 0 can match at the start alone, which makes it a prefix test. The
    // parser's own words after the prefix are left open.
    EXPECT_EQ(note.rfind("this is the initial record: " + File().string() +
                             " cannot be read (invalid JSON: ",
                         0),
              0u)
        << note;
    EXPECT_TRUE(note.ends_with("); the next save keeps it as " + File().string() + ".corrupt\n"))
        << note;
    // The note ends in a newline, so a count of one proves that the parser's message brought in no
    // line break.
    EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1) << note;
}

TEST_F(ProgressCommandTest, ResetKeepsAnUnreadableSaveBesideTheNewOne) {
    // 40 bytes are the 22-byte frame, two length bytes and 16 of the 176 bytes of text, so the
    // declared length runs past the end.
    const std::string corrupt = HandBuiltSave(kOtherProgramsSave).substr(0, 40);
    Store(corrupt);
    engine::LogCapture log;
    EXPECT_EQ(Run("reset"), 0);
    EXPECT_EQ(engine::ReadFile(File().string() + ".corrupt").value_or(""), corrupt);
    EXPECT_EQ(Stored(), LevelStatus::Initial());
    EXPECT_EQ(log.Count("kept it as"), 1) << log.Joined();
}

TEST_F(ProgressCommandTest, ResetWritesTheShippedRecord) {
    Store(HandBuiltSave(kOtherProgramsSave));
    EXPECT_EQ(Run("reset"), 0);
    // Comparing bytes, not records, also shows that the twelve-entry HouseLevels is gone after a
    // reset.
    EXPECT_EQ(engine::ReadFile(File()).value_or(""),
              EncodeStringStream(LevelStatusToJson(LevelStatus::Initial())));
}

// The number of levels opened follows the loaded record: three stored BuildingLevels are first
// filled to ten, while HouseLevels has twelve. Completion flags don't change.
TEST_F(ProgressCommandTest, UnlockAllOpensEveryStoredLevelAndKeepsTheRest) {
    Store(HandBuiltSave(kOtherProgramsSave));
    EXPECT_EQ(Run("unlock-all"), 0);
    LevelStatus status = Stored();
    EXPECT_EQ(status.BuildingLevels, LevelFlags(std::vector<bool>(10, true)));
    EXPECT_EQ(status.HouseLevels, LevelFlags(std::vector<bool>(12, true)));
    EXPECT_EQ(status.HouseStatus,
              LevelFlags({true, false, false, false, false, false, false, false, false, false}));
    EXPECT_TRUE(status.FuelingStatus);
}

TEST_F(ProgressCommandTest, UnlockAllOnAFreshFolderStartsFromTheShippedRecord) {
    EXPECT_EQ(Run("unlock-all"), 0);
    LevelStatus expected = LevelStatus::Initial();
    expected.BuildingLevels = LevelFlags(std::vector<bool>(10, true));
    expected.HouseLevels = LevelFlags(std::vector<bool>(10, true));
    EXPECT_EQ(Stored(), expected);
}

// Unlike reset, which replaces such a file and returns 0, this action needs the old record, so it
// returns 1 and leaves the bytes as they were.
TEST_F(ProgressCommandTest, UnlockAllLeavesAnUnreadableSaveAlone) {
    const std::string corrupt = HandBuiltSave(kOtherProgramsSave).substr(0, 40);
    Store(corrupt);
    engine::LogCapture log;
    EXPECT_EQ(Run("unlock-all"), 1);
    EXPECT_EQ(engine::ReadFile(File()).value_or(""), corrupt);
    EXPECT_EQ(log.lines().size(), 2u) << log.Joined();
}

TEST_F(ProgressCommandTest, AnUnknownActionIsRefused) {
    engine::LogCapture log;
    // Exit code 2 is for an action the command doesn't know, apart from the 1 of an action that
    // failed.
    EXPECT_EQ(Run("delete"), 2);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
