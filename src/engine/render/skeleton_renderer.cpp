/*
 * Turns the draw list of the object's skeleton animation into textured quads, one for each item
 * that has a usable picture. AppendTo gets the animation from Skeleton, resolves each item's key
 * through Picture, then sets the material and adds the quad. Both lookups are cached in mutable
 * members, because drawing is const.
 */
#include "engine/render/skeleton_renderer.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_source.h"
#include "engine/render/renderer_material.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

const SkeletonAnimation* SkeletonRenderer::Skeleton() const {
    if (!m_Skeleton) m_Skeleton = GetComponent<SkeletonAnimation>();
    return m_Skeleton.get();
}

// The cache is keyed by the address of the string, not its text, so an entry only means something
// for the skeleton data it was filled from. AppendTo clears the map when that data changes.
const Sprite* SkeletonRenderer::Picture(const std::string& key) const {
    auto it = m_Pictures.find(&key);
    if (it != m_Pictures.end()) return it->second.get();
    const PictureSource& source = PictureSource::Of(world());
    if (!source.HasLoader()) return nullptr; // a source set later still finds every picture
    return m_Pictures.emplace(&key, source.Load(key)).first->second.get();
}

void SkeletonRenderer::AppendTo(DrawList& list) const {
    const SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton || !skeleton->skeletonData()) return;
    if (m_PicturesOf != skeleton->skeletonData().get()) {
        m_Pictures.clear();
        m_PicturesOf = skeleton->skeletonData().get();
    }
    const auto* material = GetComponent<RendererMaterial>();
    const DrawFill fill =
        material && material->GetInt(SpriteRenderer::kFlashProperty) != 0 ? DrawFill::Silhouette : DrawFill::Picture;
    for (const SkeletonDrawItem& item : skeleton->drawList()) {
        const Sprite* sprite = Picture(*item.picture);
        if (!sprite || !sprite->texture()) continue;
        const Texture& texture = *sprite->texture();
        // Keeps the divisions by w and h below away from zero.
        if (texture.width() <= 0 || texture.height() <= 0) continue;
        list.SetMaterial(sprite->texture(), fill, BlendMode::Alpha);
        const Vector2 half = item.size * 0.5f;
        const Rect r = sprite->rect();
        const float w = static_cast<float>(texture.width());
        const float h = static_cast<float>(texture.height());
        DrawQuad quad;
        quad.corners = {item.world.Apply({-half.x, -half.y}), item.world.Apply({half.x, -half.y}),
                        item.world.Apply({half.x, half.y}), item.world.Apply({-half.x, half.y})};
        quad.u0 = r.x / w;
        quad.u1 = (r.x + r.width) / w;
        // The sprite's rect is measured from the texture's bottom and v from its top. A rect at y
        // 0, 32 high in a 128 high texture, gives vTop 0.75 and vBottom 1.
        quad.vTop = 1 - (r.y + r.height) / h;
        quad.vBottom = 1 - r.y / h;
        quad.color = item.color;
        list.AddQuad(quad);
    }
}

} // namespace Engine
