// `bricklane progress ...` on a data folder, including a save written by another program.
#include "app/progress_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/file_io.h"
#include "engine/log.h"
#include "game/core/level_status.h"
#include "game/core/persistable_so.h"
#include "game/core/save_file.h"
#include "tests/game/core/core_fixture.h"

namespace {

// A save file byte by byte, as the first releases of the game (another serialiser) wrote it.
std::string HandBuiltSave(const std::string& json) {
    std::string bytes;
    auto int32 = [&](std::int32_t v) {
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
    int Run(const std::string& action) {
        out.str("");
        return app::RunProgressCommand({action, folder.path()}, out);
    }
    std::filesystem::path File() const {
        return SaveFilePath(folder.path(), PersistableSO::kDefaultPersisterName, 0);
    }
    void Store(const std::string& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomically(File(), bytes));
    }
    LevelStatus Stored() const {
        LevelStatus status;
        std::string error;
        auto stream = DecodeStringStream(engine::ReadFile(File()).value_or(""));
        EXPECT_TRUE(stream.ok) << stream.error;
        EXPECT_TRUE(ApplyLevelStatusJson(stream.text, status, error)) << error;
        return status;
    }

    coretest::ScratchFolder folder{"progress"};
    std::ostringstream out;
};

// Longer than 127 bytes, so the length takes two bytes.
const std::string kOtherProgramsSave =
    R"({"HouseStatus":[true],"BuildingLevels":[true,true,true],"FuelingStatus":true,)"
    R"("HouseLevels":[true,false,false,false,false,false,false,false,false,false,false,false],)"
    R"("Unknown":3})";

TEST_F(ProgressCommandTest, ShowPrintsTheRecordTheGameWouldLoad) {
    Store(HandBuiltSave(kOtherProgramsSave));
    engine::LogCapture log;
    EXPECT_EQ(Run("show"), 0);
    EXPECT_EQ(
        out.str(),
        R"({"BuildingLevels":[true,true,true],)"
        R"("HouseLevels":[true,false,false,false,false,false,false,false,false,false,false,false],)"
        R"("AssemblingStatus":false,"WashingStatus":false,"FuelingStatus":true,)"
        R"("BuildingStatus":[false,false,false,false,false,false,false,false,false,false],)"
        R"("HouseStatus":[true]})"
        "\n");
    EXPECT_TRUE(log.lines().empty()) << log.Joined();
}

TEST_F(ProgressCommandTest, ShowGivesTheShippedRecordWithoutAFileOrAfterAConsoleLine) {
    const std::string initial = LevelStatusToJson(LevelStatus::Initial()) + "\n";
    for (bool corrupt : {false, true}) {
        SCOPED_TRACE(corrupt ? "corrupt file" : "no file");
        if (corrupt) Store(HandBuiltSave("{\"BuildingLevels\":[tru"));
        engine::LogCapture log;
        EXPECT_EQ(Run("show"), 0);
        EXPECT_EQ(out.str(), initial);
        EXPECT_EQ(log.lines().size(), corrupt ? 1u : 0u) << log.Joined();
    }
}

TEST_F(ProgressCommandTest, ResetWritesTheShippedRecord) {
    Store(HandBuiltSave(kOtherProgramsSave));
    EXPECT_EQ(Run("reset"), 0);
    EXPECT_EQ(engine::ReadFile(File()).value_or(""),
              EncodeStringStream(LevelStatusToJson(LevelStatus::Initial())));
}

TEST_F(ProgressCommandTest, UnlockAllOpensEveryStoredLevelAndKeepsTheRest) {
    Store(HandBuiltSave(kOtherProgramsSave));
    EXPECT_EQ(Run("unlock-all"), 0);
    LevelStatus status = Stored();
    EXPECT_EQ(status.BuildingLevels, LevelFlags(std::vector<bool>(3, true)));
    EXPECT_EQ(status.HouseLevels, LevelFlags(std::vector<bool>(12, true)));
    EXPECT_EQ(status.HouseStatus, LevelFlags({true}));
    EXPECT_TRUE(status.FuelingStatus);
}

TEST_F(ProgressCommandTest, UnlockAllOnAFreshFolderStartsFromTheShippedRecord) {
    EXPECT_EQ(Run("unlock-all"), 0);
    LevelStatus expected = LevelStatus::Initial();
    expected.BuildingLevels = LevelFlags(std::vector<bool>(10, true));
    expected.HouseLevels = LevelFlags(std::vector<bool>(10, true));
    EXPECT_EQ(Stored(), expected);
}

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
    EXPECT_EQ(Run("delete"), 2);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
