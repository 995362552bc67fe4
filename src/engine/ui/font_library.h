#pragma once

#include "engine/scene/world.h"

#include <compare>
#include <map>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

/// One face of the UI font: its pixel size and style.
struct FontKey {
    int size = 14;
    bool bold = false;
    bool italic = false;
    auto operator<=>(const FontKey&) const = default;
};

/// The UI font (WenQuanYi Micro Hei, for Chinese and Latin text) opened through SDL2_ttf at the
/// sizes and styles asked for, with cached glyph advances. Works without a window: texts measure
/// and wrap headless. A font file that cannot be opened is logged once; every metric is then 0.
class FontLibrary final : public WorldSubsystem {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    /// Sizes are clamped to this range (pixels): a huge size tag must not rasterise a poster.
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 256;

    struct LineMetrics {
        float ascent = 0;   // baseline to the top of the tallest glyph
        float height = 0;   // ascent plus descent
        float lineSkip = 0; // baseline to baseline
    };

    /// Made on first use.
    static FontLibrary& Of(World& world);

    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Uses another font file from now on; the faces opened so far are closed.
    void SetFontPath(std::string path);

    static FontKey Clamped(FontKey key);
    /// The face, or nullptr when the font file cannot be opened.
    TTF_Font* Face(FontKey key);
    LineMetrics Line(FontKey key);
    /// Pixels the pen moves after the glyph.
    float Advance(FontKey key, char32_t code);

private:
    void CloseAll();

    std::string m_Path = kDefaultFontPath;
    bool m_Ready = false;    // TTF_Init succeeded
    bool m_Reported = false; // the open failure has been logged
    std::map<FontKey, TTF_Font*> m_Faces;
    std::unordered_map<uint64_t, float> m_Advances;
};

} // namespace Engine
