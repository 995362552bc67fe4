#pragma once

#include "engine/asset/asset.h"

namespace Engine {

/// A picture file (PNG or SVG). Headless it knows only its size; drawing adds GPU data.
class Texture final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Texture;
    Texture(std::string key, std::string path, int width, int height)
        : Asset(kKind, std::move(key), std::move(path)), m_Width(width), m_Height(height) {}
    /// Pixels.
    int width() const { return m_Width; }
    int height() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
};

} // namespace Engine
