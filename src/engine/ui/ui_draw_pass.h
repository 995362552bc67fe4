#pragma once

#include "engine/core/math.h"
#include "engine/ui/texture_source.h"

#include <SDL_rect.h>

#include <memory>

struct SDL_Renderer;

namespace Engine {

class GlyphCache;
class World;

/// Draws the world's canvases with an SDL renderer: canvases by sorting order, each tree
/// depth-first in sibling order, clipped by masks, faded by canvas groups. Whoever owns the
/// window calls Draw in the Render phase after the sprites; it works as well on a software
/// renderer over a surface (tests). Headless runs never make one.
class UIDrawPass {
public:
    /// `textures` gives the renderer's copies of pictures; by default they load from their files.
    explicit UIDrawPass(World& world, std::unique_ptr<TextureSource> textures = nullptr);
    ~UIDrawPass();
    UIDrawPass(const UIDrawPass&) = delete;
    UIDrawPass& operator=(const UIDrawPass&) = delete;

    /// Draws into `view`, the part of the renderer's output the game occupies, in that output's
    /// pixels. The UI's screen size follows the view's size.
    void Draw(SDL_Renderer* renderer, const SDL_Rect& view);

private:
    World& m_World;
    std::unique_ptr<TextureSource> m_Textures;
    std::unique_ptr<GlyphCache> m_Glyphs;
};

/// A point in the renderer's output pixels (y down), as SDL reports the mouse (touches: their
/// normalised position times the output size), in screen pixels of the view (y up): what the
/// event system takes.
Vector2 OutputToScreen(float x, float y, const SDL_Rect& view);

} // namespace Engine
