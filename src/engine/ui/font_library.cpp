/*
 * Opens font faces on demand and remembers both the faces and the glyph advances measured from
 * them. Line and Advance go through Face, which clamps the key and stores failed opens as null, so
 * callers get zeros instead of errors. Both caches belong to the current font path and are emptied
 * together when it changes.
 */
#include "engine/ui/font_library.h"

#include "engine/core/log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

FontLibrary& FontLibrary::Of(World& world) { return world.GetOrAddSubsystem<FontLibrary>(); }

FontLibrary::FontLibrary() {
    m_Ready = TTF_Init() == 0;
    if (!m_Ready) Log::Error(std::string("Font system unavailable: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Faces must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    CloseAll();
    if (m_Ready) TTF_Quit();
}

// Pointers handed out earlier by Face dangle after this. Null entries, left by failed opens, are
// skipped.
void FontLibrary::CloseAll() {
    for (auto& [key, face] : m_Faces) {
        if (face) TTF_CloseFont(face);
    }
    m_Faces.clear();
    m_Advances.clear();
}

void FontLibrary::SetFontPath(std::string path) {
    CloseAll();
    m_Path = std::move(path);
    m_Reported = false;
}

// Sizes 300 and 1000 both become 256 and so share one face and its advances.
FontKey FontLibrary::Clamped(FontKey key) {
    key.size = std::clamp(key.size, kMinSize, kMaxSize);
    return key;
}

TTF_Font* FontLibrary::Face(FontKey key) {
    key = Clamped(key);
    auto it = m_Faces.find(key);
    // A stored null is returned as well, so a failed open is not retried until SetFontPath clears
    // the map.
    if (it != m_Faces.end()) return it->second;
    TTF_Font* face = m_Ready ? TTF_OpenFont(m_Path.c_str(), key.size) : nullptr;
    if (face) {
        TTF_SetFontStyle(face, (key.bold ? TTF_STYLE_BOLD : 0) | (key.italic ? TTF_STYLE_ITALIC : 0));
    } else if (!m_Reported) {
        m_Reported = true;
        Log::Error("Font not readable: " + m_Path + " (" + TTF_GetError() + "); texts measure and draw nothing");
    }
    m_Faces.emplace(key, face);
    return face;
}

FontLibrary::LineMetrics FontLibrary::Line(FontKey key) {
    TTF_Font* face = Face(key);
    if (!face) return {};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(TTF_FontHeight(face)),
            static_cast<float>(TTF_FontLineSkip(face))};
}

float FontLibrary::Advance(FontKey key, char32_t code) {
    key = Clamped(key);
    // Packs the key into one number: size from bit 32 up, bold in bit 31, italic in bit 30, the
    // code point below. Unicode code points need at most 21 bits, so the fields do not overlap.
    // Size 14, bold, 'A' (65) gives 0xE80000041.
    uint64_t id = (static_cast<uint64_t>(key.size) << 32) | (static_cast<uint64_t>(key.bold) << 31) |
                  (static_cast<uint64_t>(key.italic) << 30) | static_cast<uint64_t>(code);
    auto it = m_Advances.find(id);
    if (it != m_Advances.end()) return it->second;
    TTF_Font* face = Face(key);
    int advance = 0;
    if (face && TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
    float value = static_cast<float>(advance);
    m_Advances.emplace(id, value);
    return value;
}

} // namespace Engine
