#pragma once

#include "engine/asset/texture.h"
#include "engine/core/math.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

enum class BlendMode { Alpha, Additive };

/// What a batch's quads show.
enum class DrawFill {
    Picture,    // the texture, tinted by the quad colour
    Silhouette, // the texture's shape in plain white: the hit flash
    Dot,        // a soft round dot that needs no texture (particles without a sprite)
};

struct DrawQuad {
    /// Bottom-left, bottom-right, top-right, top-left corner of the picture, in view units
    /// (y up). Mirroring swaps where they land, never which texture corner they carry.
    std::array<Vector2, 4> corners;
    /// Texture coordinates, 0 to 1 across the texture, v down: the left and right edges, then
    /// the top and bottom edges.
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    Color color = Color::white();
};

/// Consecutive quads drawn with one texture, fill and blend.
struct DrawBatch {
    std::shared_ptr<Texture> texture; // empty for Dot
    DrawFill fill = DrawFill::Picture;
    BlendMode blend = BlendMode::Alpha;
    size_t first = 0;
    size_t count = 0;
    /// The most view units one texture pixel covers in this batch: how finely the picture must
    /// be rasterised to look sharp.
    float unitsPerTexel = 0;
};

/// One frame's drawing, in order, before it meets the GPU. Filled by the renderers; reused from
/// frame to frame so that drawing does not allocate once it has grown.
class DrawList {
public:
    void Clear();
    /// Quads added from now on use this material; a new batch starts unless it equals the last.
    void SetMaterial(const std::shared_ptr<Texture>& texture, DrawFill fill, BlendMode blend);
    void AddQuad(const DrawQuad& quad);

    const std::vector<DrawQuad>& quads() const { return m_Quads; }
    const std::vector<DrawBatch>& batches() const { return m_Batches; }

private:
    std::vector<DrawQuad> m_Quads;
    std::vector<DrawBatch> m_Batches;
};

} // namespace Engine
