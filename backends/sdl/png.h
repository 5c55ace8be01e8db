#pragma once
// PNG files for screenshots and the sprite gallery: 8-bit RGBA, written with zlib, and a
// reader for the files we write ourselves (used by tests and tools to look at them again).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backends::sdl {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel
};

// The whole PNG file as bytes; empty when the image is inconsistent (size vs pixels).
std::string EncodePng(const Image& image);
// Writes atomically, so a reader never sees half a file. False with a console line on failure.
bool WritePng(const std::filesystem::path& path, const Image& image);

// Non-interlaced 8-bit RGBA only (what EncodePng makes); nullopt and a console line otherwise.
std::optional<Image> DecodePng(const std::string& bytes);
std::optional<Image> ReadPng(const std::filesystem::path& path);

}  // namespace backends::sdl
