#pragma once
// Whole-file reads and crash-safe writes. Every file the game stores (settings, the child's
// progress) goes through WriteFileAtomically so a game killed mid-write leaves the old file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the whole file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk, then renames it over
// `path`. Creates missing parent folders. On failure returns false with a reason in `error`
// and leaves any previous file untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

namespace testing_hooks {
// When set, WriteFileAtomically stops after the temporary file is written and flushed, as if
// the game died before the rename. Tests only.
extern bool stopBeforeRename;
}  // namespace testing_hooks

}  // namespace engine
