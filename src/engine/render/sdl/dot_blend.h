#pragma once

#include "engine/render/draw_list.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

/// Soft dots blended straight into a 32-bit surface. SDL's software renderer blends a tinted,
/// faded picture pixel by pixel several times slower, and an explosion's smoke and fire dots
/// cover much of the screen for a second or two.
class DotBlender {
public:
    /// Masks of sizes not drawn for this many frames go.
    static constexpr int64_t kIdleFrames = 60;
    /// Larger dots, rare, go through SDL.
    static constexpr int kMaxSide = 1024;

    /// Whether `surface` holds pixels this can blend into (ARGB8888 or RGB888).
    static bool CanDrawOn(const SDL_Surface& surface);

    /// The soft dot filling `dot` (whole pixels), tinted by `colour`, blended into `target`
    /// inside `clip` as SDL blends: Alpha over what is there, Additive added to it. False, with
    /// nothing drawn, for a dot beyond kMaxSide.
    bool Draw(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& dot, SDL_Color colour, BlendMode blend);
    /// Once a frame: forgets masks of sizes left unused too long.
    void EndFrame();
    /// Masks held now.
    size_t size() const { return m_Masks.size(); }

private:
    struct Mask {
        std::vector<uint8_t> alpha;
        int64_t lastUsed = 0;
    };

    std::map<std::pair<int, int>, Mask> m_Masks;
    int64_t m_Frame = 0;
};

} // namespace Engine
