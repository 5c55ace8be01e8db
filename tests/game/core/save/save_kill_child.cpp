// The child the kill test kills: `save_kill_child FOLDER LAST` saves the numbered records
// LAST + 1, LAST + 2, ... into FOLDER with the game's save code, until it is killed. Before
// it starts saving a record it writes the record's number (8 bytes) to its standard output,
// so once number m has been written, record m - 1 is completely saved.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "game/core/save_file.h"
#include "tests/game/core/save/numbered_record.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::filesystem::path folder = argv[1];
    const std::uint64_t last = std::strtoull(argv[2], nullptr, 10);
    for (std::uint64_t n = last + 1;; ++n) {
        if (::write(STDOUT_FILENO, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 4;
        LevelStatus record = savekill::Numbered(n);
        if (!SaveEntries(folder, savekill::kPersisterName, {&record})) return 3;
    }
}
