#pragma once

#include "engine/ui/font_library.h"

#include <map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Rendered glyphs of the UI font as white textures of one renderer (tinted when drawn).
class GlyphCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr; // nullptr: nothing to draw (a space, a missing glyph)
        int width = 0, height = 0;      // pixels
        int ascent = 0;                 // pixels from the top of the texture to the baseline
    };

    explicit GlyphCache(FontLibrary& fonts) : m_Fonts(fonts) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// The glyph at that face; switching renderers empties the cache.
    const Glyph& Get(SDL_Renderer* renderer, FontKey face, char32_t code);

private:
    void Clear();

    FontLibrary& m_Fonts;
    SDL_Renderer* m_Renderer = nullptr;
    std::map<std::pair<FontKey, char32_t>, Glyph> m_Glyphs;
};

} // namespace Engine
