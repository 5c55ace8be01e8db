#pragma once
// The save files of PersistableSO. Each file holds one progress record as compact JSON text,
// wrapped in the MS-NRBF serialisation of a single string, the format the first releases of
// the game wrote; players' existing files must keep loading and new ones must stay
// byte-identical.
//
// The component calls LoadEntries on its first frame and SaveEntries from WriteData();
// everything below them is plain data in, data out, so tests and fuzzers can drive it
// without a running scene.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/level_status.h"

// A progress file is a few hundred bytes; anything over this is not one of ours, and we
// refuse to write what we would refuse to read.
inline constexpr std::size_t kMaxSaveStreamBytes = 1024 * 1024;

// The record as save text: no white space, keys in field order, e.g.
// {"BuildingLevels":[true,false],"HouseLevels":[true],"AssemblingStatus":false,...}
std::string LevelStatusToJson(const LevelStatus& status);

// Overwrites `status` from save text. Every known key replaces its field (arrays whole,
// with the stored length); missing keys keep the current value; unknown keys are ignored.
// A known key holding the wrong kind of value is skipped too, so one bad value never costs
// the rest of the record: each such key adds a one-line note to `skipped`, when given.
// Only text that is not valid JSON, or not a JSON object, fails: false with a one-line
// reason in `error`, and `status` untouched.
bool ApplyLevelStatusJson(std::string_view json, LevelStatus& status, std::string& error,
                          std::vector<std::string>* skipped = nullptr);

// The bytes of a save file holding `text`: header record, string object record with a
// 7-bit length prefix, message end record.
std::string EncodeStringStream(std::string_view text);

struct DecodedStream {
    bool ok = false;
    std::string text;   // the UTF-8 string held by the stream, when ok
    std::string error;  // one-line reason, when not ok
    // Bytes after the message end record. They are not part of the stream and are ignored:
    // a stray newline appended by a file tool must not cost the record.
    std::size_t trailingBytes = 0;
};

// The inverse of EncodeStringStream, read up to the message end record; anything else fails
// with a reason. Never reads outside `bytes`.
DecodedStream DecodeStringStream(std::string_view bytes);

// File `index` of a persister: folder + "/{persisterName}_{index}.pso".
std::filesystem::path SaveFilePath(const std::filesystem::path& folder,
                                   std::string_view persisterName, std::size_t index);

// Why a load pass ended early.
struct LoadFailure {
    std::filesystem::path file;
    std::string reason;  // one line
};

// Loads file k into entries[k], in order. A missing file leaves its entry as it is; a loaded
// entry gets the shipped values for levels its file has no entry for. What a file holds
// beside its record (bytes after the stream, a key with the wrong kind of value) is left
// out with one warning line each. The first failure (unreadable, empty or corrupt file,
// text that is not a JSON object, null entry) writes one error line to the console and ends
// the pass: later entries are not loaded, earlier ones stay; `failure`, when given, says
// which file and why. Returns whether the pass reached the end.
bool LoadEntries(const std::filesystem::path& folder, std::string_view persisterName,
                 const std::vector<LevelStatus*>& entries, LoadFailure* failure = nullptr);

// Where a save file that cannot be read is kept before a save replaces it.
std::filesystem::path UnreadableCopyPath(const std::filesystem::path& file);

// Writes entries[k] to file k, in order, each file replaced atomically so a game killed
// mid-save keeps the previous file. A file there that cannot be read is first moved aside
// to UnreadableCopyPath (one warning line), so a save never destroys what a later fix might
// still recover. A null entry has no text and leaves an empty file. The first failure
// writes one error line to the console and ends the pass. Returns whether the pass reached
// the end.
bool SaveEntries(const std::filesystem::path& folder, std::string_view persisterName,
                 const std::vector<LevelStatus*>& entries);
