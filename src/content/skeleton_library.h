#pragma once

#include "engine/animation/skeleton_data.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class AssetCatalog;
}

namespace Scrapfur::Content {

/// The skeletons of assets/Skeleton/, read once per catalogue and shared by every body that
/// shows them.
class SkeletonLibrary {
public:
    explicit SkeletonLibrary(Engine::AssetCatalog& catalog) : m_Catalog(catalog) {}

    /// "Skeleton/<name>.skel"; null (logged once) when it cannot be read.
    std::shared_ptr<const Engine::SkeletonData> Get(const std::string& name);

private:
    Engine::AssetCatalog& m_Catalog;
    std::map<std::string, std::shared_ptr<const Engine::SkeletonData>> m_Skeletons;
};

} // namespace Scrapfur::Content
