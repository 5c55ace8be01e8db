// The save text and the stream around it, without files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "game/core/level_status.h"
#include "game/core/save_file.h"

namespace {

// Checks two layers in both directions: a LevelStatus turned into JSON text and applied back, and
// that text wrapped in a binary stream and unwrapped. The stream cases build their bytes by hand
// from kPrologue, a 17-byte header followed by the string record's type byte and four-byte id; a
// length prefix, the text and the end byte 0x0B come after it. The tables of broken input expect a
// one-line reason, and for the text an unchanged record as well. SomeProgress serves the text
// tests, the cut test and one fuzzer seed.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The stream header and the string record's type and id, as every save file starts.
const std::string kPrologue = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
                                     0x06, 0x01, 0x00, 0x00, 0x00});

// A played record: the same one seeds the fuzzer.
LevelStatus SomeProgress() {
    // The initial record already opens House level 0, so setting flag 1 leaves two House levels
    // open. All three single flags end up true, which lets a test show a change by loading false.
    LevelStatus status = LevelStatus::Initial();
    for (int i = 0; i < 5; ++i) status.BuildingLevels.Set(i, true);
    for (int i = 0; i < 4; ++i) status.BuildingStatus.Set(i, true);
    status.HouseLevels.Set(1, true);
    status.HouseStatus.Set(0, true);
    status.AssemblingStatus = true;
    status.FuelingStatus = true;
    status.WashingStatus = true;
    return status;
}

TEST(SaveText, InitialRecordText) {
    EXPECT_EQ(LevelStatusToJson(LevelStatus::Initial()),
              R"({"BuildingLevels":[true,false,false,false,false,false,false,false,false,false],)"
              R"("HouseLevels":[true,false,false,false,false,false,false,false,false,false],)"
              R"("AssemblingStatus":false,"WashingStatus":false,"FuelingStatus":false,)"
              R"("BuildingStatus":[false,false,false,false,false,false,false,false,false,false],)"
              R"("HouseStatus":[false,false,false,false,false,false,false,false,false,false]})");
}

TEST(SaveText, AppliedTextRestoresTheRecordIncludingStoredLengths) {
    LevelStatus saved = SomeProgress();
    // Lists of 2 and 12 flags differ from the 10 in the initial record, so the comparison passes
    // only if loading takes over each stored length instead of padding or cutting to 10.
    saved.HouseStatus = LevelFlags(std::vector<bool>{true, true});
    saved.BuildingLevels = LevelFlags(std::vector<bool>(12, true));
    LevelStatus loaded = LevelStatus::Initial();
    std::string error;
    ASSERT_TRUE(ApplyLevelStatusJson(LevelStatusToJson(saved), loaded, error)) << error;
    EXPECT_EQ(loaded, saved);
}

TEST(SaveText, TextThatIsNoJsonObjectFailsAndChangesNothing) {
    const struct {
        std::string json;
        std::string reason;
    } cases[] = {
        {"", "invalid JSON"},
        {"{\"AssemblingStatus\":true", "invalid JSON"},
        {"{\"AssemblingStatus\":true} x", "invalid JSON"},
        {"{\"BuildingLevels\":[\"\xFF\"]}", "invalid JSON"},
        {"[true,false]", "not a JSON object"},
        {"true", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The target starts with progress rather than as the initial record, so a failed load that
        // reset it to defaults would show up as a change.
        LevelStatus status = SomeProgress();
        std::string error;
        std::vector<std::string> skipped;
        EXPECT_FALSE(ApplyLevelStatusJson(c.json, status, error, &skipped));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_TRUE(skipped.empty());
        EXPECT_EQ(status, SomeProgress());
    }
}

// One value of the wrong kind costs that key only; every other key still loads.
TEST(SaveText, AKeyOfTheWrongKindIsSkippedAndTheRestApplies) {
    // One bad element discards its whole list: with [true,0] the record keeps its old HouseStatus
    // instead of taking the leading true. The last case has two bad keys and expects a note for
    // each, in order.
    const struct {
        std::string json;
        std::vector<std::string> notes;
    } cases[] = {
        {R"({"AssemblingStatus":false,"WashingStatus":"yes"})",
         {"skipped \"WashingStatus\" must be true or false"}},
        {R"({"FuelingStatus":1,"AssemblingStatus":false})",
         {"skipped \"FuelingStatus\" must be true or false"}},
        {R"({"AssemblingStatus":false,"HouseLevels":"true"})",
         {"skipped \"HouseLevels\" must be a list of true/false values"}},
        {R"({"BuildingStatus":null,"AssemblingStatus":false})",
         {"skipped \"BuildingStatus\" must be a list of true/false values"}},
        {R"({"HouseStatus":[true,0],"AssemblingStatus":false})",
         {"skipped \"HouseStatus\" holds a value that is not true/false"}},
        {R"({"BuildingLevels":[[true]],"AssemblingStatus":false,"HouseStatus":{}})",
         {"skipped \"BuildingLevels\" holds a value that is not true/false",
          "skipped \"HouseStatus\" must be a list of true/false values"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LevelStatus status = SomeProgress();
        std::string error;
        std::vector<std::string> skipped;
        ASSERT_TRUE(ApplyLevelStatusJson(c.json, status, error, &skipped)) << error;
        EXPECT_EQ(skipped, c.notes);
        // A skipped key keeps the value the record had before, not its default: FuelingStatus
        // stays true after the text gives it 1.
        LevelStatus expected = SomeProgress();
        expected.AssemblingStatus = false;  // the well-typed key of every case
        EXPECT_EQ(status, expected);
    }
}

TEST(SaveStream, SmallTextByteForByte) {
    EXPECT_EQ(EncodeStringStream("{}"), kPrologue + Bytes({0x02, '{', '}', 0x0B}));
}

// Each prefix byte carries seven bits of the length, lowest group first, and its top bit is set
// when another byte follows. 200 is 1 * 128 + 72, so the first byte is 72 + 128 = 0xC8 and the
// second 0x01. The pairs 127/128 and 16383/16384 straddle the steps to two and three bytes.
TEST(SaveStream, LengthPrefixGrowsSevenBitsAtATime) {
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, Bytes({0x00})},           {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},   {200, Bytes({0xC8, 0x01})},
        {16383, Bytes({0xFF, 0x7F})}, {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        const std::string stream = EncodeStringStream(text);
        EXPECT_EQ(stream, kPrologue + c.prefix + text + "\x0B");
        const DecodedStream decoded = DecodeStringStream(stream);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.text, text);
    }
}

TEST(SaveStream, MultiByteUtf8SurvivesTheRoundTrip) {
    // Holds sequences of two, three and four bytes: 16 characters in 24 bytes, so a prefix that
    // counted characters would cut the text short.
    const std::string text = "Baustelle \xC3\xBC \xE5\xB7\xA5\xE5\x9C\xB0 \xF0\x9F\x9A\x9C";
    const DecodedStream decoded = DecodeStringStream(EncodeStringStream(text));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, text);
}

// A valid stream of the text "ab" with one part replaced.
std::string WithText(const std::string& tail) {
    return kPrologue + tail;
}
// Overwrites exactly as many bytes as it is given, so later fields keep their offsets: root id at
// 1, header id at 5, major version at 9, minor version at 13, string record type at 17, string id
// at 18.
std::string Patched(std::size_t offset, std::string bytes) {
    std::string stream = EncodeStringStream("ab");
    stream.replace(offset, bytes.size(), bytes);
    return stream;
}

TEST(SaveStream, MalformedStreamsFailWithTheirReason) {
    // The length cases sit at the limits: FF FF FF FF 07 is 2147483647, which fits an int32 but is
    // longer than the data, while 80 80 80 80 08 is one more and out of range. The six-byte prefix
    // encodes just 2, so its size alone gets it refused. In the 1 MiB case the text already fills
    // kMaxSaveStreamBytes, and the bytes around it push the stream over.
    const struct {
        std::string name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"header type", Patched(0, Bytes({0x01})),
         "serialization header record (0x00), found 0x01"},
        {"header cut short", Bytes({0x00, 0x01, 0x00}), "ends inside the root object id"},
        {"root id", Patched(1, Bytes({0x02})), "root object id is 2, expected 1"},
        {"header id", Patched(5, Bytes({0x00, 0x00, 0x00, 0x00})), "header id is 0"},
        {"major version", Patched(9, Bytes({0x02})), "major version is 2"},
        {"minor version", Patched(13, Bytes({0x01})), "minor version is 1"},
        {"not a string", Patched(17, Bytes({0x10})), "root object is not a string"},
        {"string id", Patched(18, Bytes({0x05})), "string object id is 5"},
        {"no string record", kPrologue.substr(0, 17), "ends before the string object record"},
        {"length cut short", WithText(Bytes({0x80})), "ends inside the string length"},
        {"length past end", WithText(Bytes({0x05, 'a', 'b', 0x0B})), "runs past the end"},
        {"huge length", WithText(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07})), "runs past the end"},
        {"length over int32", WithText(Bytes({0x80, 0x80, 0x80, 0x80, 0x08})), "out of range"},
        {"six-byte length", WithText(Bytes({0x82, 0x80, 0x80, 0x80, 0x80, 0x00, 'a', 'b', 0x0B})),
         "longer than 5 bytes"},
        {"no end record", WithText(Bytes({0x02, 'a', 'b'})), "ends before the message end record"},
        {"wrong end record", WithText(Bytes({0x02, 'a', 'b', 0x0C})), "found 0x0C"},
        {"over 1 MiB", EncodeStringStream(std::string(kMaxSaveStreamBytes, 'a')), "1 MiB"},
        {"stray byte", WithText(Bytes({0x02, 'a', 0xFF, 0x0B})), "not valid UTF-8"},
        {"overlong", WithText(Bytes({0x02, 0xC0, 0x80, 0x0B})), "not valid UTF-8"},
        {"surrogate", WithText(Bytes({0x03, 0xED, 0xA0, 0x80, 0x0B})), "not valid UTF-8"},
        {"cut sequence", WithText(Bytes({0x01, 0xE5, 0x0B})), "not valid UTF-8"},
        {"above U+10FFFF", WithText(Bytes({0x04, 0xF4, 0x90, 0x80, 0x80, 0x0B})),
         "not valid UTF-8"},
    };
    // The UTF-8 cases have a correct length and end byte, so the text itself must be what fails:
    // C0 80 spells U+0000 in two bytes, ED A0 80 is U+D800, E5 lacks two continuation bytes, and
    // F4 90 80 80 is U+110000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedStream decoded = DecodeStringStream(c.bytes);
        EXPECT_FALSE(decoded.ok);
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
        EXPECT_EQ(decoded.error.find('\n'), std::string::npos);
    }
}

// A file tool or a copy over a text channel may append to the file; the stream still ends
// at its message end record.
TEST(SaveStream, BytesAfterTheMessageEndAreCountedAndIgnored) {
    const std::string stream = EncodeStringStream("ab");
    // The fourth tail is a complete second stream, which must be counted and not decoded. The NUL
    // tail is built from a count because a plain literal would end at its first NUL.
    for (const std::string& tail :
         {std::string(), std::string("\n"), std::string("\r\n"), stream, std::string(3, '\0')}) {
        SCOPED_TRACE(tail.size());
        const DecodedStream decoded = DecodeStringStream(stream + tail);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.text, "ab");
        EXPECT_EQ(decoded.trailingBytes, tail.size());
    }
}

TEST(SaveStream, EveryCutOfAValidStreamFails) {
    const std::string stream = EncodeStringStream(LevelStatusToJson(SomeProgress()));
    // Stops one byte short of the full stream, so the longest cut lacks nothing but the end
    // record.
    for (std::size_t size = 0; size < stream.size(); ++size) {
        const DecodedStream decoded = DecodeStringStream(stream.substr(0, size));
        EXPECT_FALSE(decoded.ok) << size;
        EXPECT_FALSE(decoded.error.empty()) << size;
    }
}

// The seed files of the save-file fuzzer are our own saves. Run with
// BRICKLANE_UPDATE_FUZZ_CORPUS=1 to write them after a deliberate format change.
TEST(SaveStream, FuzzSeedsAreCurrentSaves) {
    const char* source = std::getenv("BRICKLANE_SOURCE_DIR");
    if (!source) {
        GTEST_SKIP() << "BRICKLANE_SOURCE_DIR is not set";
    }
    const std::filesystem::path folder =
        std::filesystem::path(source) / "tests" / "fuzz" / "corpus" / "save_file";
    const struct {
        const char* file;
        std::string text;
    } seeds[] = {
        {"initial.pso", LevelStatusToJson(LevelStatus::Initial())},
        {"progress.pso", LevelStatusToJson(SomeProgress())},
        {"partial.pso", R"({"HouseLevels":[true,true,true],"WashingStatus":true})"},
    };
    // Being set is what counts: even a value of 0 turns writing on.
    const bool update = std::getenv("BRICKLANE_UPDATE_FUZZ_CORPUS") != nullptr;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.file);
        const std::string bytes = EncodeStringStream(seed.text);
        if (update) {
            ASSERT_TRUE(engine::WriteFileAtomically(folder / seed.file, bytes));
        }
        // Runs after an update too, reading back what was written. Otherwise a change to the JSON
        // text, the stream or SomeProgress fails here until the seeds are rewritten.
        EXPECT_EQ(engine::ReadFile(folder / seed.file), bytes);
    }
}

}  // namespace
