#pragma once

#include "engine/object/component.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The material of the renderers on its object: named integer properties that drawing reads
/// (a sprite flashing while "_BeAttack" is 1). Each object has its own copy.
class RendererMaterial : public Component {
public:
    /// 0 for a property never set.
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    bool HasProperty(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> m_Ints;
};

} // namespace Engine
