/*
 * Lays the pictures of a run out on one labelled sheet and writes it as a PNG. WriteContactSheet
 * works out the grid and draws it offscreen at twice the size: for each picture a card, then the
 * shrunk picture, then its label. The whole is averaged down at the end. The first failure it
 * meets sets the error text and returns false. Built without SDL, the function only reports that
 * it cannot draw.
 */
#include "app/autoplay_pictures.h"

#if BRICKLANE_HAVE_SDL
#include <SDL.h>

#include <algorithm>

#include "art/palette.h"
#include "backends/sdl/draw.h"
#include "backends/sdl/offscreen_renderer.h"
#include "backends/sdl/png.h"
#include "backends/sdl/text.h"
#include "engine/sprite.h"
#endif

namespace app {

#if BRICKLANE_HAVE_SDL

namespace {

using backends::sdl::Image;

constexpr int kColumns = 5;
constexpr int kCellW = 320;  // a 16:9 picture, a quarter of the game's 1280 x 720
constexpr int kCellH = 180;
constexpr int kLabelH = 30;
constexpr int kMargin = 14;
constexpr int kScale = 2;  // drawn at twice the size, then averaged: smooth edges and text

// Each pixel of the w x h picture the average of the block of `from` it covers.
Image Shrink(const Image& from, int w, int h) {
    Image to;
    to.width = w;
    to.height = h;
    to.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Shrinking 720 rows to 360, y = 3 covers rows 6 and 7. When the source is smaller than
        // the target the two ends can meet; the + 1 keeps at least one row or column, so n below
        // is never 0.
        const int y0 = y * from.height / h, y1 = std::max(y0 + 1, (y + 1) * from.height / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * from.width / w, x1 = std::max(x0 + 1, (x + 1) * from.width / w);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += from.rgba[(static_cast<size_t>(sy) * from.width + sx) * 4 + c];
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            // Adding half of n rounds to the nearest value: a sum of 43 over 4 pixels gives 11,
            // not 10.
            for (int c = 0; c < 4; ++c)
                to.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return to;
}

bool Blit(SDL_Renderer* renderer, Image& picture, int x, int y) {
    // The surface only borrows the picture's pixels, so the picture must live until the texture
    // has its own copy; after that the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return false;
    SDL_Rect to{x, y, picture.width, picture.height};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    SDL_DestroyTexture(texture);
    return true;
}

// Takes sheet units and scales them itself, while Blit and the text get positions already
// multiplied by kScale.
void Card(SDL_Renderer* renderer, float x, float y, float w, float h) {
    engine::Sprite card;
    card.RoundedRect({0, 0}, {w, h}, 12, engine::Color::white())
        .Outline(2, art::palette::GreyLight);
    backends::sdl::DrawMesh(renderer, card.Tessellate(),
                            backends::sdl::Affine2D::BoundsToPixelRect(
                                card.bounds(), x * kScale, y * kScale, w * kScale, h * kScale));
}

}  // namespace

bool WriteContactSheet(const std::vector<SheetPicture>& pictures, const std::filesystem::path& file,
                       std::string& error) {
    // Also keeps columns above 0, which the row count divides by.
    if (pictures.empty()) {
        error = "no pictures were taken";
        return false;
    }
    const int columns = std::min<int>(kColumns, static_cast<int>(pictures.size()));
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    const int cellW = kCellW + kMargin, cellH = kCellH + kLabelH + kMargin;
    // Twelve pictures take 5 columns and, rounded up, 3 rows: a sheet of 1684 x 686, drawn at 3368
    // x 1372.
    const int width = columns * cellW + kMargin, height = rows * cellH + kMargin;
    backends::sdl::OffscreenTarget target(width * kScale, height * kScale);
    if (!target.valid()) {
        error = "cannot draw offscreen";
        return false;
    }
    target.Clear(engine::Color::Hex(0xf3efe6));
    backends::sdl::TextRenderer text(target.renderer());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Picture 7 falls in column 2 of row 1, so its corner is at 682, 238.
        const int x = kMargin + static_cast<int>(i) % columns * cellW;
        const int y = kMargin + static_cast<int>(i) / columns * cellH;
        std::optional<Image> picture = backends::sdl::ReadPng(pictures[i].file);
        if (!picture) {
            error = "cannot read " + pictures[i].file.string();
            return false;
        }
        // Drawn first, so that the picture and label lie on it. It reaches 4 beyond the picture at
        // the sides and top, which leaves 6 between cards across and 10 down.
        Card(target.renderer(), x - 4.f, y - 4.f, kCellW + 8.f, kCellH + kLabelH + 4.f);
        // Twice the cell size, because the averaging of the whole sheet halves it again.
        Image shrunk = Shrink(*picture, kCellW * kScale, kCellH * kScale);
        if (!Blit(target.renderer(), shrunk, x * kScale, y * kScale)) {
            error = std::string("cannot draw a picture: ") + SDL_GetError();
            return false;
        }
        text.Draw(pictures[i].label,
                  {static_cast<float>((x + kCellW / 2) * kScale),
                   static_cast<float>((y + kCellH + kLabelH / 2) * kScale)},
                  {17 * kScale, engine::Color::Hex(0x3a3348), backends::sdl::HAlign::Center,
                   backends::sdl::VAlign::Middle});
    }
    Image sheet = backends::sdl::Downsample(target.ReadPixels(), width, height, kScale);
    if (!backends::sdl::WritePng(file, sheet)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

#else

bool WriteContactSheet(const std::vector<SheetPicture>&, const std::filesystem::path&,
                       std::string& error) {
    error = "this build cannot draw (built without SDL)";
    return false;
}

#endif

}  // namespace app
