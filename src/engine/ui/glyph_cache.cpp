/*
 * Rasterises each glyph the first time it is asked for and keeps the texture until the renderer
 * changes or the cache is destroyed.
 */
#include "engine/ui/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
    for (auto& [key, glyph] : m_Glyphs) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
    m_Glyphs.clear();
}

const GlyphCache::Glyph& GlyphCache::Get(SDL_Renderer* renderer, FontKey face, char32_t code) {
    // Textures belong to the renderer that made them, so the old ones must go before another is
    // used.
    if (renderer != m_Renderer) {
        Clear();
        m_Renderer = renderer;
    }
    face = FontLibrary::Clamped(face);
    // The entry exists before rendering, so a space or a failed glyph is remembered as empty and
    // not tried again.
    auto [it, added] = m_Glyphs.try_emplace({face, code});
    Glyph& glyph = it->second;
    if (!added || code == U' ' || code == U'\u3000') return glyph;
    TTF_Font* font = m_Fonts.Face(face);
    if (!font || !TTF_GlyphIsProvided32(font, code)) return glyph;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    if (!surface) return glyph;
    glyph.texture = SDL_CreateTextureFromSurface(renderer, surface);
    glyph.width = surface->w;
    glyph.height = surface->h;
    glyph.ascent = TTF_FontAscent(font);
    SDL_FreeSurface(surface);
    if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    return glyph;
}

} // namespace Engine
