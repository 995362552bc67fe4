#pragma once

#include <functional>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace VantaFramework {
class BaseUI;
}

namespace Scrapfur::PopupAnimation {

// How the popups (message box, wallet, settings) come and go: the dimming mask fades to 0.8 while
// the body grows from nothing with a small overshoot, both in 0.3 s; closing runs it backwards
// and closes the panel once the body has shrunk. They play on real time, so a popup over a
// paused game (time scale 0) still opens and closes.

inline constexpr float kSeconds = 0.3f;
inline constexpr float kMaskAlpha = 0.8f;

/// Mask from transparent to kMaskAlpha, body from scale 0 to 1 (back ease).
void Open(Engine::Image* mask, Engine::Transform* main);
/// Mask to transparent, body to scale 0, then `done` runs (when given): the closing animation for a
/// panel that is hidden rather than closed.
void Shrink(Engine::Image* mask, Engine::Transform* main, std::function<void()> done);
/// Mask to transparent, body to scale 0, then `panel` closes and `closed` (when given) runs. A
/// second call restarts it, and the panel still closes once (with the latest `closed`).
void Close(VantaFramework::BaseUI* panel, Engine::Image* mask, Engine::Transform* main,
           std::function<void()> closed = nullptr);

} // namespace Scrapfur::PopupAnimation
