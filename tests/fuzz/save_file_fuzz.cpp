// Feeds arbitrary bytes to the save-file reader the way a load does (stream, then text onto
// a record), and also straight to the text reader so the JSON path is reached without the
// fuzzer first having to discover the stream layout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/level_status.h"
#include "game/core/save_file.h"

namespace {

void ApplyAndCheck(std::string_view json) {
    LevelStatus status = LevelStatus::Initial();
    const LevelStatus before = status;
    std::string error;
    if (!ApplyLevelStatusJson(json, status, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
        if (!(status == before)) __builtin_trap();  // a failed load must not half-apply
        return;
    }
    // Whatever loaded must save and load back to the same record.
    LevelStatus again = LevelStatus::Initial();
    if (!ApplyLevelStatusJson(LevelStatusToJson(status), again, error) || !(again == status))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedStream stream = DecodeStringStream(bytes);
    if (stream.ok) {
        const DecodedStream again = DecodeStringStream(EncodeStringStream(stream.text));
        if (!again.ok || again.text != stream.text) __builtin_trap();
        ApplyAndCheck(stream.text);
    } else if (stream.error.empty() || stream.error.find('\n') != std::string::npos) {
        __builtin_trap();
    }
    ApplyAndCheck(bytes);
    return 0;
}
