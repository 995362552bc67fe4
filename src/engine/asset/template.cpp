#include "engine/asset/template.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

#include <exception>

namespace Engine {

GameObject* Template::Instantiate(Transform* parent, bool keepLocal) const {
    // Parent before the scope closes, so the tree wakes (or not) as part of its parent.
    ConstructionScope scope(World::Current());
    GameObject* root = nullptr;
    try {
        root = m_Build ? m_Build() : nullptr;
    } catch (const std::exception& e) {
        Log::Error("Template " + key() + " failed to build: " + e.what());
        return nullptr;
    }
    if (!root) {
        Log::Error("Template " + key() + " built no object");
        return nullptr;
    }
    if (parent) root->transform()->SetParent(parent, !keepLocal);
    return root;
}

} // namespace Engine
