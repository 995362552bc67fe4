/*
 * Keeps the identity given at construction and cuts the short name from the key on demand.
 */
#include "engine/asset/asset.h"

namespace Engine {

Asset::Asset(AssetKind kind, std::string key, std::string path)
    : m_Kind(kind), m_Key(std::move(key)), m_Path(std::move(path)) {}

std::string Asset::name() const {
    size_t slash = m_Key.rfind('/');
    return slash == std::string::npos ? m_Key : m_Key.substr(slash + 1);
}

} // namespace Engine
