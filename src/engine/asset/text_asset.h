#pragma once

#include "engine/asset/asset.h"

#include <string>

namespace Engine {

/// A text file (JSON tables and documents), read whole as UTF-8.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;
    TextAsset(std::string key, std::string path, std::string text)
        : Asset(kKind, std::move(key), std::move(path)), m_Text(std::move(text)) {}
    const std::string& text() const { return m_Text; }

private:
    std::string m_Text;
};

} // namespace Engine
