#pragma once

#include "engine/asset/sprite.h"
#include "engine/object/object.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class SkeletonAnimation;
struct SkeletonData;

/// Draws the SkeletonAnimation on its object: each item of its draw list, in order, as one quad
/// at this renderer's sorting layer and order. Pictures come from the world's PictureSource on
/// first use and stay with the renderer (one per key, a missing one stays missing). A
/// RendererMaterial on the object with SpriteRenderer::kFlashProperty non-zero draws the whole
/// skeleton's shape in plain white (the hit flash).
class SkeletonRenderer : public Renderer {
public:
    void AppendTo(DrawList& list) const override;

private:
    const SkeletonAnimation* Skeleton() const;
    const Sprite* Picture(const std::string& key) const;

    mutable Ref<SkeletonAnimation> m_Skeleton;
    /// The data the pictures were found for; another one starts the cache over.
    mutable const SkeletonData* m_PicturesOf = nullptr;
    mutable std::unordered_map<const std::string*, std::shared_ptr<Sprite>> m_Pictures;
};

} // namespace Engine
