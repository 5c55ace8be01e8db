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
// Text that is not a JSON object, or a known key holding the wrong kind of value, fails:
// returns false with a one-line reason in `error` and leaves `status` untouched.
bool ApplyLevelStatusJson(std::string_view json, LevelStatus& status, std::string& error);

// The bytes of a save file holding `text`: header record, string object record with a
// 7-bit length prefix, message end record.
std::string EncodeStringStream(std::string_view text);

struct DecodedStream {
    bool ok = false;
    std::string text;   // the UTF-8 string held by the stream, when ok
    std::string error;  // one-line reason, when not ok
};

// The inverse of EncodeStringStream; anything else, down to a stray trailing byte, fails
// with a reason. Never reads outside `bytes`.
DecodedStream DecodeStringStream(std::string_view bytes);

// File `index` of a persister: folder + "/{persisterName}_{index}.pso".
std::filesystem::path SaveFilePath(const std::filesystem::path& folder,
                                   std::string_view persisterName, std::size_t index);

// Loads file k into entries[k], in order. A missing file leaves its entry as it is. The
// first failure (unreadable, empty or corrupt file, bad JSON, null entry) writes one error
// line to the console and ends the pass: later entries are not loaded, earlier ones stay.
// Returns whether the pass reached the end.
bool LoadEntries(const std::filesystem::path& folder, std::string_view persisterName,
                 const std::vector<LevelStatus*>& entries);

// Writes entries[k] to file k, in order, each file replaced atomically so a game killed
// mid-save keeps the previous file. A null entry has no text and leaves an empty file. The
// first failure writes one error line to the console and ends the pass. Returns whether
// the pass reached the end.
bool SaveEntries(const std::filesystem::path& folder, std::string_view persisterName,
                 const std::vector<LevelStatus*>& entries);
