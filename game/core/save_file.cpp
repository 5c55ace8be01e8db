/*
 * Turns progress records into files and back. Saving writes a record as JSON text, wraps the text
 * as the single string of a binary stream and stores the bytes; loading undoes these steps in
 * reverse and checks each one. Helpers that return Problem give an empty optional on success and
 * otherwise a reason, which travels up to the one log line in LoadEntries or SaveEntries. Before a
 * save replaces a file, that file is loaded on trial and moved aside if it cannot be read.
 */
#include "game/core/save_file.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/file_io.h"
#include "engine/log.h"

namespace {

constexpr std::string_view kLogContext = "PersistableSO";

// The one table of the record's fields: save text key order and the keys read back.
struct Field {
    std::string_view key;
    LevelFlags LevelStatus::*flags = nullptr;  // set for the arrays
    bool LevelStatus::*flag = nullptr;         // set for the single bools
};

// Each row sets exactly one of the two member pointers. ReadField and LevelStatusToJson test flag
// and otherwise use flags without a check, so a row with neither would break both.
constexpr Field kFields[] = {
    {"BuildingLevels", &LevelStatus::BuildingLevels, nullptr},
    {"HouseLevels", &LevelStatus::HouseLevels, nullptr},
    {"AssemblingStatus", nullptr, &LevelStatus::AssemblingStatus},
    {"WashingStatus", nullptr, &LevelStatus::WashingStatus},
    {"FuelingStatus", nullptr, &LevelStatus::FuelingStatus},
    {"BuildingStatus", &LevelStatus::BuildingStatus, nullptr},
    {"HouseStatus", &LevelStatus::HouseStatus, nullptr},
};

// ---- JSON ----

void AppendFlags(std::string& out, const LevelFlags& flags) {
    // The flags true, false, false come out as [true,false,false], and an array without entries as
    // [].
    out += '[';
    bool first = true;
    for (bool value : flags.values()) {
        if (!first) out += ',';
        out += value ? "true" : "false";
        first = false;
    }
    out += ']';
}

// Parser messages may quote the offending bytes; keep the console line one printable line.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the
        // comparison. Each byte is replaced on its own, so a two-byte UTF-8 character becomes two
        // question marks.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) c = '?';
    }
    return out;
}

// Sets one field from its value; on a value of the wrong kind, leaves the field alone and
// returns the reason.
std::optional<std::string> ReadField(const nlohmann::json& value, const Field& field,
                                     LevelStatus& into) {
    const std::string key = "\"" + std::string(field.key) + "\"";
    if (field.flag) {
        if (!value.is_boolean()) return key + " must be true or false";
        into.*field.flag = value.get<bool>();
        return std::nullopt;
    }
    if (!value.is_array()) return key + " must be a list of true/false values";
    // The entries are collected in a local list, so a bad entry halfway through leaves the field
    // as it was.
    std::vector<bool> values;
    values.reserve(value.size());
    for (const auto& entry : value) {
        if (!entry.is_boolean()) return key + " holds a value that is not true/false";
        values.push_back(entry.get<bool>());
    }
    into.*field.flags = LevelFlags(std::move(values));
    return std::nullopt;
}

// ---- MS-NRBF ----

constexpr std::uint8_t kSerializedStreamHeader = 0x00;
constexpr std::uint8_t kBinaryObjectString = 0x06;
constexpr std::uint8_t kMessageEnd = 0x0B;
// The stream header names this id as its root and the string record carries the same id, which
// makes the string the root object.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
// Each prefix byte carries 7 bits, so the 31 bits of the largest Int32 length need five of them.
constexpr int kMaxLengthPrefixBytes = 5;

void AppendInt32(std::string& out, std::int32_t value) {
    // Working on the unsigned bits gives the two's complement bytes, lowest first: 1 becomes 01 00
    // 00 00 and -1 becomes FF FF FF FF.
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void AppendLengthPrefix(std::string& out, std::size_t length) {
    // Writes 7 bits at a time, lowest group first, with the high bit meaning that more follow. For
    // 300 the low group is 0x2C, written as 0xAC, and the rest is 2, written as 0x02. The test at
    // the end of the loop lets length 0 still write its one byte.
    do {
        auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        out += static_cast<char>(length ? (low | 0x80) : low);
    } while (length);
}

std::string Hex(std::uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// A cursor over bytes it does not own, so the buffer must outlive the reader. pos_ never passes
// the end, which keeps the subtraction in remaining() from wrapping, and a read that fails does
// not move it.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool ReadByte(std::uint8_t& out) {
        if (remaining() < 1) return false;
        out = static_cast<std::uint8_t>(bytes_[pos_++]);
        return true;
    }

    bool ReadInt32(std::int32_t& out) {
        if (remaining() < 4) return false;
        std::uint32_t bits = 0;
        // Assembles the number lowest byte first, whatever the byte order of the machine. The cast
        // to an unsigned byte stops a value such as 0xFF from being sign-extended over the higher
        // bits.
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t{static_cast<std::uint8_t>(bytes_[pos_ + i])} << (8 * i);
        pos_ += 4;
        out = static_cast<std::int32_t>(bits);
        return true;
    }

    // Callers check remaining() first.
    std::string_view Take(std::size_t count) {
        // substr shortens the part when count exceeds what is left, so the position advances by
        // the part's real size and stays within the buffer.
        auto part = bytes_.substr(pos_, count);
        pos_ += part.size();
        return part;
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

using Problem = std::optional<std::string>;

Problem ExpectRecord(ByteReader& in, std::uint8_t type, std::string_view name) {
    // The type byte is consumed even when it does not match; the callers give up on the whole
    // stream then, so nothing needs to be put back.
    std::uint8_t found = 0;
    if (!in.ReadByte(found)) return "the stream ends before the " + std::string(name) + " record";
    if (found != type)
        return "expected the " + std::string(name) + " record (" + Hex(type) + "), found " +
               Hex(found);
    return std::nullopt;
}

Problem ExpectInt32(ByteReader& in, std::int32_t expected, std::string_view name) {
    std::int32_t found = 0;
    if (!in.ReadInt32(found)) return "the stream ends inside the " + std::string(name);
    if (found != expected)
        return "the " + std::string(name) + " is " + std::to_string(found) + ", expected " +
               std::to_string(expected);
    return std::nullopt;
}

Problem ReadHeader(ByteReader& in) {
    // The checks follow the order in which EncodeStringStream writes the header: one type byte and
    // four Int32 values, 17 bytes together. Each read moves the cursor, so they cannot be
    // reordered.
    if (auto p = ExpectRecord(in, kSerializedStreamHeader, "serialization header")) return p;
    if (auto p = ExpectInt32(in, kRootId, "root object id")) return p;
    if (auto p = ExpectInt32(in, kNoHeaders, "header id")) return p;
    if (auto p = ExpectInt32(in, kMajorVersion, "major version")) return p;
    return ExpectInt32(in, kMinorVersion, "minor version");
}

Problem ReadLengthPrefix(ByteReader& in, std::size_t& length) {
    // Five groups of 7 bits make 35 bits, more than 32 can hold, so the sum is kept in 64 bits and
    // checked against the Int32 range afterwards.
    std::uint64_t value = 0;
    for (int i = 0; i < kMaxLengthPrefixBytes; ++i) {
        std::uint8_t byte = 0;
        if (!in.ReadByte(byte)) return "the stream ends inside the string length";
        // The bytes AC 02 give 44 first and then 2 shifted left by 7, which is 256, together 300.
        value |= std::uint64_t{byte & 0x7Fu} << (7 * i);
        if ((byte & 0x80) == 0) {
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return "the string length " + std::to_string(value) + " is out of range";
            length = static_cast<std::size_t>(value);
            return std::nullopt;
        }
    }
    // Reached when the fifth byte still announces another one.
    return "the string length prefix is longer than 5 bytes";
}

// Number of continuation bytes after `lead`, the smallest code point that may use that many
// (shorter forms are overlong), and the lead's payload bits; false for a byte no sequence
// starts with.
bool DescribeLead(std::uint8_t lead, int& extra, std::uint32_t& min, std::uint32_t& code) {
    // The count of leading one bits tells the length. 0xC3 has two, so one more byte follows and
    // the payload is 3. A stray continuation byte such as 0x80, or anything from 0xF8 up, matches
    // no branch.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        min = 0x80;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        min = 0x800;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        min = 0x10000;
        code = lead & 0x07u;
    } else {
        return false;
    }
    return true;
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t min = 0;
        std::uint32_t code = 0;
        if (!DescribeLead(lead, extra, min, code)) return false;
        // The lead byte itself is counted in what is left, hence <=: a two-byte lead in the last
        // position has 1 byte left and needs 2.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            // For C3 A9 the payload 3 moves up 6 bits and takes in 0x29, giving 0xE9.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Examples of what is refused: C0 80 decodes to 0, below the minimum 0x80; ED A0 80 gives
        // the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

Problem ReadString(ByteReader& in, std::string& text) {
    std::uint8_t type = 0;
    if (!in.ReadByte(type)) return std::string("the stream ends before the string object record");
    if (type != kBinaryObjectString)
        return "the root object is not a string (record type " + Hex(type) + ")";
    if (auto p = ExpectInt32(in, kRootId, "string object id")) return p;
    std::size_t length = 0;
    if (auto p = ReadLengthPrefix(in, length)) return p;
    // Take would quietly return fewer bytes, so a length that is too large has to be caught here.
    if (length > in.remaining())
        return "the string length " + std::to_string(length) + " runs past the end of the stream";
    auto bytes = in.Take(length);
    if (!IsValidUtf8(bytes)) return std::string("the string is not valid UTF-8");
    text.assign(bytes);
    return std::nullopt;
}

// The stream ends with its message end record; whatever follows is not read.
Problem ReadEnd(ByteReader& in) {
    return ExpectRecord(in, kMessageEnd, "message end");
}

// Builds a fresh result, so text that was already read is not handed out when a later record turns
// out to be wrong.
DecodedStream Failed(std::string reason) {
    return {false, {}, std::move(reason)};
}

// ---- files ----

// True when the entry was loaded or has no file yet; false with a reason otherwise. What
// was left out of a file that loaded goes to `notes`, one line each.
bool LoadEntry(const std::filesystem::path& path, LevelStatus* entry, std::string& error,
               std::vector<std::string>& notes) {
    std::error_code ec;
    // exists answers false both for a missing file and for a check that failed; only ec tells the
    // two apart.
    if (!std::filesystem::exists(path, ec)) {
        if (!ec) return true;  // never saved: the entry keeps its current values
        error = "cannot check the file: " + ec.message();
        return false;
    }
    // A huge file is refused before it is read into memory.
    auto size = std::filesystem::file_size(path, ec);
    // If the size cannot be determined, loading goes on: a read that fails is reported below, and
    // DecodeStringStream applies the limit again to the bytes actually read.
    if (!ec && size > kMaxSaveStreamBytes) {
        error =
            "the file is " + std::to_string(size) + " bytes, over the 1 MiB limit of a save file";
        return false;
    }
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        error = "the file cannot be read";
        return false;
    }
    auto stream = DecodeStringStream(*bytes);
    if (!stream.ok) {
        error = stream.error;
        return false;
    }
    // Tested only after decoding, so a damaged file is reported as such first, and a null entry
    // without a file still counts as loaded.
    if (!entry) {
        error = "there is no record to load it into";
        return false;
    }
    if (stream.trailingBytes > 0)
        notes.push_back("ignored " + std::to_string(stream.trailingBytes) +
                        " bytes after the end of the saved record");
    if (!ApplyLevelStatusJson(stream.text, *entry, error, &notes)) return false;
    // Has to come after the JSON is applied, because a list from the file replaces the whole
    // array: one of 7 levels would otherwise leave the record with 7.
    entry->ExtendShortArrays();
    return true;
}

// The reason the file at `path` would fail to load, if it would. A missing or empty file
// holds nothing to lose, and what is not a plain file is left for the save to report.
std::optional<std::string> WhyUnreadable(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return std::nullopt;
    // The trial load fills a throwaway record, so the progress about to be saved is not
    // overwritten by the old file.
    LevelStatus scratch;
    std::string error;
    std::vector<std::string> notes;
    // The notes are dropped here: a file with skipped fields or trailing bytes still counts as
    // readable and is not moved aside.
    if (LoadEntry(path, &scratch, error, notes)) return std::nullopt;
    return error;
}

// Moves an unreadable file out of the way of the save that would replace it.
bool KeepUnreadable(const std::filesystem::path& path, std::string& error) {
    auto why = WhyUnreadable(path);
    if (!why) return true;
    const auto kept = UnreadableCopyPath(path);
    std::error_code ec;
    // rename replaces an existing file of the target name, so only the latest unreadable copy is
    // kept.
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        error = "it cannot be read (" + *why + ") and cannot be kept as " + kept.string() + " (" +
                ec.message() + "), so it is left as it is";
        // Returning false makes SaveEntry stop before it writes, which is what preserves the old
        // file.
        return false;
    }
    engine::Debug::LogWarning(path.string() + " cannot be read (" + *why + "); kept it as " +
                                  kept.string() + " before saving over it",
                              kLogContext);
    return true;
}

bool SaveEntry(const std::filesystem::path& path, const LevelStatus* entry, std::string& error) {
    // A null entry produces no bytes at all, and WhyUnreadable later regards such a file as
    // holding nothing to lose.
    std::string text = entry ? LevelStatusToJson(*entry) : std::string();
    std::string bytes = text.empty() ? std::string() : EncodeStringStream(text);
    // Tested before the old file is touched, so a record that is too large changes nothing on
    // disk. The limit is the one loading applies.
    if (bytes.size() > kMaxSaveStreamBytes) {
        error = "the record needs " + std::to_string(bytes.size()) +
                " bytes, over the 1 MiB limit of a save file";
        return false;
    }
    // Must precede the write, since afterwards the old bytes would be gone.
    if (!KeepUnreadable(path, error)) return false;
    return engine::WriteFileAtomically(path, bytes, &error);
}

}  // namespace

std::string LevelStatusToJson(const LevelStatus& status) {
    std::string out = "{";
    bool first = true;
    // Keys are written without escaping, so a key in kFields must not contain quotes, backslashes
    // or control characters.
    for (const auto& field : kFields) {
        if (!first) out += ',';
        out += '"';
        out += field.key;
        out += "\":";
        if (field.flag) {
            out += status.*field.flag ? "true" : "false";
        } else {
            AppendFlags(out, status.*field.flags);
        }
        first = false;
    }
    out += '}';
    return out;
}

bool ApplyLevelStatusJson(std::string_view json, LevelStatus& status, std::string& error,
                          std::vector<std::string>* skipped) {
    nlohmann::json doc;
    try {
        // The parser reports bad text by throwing; the exception becomes a reason here, and status
        // has not been touched yet.
        doc = nlohmann::json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::exception& e) {
        error = "invalid JSON: " + OneLine(e.what());
        return false;
    }
    if (!doc.is_object()) {
        error = "the save text is not a JSON object";
        return false;
    }
    // Driven by the table, so unknown keys in the text are ignored and a missing key leaves its
    // field at the current value. A value of the wrong kind costs only its own field: the loop
    // goes on and the result is still true.
    for (const auto& field : kFields) {
        auto it = doc.find(field.key);
        if (it == doc.end()) continue;
        auto problem = ReadField(*it, field, status);
        if (problem && skipped) skipped->push_back("skipped " + *problem);
    }
    return true;
}

std::string EncodeStringStream(std::string_view text) {
    std::string out;
    // 28 is the most the framing can take: 17 bytes of header, 1 for the record type, 4 for the
    // object id, up to 5 for the length and 1 for the end. A text of 300 bytes needs a 2-byte
    // length and comes to 325.
    out.reserve(text.size() + 28);
    out += static_cast<char>(kSerializedStreamHeader);
    AppendInt32(out, kRootId);
    AppendInt32(out, kNoHeaders);
    AppendInt32(out, kMajorVersion);
    AppendInt32(out, kMinorVersion);
    out += static_cast<char>(kBinaryObjectString);
    AppendInt32(out, kRootId);
    // The length counts bytes, not characters, which is also how ReadString takes it.
    AppendLengthPrefix(out, text.size());
    out += text;
    out += static_cast<char>(kMessageEnd);
    return out;
}

DecodedStream DecodeStringStream(std::string_view bytes) {
    if (bytes.empty()) return Failed("the file is empty");
    if (bytes.size() > kMaxSaveStreamBytes)
        return Failed("the stream is " + std::to_string(bytes.size()) +
                      " bytes, over the 1 MiB limit of a save file");
    ByteReader in(bytes);
    DecodedStream result;
    // The three reads share one cursor and must run in stream order.
    if (auto p = ReadHeader(in)) return Failed(*p);
    if (auto p = ReadString(in, result.text)) return Failed(*p);
    if (auto p = ReadEnd(in)) return Failed(*p);
    result.ok = true;
    // Bytes after the end record are counted but are no failure; LoadEntry turns the count into a
    // note.
    result.trailingBytes = in.remaining();
    return result;
}

std::filesystem::path SaveFilePath(const std::filesystem::path& folder,
                                   std::string_view persisterName, std::size_t index) {
    // The name Progress with index 0 gives Progress_0.pso inside the folder.
    return folder.string() + "/" + std::string(persisterName) + "_" + std::to_string(index) +
           ".pso";
}

std::filesystem::path UnreadableCopyPath(const std::filesystem::path& file) {
    auto kept = file;
    // += appends to the file name without a separator, so Progress_0.pso becomes
    // Progress_0.pso.corrupt in the same folder.
    kept += ".corrupt";
    return kept;
}

bool LoadEntries(const std::filesystem::path& folder, std::string_view persisterName,
                 const std::vector<LevelStatus*>& entries, LoadFailure* failure) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto path = SaveFilePath(folder, persisterName, k);
        std::string error;
        std::vector<std::string> notes;
        const bool loaded = LoadEntry(path, entries[k], error, notes);
        // Notes are logged before the result is examined, so those of a file that fails at a later
        // step are shown too.
        for (const auto& note : notes)
            engine::Debug::LogWarning(path.string() + ": " + note, kLogContext);
        if (loaded) continue;
        engine::Debug::LogError("cannot load " + path.string() + ": " + error, kLogContext);
        if (failure) *failure = {path, error};
        // The first failure ends the load: earlier entries keep what they loaded, and later ones
        // are not read.
        return false;
    }
    return true;
}

bool SaveEntries(const std::filesystem::path& folder, std::string_view persisterName,
                 const std::vector<LevelStatus*>& entries) {
    // An entry's position in the list decides its file, so reordering the list would swap the
    // saved records. Files written before a failure stay written.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto path = SaveFilePath(folder, persisterName, k);
        std::string error;
        if (SaveEntry(path, entries[k], error)) continue;
        engine::Debug::LogError("cannot save " + path.string() + ": " + error, kLogContext);
        return false;
    }
    return true;
}
