#pragma once

#include "engine/animation/animator_controller.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur::Content {

/// The animation state machines of assets/Animators/, read once per catalogue and shared by
/// every animator that uses them.
class AnimatorLibrary {
public:
    explicit AnimatorLibrary(Engine::AssetCatalog& catalog) : m_Catalog(catalog) {}

    /// "Animators/<name>" as a controller; null (logged once) when it cannot be read.
    std::shared_ptr<const Engine::AnimatorController> Get(const std::string& name);

private:
    Engine::AssetCatalog& m_Catalog;
    std::map<std::string, std::shared_ptr<const Engine::AnimatorController>> m_Controllers;
};

} // namespace Scrapfur::Content
