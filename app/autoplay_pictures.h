#pragma once
// The contact sheet of `bricklane autoplay --contact-sheet FILE`: the pictures a run took,
// shrunk to one grid with a label under each.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct SheetPicture {
    std::string label;
    std::filesystem::path file;  // a PNG the run wrote
};

// False with `error` said when a picture cannot be read, the sheet cannot be drawn (a build
// without SDL) or written.
bool WriteContactSheet(const std::vector<SheetPicture>& pictures, const std::filesystem::path& file,
                       std::string& error);

}  // namespace app
