/*
 * Draws strings as textured quads. Measure and Draw both go through Rendered, which looks a string
 * up by pixel size and text and makes its texture on a miss, so measuring a label also prepares it
 * for drawing. The textures sit in cache_ and their keys in ages_, ordered by use; each entry
 * holds its place in that list, so the two containers must change together. Once a font size fails
 * to open, available_ turns false and even cached strings are no longer drawn.
 */
#include "backends/sdl/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/log.h"

namespace backends::sdl {
namespace {

constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr size_t kMaxCachedStrings = 256;

bool IsFile(const std::filesystem::path& p) {
    // The error_code overload makes a failed lookup return false instead of throwing.
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

void WarnOnce(const std::string& message) {
    // One flag serves every message, so only the first warning of the run is logged.
    static bool warned = false;  // the menu draws text every frame
    if (!warned) engine::Debug::LogWarning(message, "Text");
    warned = true;
}

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.f));
}

}  // namespace

std::filesystem::path FindFontPath() {
    if (IsFile(kPackagedFont)) return kPackagedFont;
    if (const char* env = std::getenv("BRICKLANE_FONT"); env && IsFile(env)) return env;
    return {};
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontPath)
    : renderer_(renderer), fontPath_(fontPath.empty() ? FindFontPath() : std::move(fontPath)) {
    if (!IsFile(fontPath_)) {
        WarnOnce(
            "no font found (install fonts-comfortaa or set BRICKLANE_FONT); text is not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        WarnOnce(std::string("cannot start the font library: ") + TTF_GetError());
        return;
    }
    // Kept apart from available_, which Font may clear later while TTF_Quit is still owed.
    ttfStarted_ = true;
    available_ = renderer_ != nullptr;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture);
    // Fonts must be closed before TTF_Quit; a size that failed to open is stored as null.
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.string().c_str(), pixelSize);
    if (!font) {
        WarnOnce("cannot open font " + fontPath_.string() + ": " + TTF_GetError());
        available_ = false;
    }
    fonts_[pixelSize] = font;
    return font;
}

// Needs a non-empty cache. The front key finds the entry, so it is popped last.
void TextRenderer::EvictOldest() {
    auto it = cache_.find(ages_.front());
    SDL_DestroyTexture(it->second.texture);
    cache_.erase(it);
    ages_.pop_front();
}

TextRenderer::Entry* TextRenderer::Rendered(std::string_view text, int pixelSize) {
    if (!available_ || text.empty() || pixelSize <= 0) return nullptr;
    // The size has no newline, so the first one always ends it: size 32 and "Hi" give "32\nHi".
    std::string key = std::to_string(pixelSize) + '\n' + std::string(text);
    if (auto it = cache_.find(key); it != cache_.end()) {
        // Splicing moves the node without invalidating the stored iterator.
        ages_.splice(ages_.end(), ages_, it->second.age);
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    // The key supplies the terminating null that a string_view may lack. White lets the colour
    // modulation in Draw give the style's exact colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.c_str() + key.find('\n') + 1,
                                                  SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Entry entry{texture, surface->w, surface->h, {}};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Evicting before the insert keeps the cache at 256 entries or fewer.
    if (cache_.size() >= kMaxCachedStrings) EvictOldest();
    entry.age = ages_.insert(ages_.end(), key);
    return &cache_.emplace(std::move(key), entry).first->second;
}

engine::Vector2 TextRenderer::Measure(std::string_view text, int pixelSize) {
    Entry* e = Rendered(text, pixelSize);
    return e ? engine::Vector2{static_cast<float>(e->width), static_cast<float>(e->height)}
             : engine::Vector2{};
}

bool TextRenderer::Draw(std::string_view text, engine::Vector2 position, const TextStyle& style) {
    Entry* e = Rendered(text, style.pixelSize);
    if (!e) return false;
    float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    // A centred text 100 pixels wide at x = 200 starts at 150.
    float x = position.x - (style.align == HAlign::Center  ? w / 2
                            : style.align == HAlign::Right ? w
                                                           : 0);
    float y = position.y - (style.valign == VAlign::Middle   ? h / 2
                            : style.valign == VAlign::Bottom ? h
                                                             : 0);
    // Modulation stays on the shared texture, so each draw sets colour and alpha afresh.
    SDL_SetTextureColorMod(e->texture, ToByte(style.color.r), ToByte(style.color.g),
                           ToByte(style.color.b));
    SDL_SetTextureAlphaMod(e->texture, ToByte(style.color.a));
    SDL_FRect dst{x, y, w, h};
    return SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst) == 0;
}

}  // namespace backends::sdl
