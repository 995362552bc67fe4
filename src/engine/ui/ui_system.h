#pragma once

#include "engine/core/math.h"
#include "engine/scene/world.h"

#include <vector>

namespace Engine {

class Canvas;

/// The world's UI: the screen the canvases cover and the canvases themselves, in draw order.
/// Screen pixels have their origin at the bottom-left of the game's view, y up; a canvas places
/// its tree so that world coordinates of UI objects are screen pixels.
class UISystem final : public WorldSubsystem {
public:
    /// Made on first use.
    static UISystem& Of(World& world);

    /// The size of the game's view in pixels; 1280×720 until the window reports its own.
    Vector2 screenSize() const { return m_ScreenSize; }
    /// Lays every canvas out again when the size changes. Sizes below one pixel are refused.
    void SetScreenSize(Vector2 size);

    /// Enabled canvases, lowest sorting order first; equal orders keep the order they were
    /// enabled in.
    const std::vector<Canvas*>& canvases() const { return m_Canvases; }

private:
    friend class Canvas;
    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    void Sort();

    Vector2 m_ScreenSize{1280, 720};
    std::vector<Canvas*> m_Canvases;
};

} // namespace Engine
