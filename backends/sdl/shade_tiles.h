#pragma once
// Translucent rectangles of one colour (the dimmers behind panels, shades over the screen)
// on the software renderer. Its blended rectangle fill costs half again as much as copying
// a texture of the same colour with the same blending, so large rectangles are covered
// with copies of a small tile in their colour. The tiles of the last few colours are kept.

#include <SDL.h>

#include <cstdint>
#include <list>

namespace backends::sdl {

class ShadeTiles {
  public:
    static constexpr int kTileWidth = 256, kTileHeight = 64;
    static constexpr size_t kKeptColours = 8;

    explicit ShadeTiles(SDL_Renderer* renderer);
    ~ShadeTiles();
    ShadeTiles(const ShadeTiles&) = delete;
    ShadeTiles& operator=(const ShadeTiles&) = delete;

    // Blends `colour` over the whole-pixel rectangle. False when it could not (no texture):
    // fill it another way.
    bool Fill(const SDL_Rect& rect, SDL_Color colour);

  private:
    struct Tile {
        std::uint32_t argb;
        SDL_Texture* texture;
    };
    SDL_Texture* TileOf(SDL_Color colour);

    SDL_Renderer* renderer_;
    std::list<Tile> tiles_;  // most recently used first
};

}  // namespace backends::sdl
