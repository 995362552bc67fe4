/*
 * Loads each skeleton on first request and caches the result by name, null included, so a failed
 * file is not tried again.
 */
#include "content/skeleton_library.h"

namespace Scrapfur::Content {

std::shared_ptr<const Engine::SkeletonData> SkeletonLibrary::Get(const std::string& name) {
    if (auto it = m_Skeletons.find(name); it != m_Skeletons.end()) return it->second;
    auto data = Engine::SkeletonData::Load(m_Catalog, "Skeleton/" + name + ".skel");
    m_Skeletons.emplace(name, data);
    return data;
}

} // namespace Scrapfur::Content
