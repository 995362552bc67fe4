/*
 * Collects quads in one flat list, with batches that mark consecutive ranges of it by start and
 * count. SetMaterial opens a range and AddQuad extends the last one.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void DrawList::Clear() {
    m_Quads.clear();
    m_Batches.clear();
}

void DrawList::SetMaterial(const std::shared_ptr<Texture>& texture, DrawFill fill, BlendMode blend) {
    if (!m_Batches.empty()) {
        DrawBatch& last = m_Batches.back();
        if (last.texture == texture && last.fill == fill && last.blend == blend) return;
        // A batch without quads is taken over, so switching material twice in a row leaves no
        // empty batch behind.
        if (last.count == 0) {
            last.texture = texture;
            last.fill = fill;
            last.blend = blend;
            return;
        }
    }
    m_Batches.push_back(DrawBatch{texture, fill, blend, m_Quads.size(), 0, 0});
}

void DrawList::AddQuad(const DrawQuad& quad) {
    if (m_Batches.empty()) SetMaterial(nullptr, DrawFill::Dot, BlendMode::Alpha);
    DrawBatch& batch = m_Batches.back();
    m_Quads.push_back(quad);
    ++batch.count;
    if (!batch.texture) return;
    // Mirrored texture coordinates run backwards, hence the absolute value. A quad 2 units wide
    // showing 32 texels gives 0.0625 units per texel.
    float texelsWide = std::fabs(quad.u1 - quad.u0) * static_cast<float>(batch.texture->width());
    float texelsHigh = std::fabs(quad.vBottom - quad.vTop) * static_cast<float>(batch.texture->height());
    const auto& c = quad.corners;
    if (texelsWide > 0) batch.unitsPerTexel = std::max(batch.unitsPerTexel, (c[1] - c[0]).magnitude() / texelsWide);
    if (texelsHigh > 0) batch.unitsPerTexel = std::max(batch.unitsPerTexel, (c[3] - c[0]).magnitude() / texelsHigh);
}

} // namespace Engine
