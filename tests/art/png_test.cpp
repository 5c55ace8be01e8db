/*
 * Tests PNG writing and reading in both directions. Sample supplies a small image for the round
 * trip, the byte layout check and the damaged inputs. Chunk assembles a file by hand with zlib, so
 * the decoder also meets row filters chosen by the test and not by EncodePng.
 */
#include "backends/sdl/png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "engine/log.h"

namespace backends::sdl {
namespace {

// Pixels differ from one another, so swapped rows or channels show up. The first is (0, 7, 255,
// 0): colour under zero alpha must survive too.
Image Sample() {
    Image img{3, 2, {}};
    for (int i = 0; i < 3 * 2; ++i)
        img.rgba.insert(img.rgba.end(),
                        {static_cast<std::uint8_t>(i * 40), 7, static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i * 50)});
    return img;
}

TEST(Png, RoundTripThroughAFileKeepsEveryPixel) {
    auto path = std::filesystem::temp_directory_path() /
                ("bricklane_png_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    Image img = Sample();
    ASSERT_TRUE(WritePng(path, img));
    std::optional<Image> back = ReadPng(path);
    // Removed before the checks below, since a failing ASSERT returns at once and would leave the
    // file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, img.rgba);
}

TEST(Png, StartsWithTheSignatureAndAHeaderChunk) {
    std::string bytes = EncodePng(Sample());
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, CRC 4.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    // The end chunk has no data, so the last 8 bytes are its type and its CRC.
    EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");
}

// Builds one chunk with big-endian numbers. The length counts the data alone, while the CRC covers
// type and data: 13 bytes of data store the length as 0, 0, 0, 13.
std::string Chunk(const std::string& type, const std::string& data) {
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    std::string body = type + data;
    return u32(static_cast<std::uint32_t>(data.size())) + body +
           u32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

TEST(Png, DecodesTheStandardRowFilters) {
    // A 2x4 image whose bytes are 10, 20, 30, 40 by row, stored with the filters Sub, Up,
    // Average and Paeth the way other encoders write them.
    std::string raw;
    // Each row is a filter number and two RGBA pixels. In the last row the first pixel is
    // predicted from above (30 + 10), the second from its left neighbour (40 + 0).
    for (int b : {1, 10, 10, 10, 10, 0,  0,  0,  0,   // Sub: first pixel, then differences
                  2, 10, 10, 10, 10, 10, 10, 10, 10,  // Up: 20 - 10
                  3, 20, 20, 20, 20, 5,  5,  5,  5,   // Average: 30 - 10, 30 - (30 + 20) / 2
                  4, 10, 10, 10, 10, 0,  0,  0,  0})  // Paeth: picks above, then left
        raw.push_back(static_cast<char>(b));
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    ASSERT_EQ(
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9),
        Z_OK);
    // compress2 has replaced size with the length really used; the spare bytes must go before
    // Chunk measures the data.
    packed.resize(size);
    // The explicit lengths are needed because the header data contains zero bytes, which would
    // otherwise end the string.
    std::string file = std::string("\x89PNG\r\n\x1a\n", 8) +
                       Chunk("IHDR", std::string("\0\0\0\x02\0\0\0\x04\x08\x06\0\0\0", 13)) +
                       Chunk("IDAT", packed) + Chunk("IEND", "");
    std::optional<Image> img = DecodePng(file);
    ASSERT_TRUE(img.has_value());
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(img->rgba[y * 8 + i], 10 * (y + 1)) << y << "," << i;
}

TEST(Png, BadInputIsRefusedWithAConsoleLine) {
    engine::LogCapture log;
    std::string bytes = EncodePng(Sample());
    std::string corrupt = bytes;
    corrupt[40] ^= 0x55;  // inside the pixel data: the chunk check fails
    EXPECT_FALSE(DecodePng(corrupt).has_value());
    EXPECT_FALSE(DecodePng(bytes.substr(0, bytes.size() / 2)).has_value());
    EXPECT_FALSE(DecodePng("hello").has_value());
    // One line for each refused decode. The encoder's refusals come after this count and do not
    // affect it.
    EXPECT_EQ(log.lines().size(), 3u);
    // A 3x3 image needs 36 bytes, so three are refused with an empty result.
    EXPECT_TRUE(EncodePng(Image{3, 3, {1, 2, 3}}).empty());
    EXPECT_FALSE(WritePng(std::filesystem::temp_directory_path() / "never.png", Image{3, 3, {}}));
}

}  // namespace
}  // namespace backends::sdl
