#pragma once

#include <string>

namespace Engine {

/// What a key is loaded as; the same key may be cached once per kind.
enum class AssetKind { Text, Texture, Sprite, Audio, Template };

/// Something the catalogue loads by key and counts references to. Loaded assets are shared and
/// read-only for game code; hold them through std::shared_ptr so a released asset never dangles.
class Asset {
public:
    Asset(AssetKind kind, std::string key, std::string path);
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind kind() const { return m_Kind; }
    /// The catalogue key without the service suffix: "GunIcon/gun07_1".
    const std::string& key() const { return m_Key; }
    /// The file it came from; empty for code-built templates.
    const std::string& path() const { return m_Path; }
    /// The last segment of the key: "gun07_1".
    std::string name() const;

private:
    AssetKind m_Kind;
    std::string m_Key;
    std::string m_Path;
};

} // namespace Engine
