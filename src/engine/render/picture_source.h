#pragma once

#include "engine/asset/sprite.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// Where renderers that name their pictures by key (skeletons) get them. A world without a
/// loader (headless runs) loads no pictures for them and they draw nothing; whoever owns a
/// window sets one.
class PictureSource final : public WorldSubsystem {
public:
    /// Made on first use, without a loader.
    static PictureSource& Of(World& world) { return world.GetOrAddSubsystem<PictureSource>(); }

    /// Returns the picture for a key without ".png" ("RoleArt/Fox/head"), or null.
    using Loader = std::function<std::shared_ptr<Sprite>(const std::string& key)>;
    void SetLoader(Loader loader) { m_Loader = std::move(loader); }
    bool HasLoader() const { return static_cast<bool>(m_Loader); }
    /// Null without a loader or when the loader has no such picture.
    std::shared_ptr<Sprite> Load(const std::string& key) const { return m_Loader ? m_Loader(key) : nullptr; }

private:
    Loader m_Loader;
};

} // namespace Engine
