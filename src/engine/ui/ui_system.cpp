/*
 * Keeps the canvases in draw order and tells them to refresh when the screen size changes.
 * Canvases enter and leave through Add and Remove.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <sstream>

namespace Engine {

UISystem& UISystem::Of(World& world) { return world.GetOrAddSubsystem<UISystem>(); }

void UISystem::SetScreenSize(Vector2 size) {
    // Written as a negation so that NaN, which fails these comparisons, is refused too.
    if (!(size.x >= 1.0f && size.y >= 1.0f)) {
        std::ostringstream text;
        text << "UI screen size refused: " << size.x << "x" << size.y;
        Log::Error(text.str());
        return;
    }
    if (size == m_ScreenSize) return;
    m_ScreenSize = size;
    for (Canvas* canvas : m_Canvases) canvas->Refresh();
}

void UISystem::Add(Canvas* canvas) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), canvas) == m_Canvases.end()) m_Canvases.push_back(canvas);
    // Sorts even when the canvas was already listed, so adding it again picks up a changed sorting
    // order.
    Sort();
}

void UISystem::Remove(Canvas* canvas) { std::erase(m_Canvases, canvas); }

void UISystem::Sort() {
    std::stable_sort(m_Canvases.begin(), m_Canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

} // namespace Engine
