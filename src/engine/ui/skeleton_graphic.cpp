/*
 * Draws a skeleton's draw list as textured quads in the order the list gives. Paint takes each
 * item, finds its picture through a cache keyed by name, builds the quad in a reused mesh and
 * submits it with the item's colour times the graphic's. The cache fills during const painting and
 * is handed back to the catalogue in OnDestroy.
 */
#include "engine/ui/skeleton_graphic.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

SkeletonAnimation* SkeletonGraphic::skeleton() const { return gameObject()->GetComponent<SkeletonAnimation>(); }

void SkeletonGraphic::BuildQuad(const SkeletonDrawItem& item, UIMesh& mesh) {
    mesh.Clear();
    Vector2 half = item.size * 0.5f;
    // Corners are laid out around the item's centre, then mapped by its local transform: a size of
    // 4 by 2 starts from (-2, -1) to (2, 1).
    auto corner = [&](float x, float y, Vector2 uv) { mesh.vertices.push_back({item.local.Apply({x, y}), uv}); };
    corner(-half.x, -half.y, {0, 0});
    corner(half.x, -half.y, {1, 0});
    corner(half.x, half.y, {1, 1});
    corner(-half.x, half.y, {0, 1});
    mesh.indices = {0, 1, 2, 2, 3, 0};
}

void SkeletonGraphic::Paint(UIPainter& painter, float groupAlpha) const {
    const SkeletonAnimation* animation = skeleton();
    if (!animation) return;
    Color tint = DrawColor(groupAlpha);
    for (const SkeletonDrawItem& item : animation->drawList()) {
        const Sprite* picture = Picture(*item.picture);
        if (!picture) continue;
        BuildQuad(item, m_Mesh);
        painter.DrawMesh(*transform(), m_Mesh, picture, item.color * tint);
    }
}

const Sprite* SkeletonGraphic::Picture(const std::string& key) const {
    auto found = m_Pictures.find(key);
    // A stored nullptr also counts as found, which is what stops a failed load from being repeated
    // every paint.
    if (found != m_Pictures.end()) return found->second.get();
    // A picture that does not load is reported once by the catalogue and not asked for again.
    auto picture = AssetCatalog::Of(gameObject()->world()).LoadNow<Sprite>(key);
    return m_Pictures.emplace(key, std::move(picture)).first->second.get();
}

void SkeletonGraphic::OnDestroy() {
    AssetCatalog& catalog = AssetCatalog::Of(gameObject()->world());
    for (auto& [key, picture] : m_Pictures) {
        if (picture) catalog.Release(picture.get());
    }
    m_Pictures.clear();
}

} // namespace Engine
