/*
 * Finds properties by string_view through the map's transparent comparison, so a std::string is
 * built only when SetInt stores a name for the first time.
 */
#include "engine/render/renderer_material.h"

namespace Engine {

int RendererMaterial::GetInt(std::string_view name) const {
    auto it = m_Ints.find(name);
    return it == m_Ints.end() ? 0 : it->second;
}

void RendererMaterial::SetInt(std::string_view name, int value) {
    auto it = m_Ints.find(name);
    if (it == m_Ints.end()) m_Ints.emplace(std::string(name), value);
    else it->second = value;
}

bool RendererMaterial::HasProperty(std::string_view name) const { return m_Ints.find(name) != m_Ints.end(); }

} // namespace Engine
