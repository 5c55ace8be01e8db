#pragma once
// Text with SDL2_ttf and the game's rounded font (Comfortaa Bold). Each distinct string and
// pixel size is rendered once to a white texture and kept; colour and alpha are applied at
// draw time, so a fading label costs nothing extra. Without the font file the game still
// runs: one console warning, and text is simply not drawn.

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace backends::sdl {

// The packaged Comfortaa Bold if present, else the BRICKLANE_FONT environment variable;
// empty when neither names an existing file.
std::filesystem::path FindFontPath();

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 32;
    engine::Color color = engine::Color::white();
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
};

class TextRenderer {
  public:
    // `fontPath` empty: FindFontPath(). Textures belong to `renderer`, which must outlive this.
    explicit TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontPath = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool available() const { return available_; }
    // Draws UTF-8 `text` anchored at pixel `position` as `style` aligns it. False when the
    // font is missing or the text is empty.
    bool Draw(std::string_view text, engine::Vector2 position, const TextStyle& style);
    // Width and height in pixels; zero when nothing would be drawn.
    engine::Vector2 Measure(std::string_view text, int pixelSize);
    size_t cachedCount() const { return cache_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::list<std::string>::iterator age;
    };
    TTF_Font* Font(int pixelSize);
    Entry* Rendered(std::string_view text, int pixelSize);
    void EvictOldest();

    SDL_Renderer* renderer_;
    std::filesystem::path fontPath_;
    bool ttfStarted_ = false;
    bool available_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> ages_;  // least recently used first
};

}  // namespace backends::sdl
