/*
 * Converts RGBA images to PNG bytes and back. Encoding puts a zero filter byte before each row,
 * deflates all rows together and wraps the result in one IDAT chunk between IHDR and IEND.
 * Decoding walks the chunks, checks each CRC, joins the IDAT data, inflates it to exactly the size
 * the header implies and then undoes the row filters. The file functions add only disk access
 * around these two.
 */
#include "backends/sdl/png.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "engine/file_io.h"
#include "engine/log.h"

namespace backends::sdl {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
// Given apart because the array also holds the literal's terminating zero, a ninth byte that must
// not be written.
constexpr size_t kSignatureSize = 8;
// Bounds what a header can make DecodePng allocate: at the limit the raw rows take (16384 * 4 + 1)
// * 16384 bytes, just over 1 GiB. It also keeps both sides within int.
constexpr std::uint32_t kMaxSide = 16384;

// Most significant byte first, as PNG stores its integers: 258 becomes 0, 0, 1, 2.
void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 255));
}

// The caller makes sure that four bytes exist at `at`. Going through unsigned char keeps bytes
// above 127 from being sign-extended into the higher ones.
std::uint32_t GetU32(const std::string& s, size_t at) {
    auto byte = [&](size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Covers the type and the data but not the length: the first call's result is carried into the
// second. `type` must have at least four characters.
std::uint32_t Crc(const char* type, const std::string& data) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    return static_cast<std::uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.append(type, 4);
    out += data;
    PutU32(out, Crc(type, data));
}

// The false result lets a bool function log and fail in one statement.
bool Fail(const std::string& why) {
    engine::Debug::LogWarning(why, "Png");
    return false;
}

// Picks whichever of left (a), up (b) and upper-left (c) is nearest to a + b - c, with ties going
// to a, then b. For 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and 20 is
// chosen. The decoder must break ties in this order or the rows come out wrong.
std::uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes the per-row filters in place; `raw` holds (1 + stride) bytes per row.
bool Unfilter(std::vector<std::uint8_t>& raw, int height, size_t stride, Image& image) {
    image.rgba.assign(stride * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = raw.data() + static_cast<size_t>(y) * (stride + 1);
        std::uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * stride;
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        std::uint8_t filter = in[0];
        if (filter > 4) return Fail("unknown PNG row filter");
        for (size_t x = 0; x < stride; ++x) {
            // Neighbours are read from the decoded output, so rows must go top to bottom and bytes
            // left to right. Four bytes back is the same channel of the previous pixel; neighbours
            // outside the image count as 0.
            int a = x >= 4 ? row[x - 4] : 0, b = up ? up[x] : 0, c = (up && x >= 4) ? up[x - 4] : 0;
            int predictor = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? Paeth(a, b, c)
                                          : 0;
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            row[x] = static_cast<std::uint8_t>(in[1 + x] + predictor);
        }
    }
    return true;
}

}  // namespace

std::string EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    std::string header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    // The explicit length is needed because the zero bytes would otherwise end the string early.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no interlace

    size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<Bytef> raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter: none
        auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    // Room for the worst case; compress2 then overwrites packedSize with the bytes really used,
    // and the string is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string out(kSignature, kSignatureSize);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
    std::string bytes = EncodePng(image);
    if (bytes.empty()) return Fail("image size does not match its pixels: " + path.string());
    std::string error;
    if (!engine::WriteFileAtomically(path, bytes, &error))
        return Fail("cannot write " + path.string() + ": " + error);
    return true;
}

std::optional<Image> DecodePng(const std::string& bytes) {
    if (bytes.size() < kSignatureSize ||
        bytes.compare(0, kSignatureSize, kSignature, kSignatureSize) != 0) {
        Fail("not a PNG file");
        return std::nullopt;
    }
    Image image;
    std::string idat;
    bool sawHeader = false, sawEnd = false;
    // Twelve bytes are the least a chunk takes: length, type and CRC of four each, around the
    // data.
    for (size_t at = kSignatureSize; at + 12 <= bytes.size() && !sawEnd;) {
        std::uint32_t length = GetU32(bytes, at);
        // The loop condition keeps this subtraction from going below zero. A chunk running past
        // the end stops the walk, so IEND is not seen and the file is reported as truncated.
        if (length > bytes.size() - at - 12) break;
        std::string type = bytes.substr(at + 4, 4), data = bytes.substr(at + 8, length);
        if (GetU32(bytes, at + 8 + length) != Crc(type.c_str(), data)) {
            Fail("PNG chunk " + type + " is corrupt");
            return std::nullopt;
        }
        if (type == "IHDR" && length == 13) {
            std::uint32_t w = GetU32(data, 0), h = GetU32(data, 4);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide ||
                data.compare(8, 5, "\x08\x06\x00\x00\x00", 5) != 0) {
                Fail("only 8-bit RGBA PNG files without interlacing are read");
                return std::nullopt;
            }
            image.width = static_cast<int>(w);
            image.height = static_cast<int>(h);
            sawHeader = true;
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks at any byte, so they are
            // joined in file order before inflating.
            idat += data;
        } else if (type == "IEND") {
            sawEnd = true;
        }
        at += 12 + length;
    }
    if (!sawHeader || !sawEnd) {
        Fail("PNG file is truncated");
        return std::nullopt;
    }
    size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw((stride + 1) * image.height);
    // In: the room available; out: the bytes inflated. Too much data makes uncompress fail and too
    // little fails the size comparison, so Unfilter gets complete rows.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()),
                   static_cast<uLong>(idat.size())) != Z_OK ||
        rawSize != raw.size()) {
        Fail("PNG pixel data is corrupt");
        return std::nullopt;
    }
    if (!Unfilter(raw, image.height, stride, image)) return std::nullopt;
    return image;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) {
        Fail("cannot read " + path.string());
        return std::nullopt;
    }
    return DecodePng(*bytes);
}

}  // namespace backends::sdl
