/*
 * Covers a rectangle with side-by-side copies of a solid tile in the wanted colour. Fill asks
 * TileOf for the tile, which comes from a short list ordered by last use or is made and put at its
 * front. The copies do not overlap, so each pixel is blended once.
 */
#include "backends/sdl/shade_tiles.h"

#include <algorithm>
#include <vector>

namespace backends::sdl {

ShadeTiles::ShadeTiles(SDL_Renderer* renderer) : renderer_(renderer) {}

ShadeTiles::~ShadeTiles() {
    for (Tile& t : tiles_) SDL_DestroyTexture(t.texture);
}

SDL_Texture* ShadeTiles::TileOf(SDL_Color c) {
    const std::uint32_t argb = static_cast<std::uint32_t>(c.a) << 24 |
                               static_cast<std::uint32_t>(c.r) << 16 |
                               static_cast<std::uint32_t>(c.g) << 8 | c.b;
    for (auto it = tiles_.begin(); it != tiles_.end(); ++it)
        if (it->argb == argb) {
            // Splicing moves the node without invalidating `it`, so its texture can still be read
            // afterwards.
            tiles_.splice(tiles_.begin(), tiles_, it);
            return it->texture;
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kTileWidth, kTileHeight);
    if (!texture) return nullptr;
    const std::vector<std::uint32_t> pixels(static_cast<size_t>(kTileWidth) * kTileHeight, argb);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTileWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The oldest tile goes only once the new texture exists, so a failed creation leaves the list
    // as it was.
    if (tiles_.size() >= kKeptColours) {
        SDL_DestroyTexture(tiles_.back().texture);
        tiles_.pop_back();
    }
    tiles_.push_front({argb, texture});
    return texture;
}

bool ShadeTiles::Fill(const SDL_Rect& rect, SDL_Color colour) {
    SDL_Texture* tile = TileOf(colour);
    if (!tile) return false;
    for (int y = rect.y; y < rect.y + rect.h; y += kTileHeight)
        for (int x = rect.x; x < rect.x + rect.w; x += kTileWidth) {
            // The last column and row are cut to what remains: a width of 300 takes copies of 256
            // and 44.
            const SDL_Rect source{0, 0, std::min(kTileWidth, rect.x + rect.w - x),
                                  std::min(kTileHeight, rect.y + rect.h - y)};
            const SDL_Rect dst{x, y, source.w, source.h};
            SDL_RenderCopy(renderer_, tile, &source, &dst);
        }
    return true;
}

}  // namespace backends::sdl
