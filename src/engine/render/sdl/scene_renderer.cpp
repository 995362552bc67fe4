#include "engine/render/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

} // namespace

void SceneRenderer::Draw(World& world, const SDL_Rect& viewport) {
    m_Textures.EndFrame();
    float aspect = viewport.h > 0 ? static_cast<float>(viewport.w) / static_cast<float>(viewport.h) : 1.0f;
    std::optional<SceneView> scene = m_Scene.Build(world, aspect);
    SDL_Color background = ToSdl(scene ? scene->background : Color::black());
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(m_Renderer, &viewport);
    m_LastQuads = 0;
    if (scene) Draw(m_Scene.list(), scene->view, viewport);
}

void SceneRenderer::Draw(const DrawList& list, const Rect& view, const SDL_Rect& viewport) {
    if (view.width <= 0 || view.height <= 0) return;
    const float sx = static_cast<float>(viewport.w) / view.width;
    const float sy = static_cast<float>(viewport.h) / view.height;
    const float left = static_cast<float>(viewport.x);
    const float top = static_cast<float>(viewport.y);
    const float right = left + static_cast<float>(viewport.w);
    const float bottom = top + static_cast<float>(viewport.h);
    SDL_RenderSetClipRect(m_Renderer, &viewport);
    const auto& quads = list.quads();
    for (const DrawBatch& batch : list.batches()) {
        if (batch.count == 0) continue;
        SDL_Texture* texture = batch.fill == DrawFill::Dot
                                   ? m_Textures.Dot()
                                   : m_Textures.Get(batch.texture, batch.fill, batch.unitsPerTexel * std::max(sx, sy));
        if (!texture) continue;
        m_Vertices.clear();
        m_Indices.clear();
        for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const DrawQuad& q = quads[i];
            SDL_FPoint p[4];
            float minX = right, maxX = left, minY = bottom, maxY = top;
            for (int c = 0; c < 4; ++c) {
                p[c] = {left + (q.corners[c].x - view.x) * sx, top + (view.yMax() - q.corners[c].y) * sy};
                minX = std::min(minX, p[c].x);
                maxX = std::max(maxX, p[c].x);
                minY = std::min(minY, p[c].y);
                maxY = std::max(maxY, p[c].y);
            }
            if (maxX <= left || minX >= right || maxY <= top || minY >= bottom) continue;
            SDL_Color colour = ToSdl(batch.fill == DrawFill::Silhouette ? Color{1, 1, 1, q.color.a} : q.color);
            const SDL_FPoint uv[4] = {{q.u0, q.vBottom}, {q.u1, q.vBottom}, {q.u1, q.vTop}, {q.u0, q.vTop}};
            int base = static_cast<int>(m_Vertices.size());
            for (int c = 0; c < 4; ++c) m_Vertices.push_back({p[c], colour, uv[c]});
            for (int k : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(base + k);
        }
        if (m_Indices.empty()) continue;
        m_LastQuads += m_Indices.size() / 6;
        Flush(batch, texture);
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

void SceneRenderer::Flush(const DrawBatch& batch, SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Indices.data(),
                       static_cast<int>(m_Indices.size()));
}

} // namespace Engine
