#pragma once

#include "engine/platform/window.h"

namespace Scrapfur {

struct AppOptions;

/// The window's placement kept with the player's settings (the sound switches' store, keys
/// without the game's prefix): "WindowX", "WindowY", "WindowWidth", "WindowHeight" and
/// "WindowFullscreen" (1/0). A save from before these keys, or with only half of a pair, opens
/// as the game always did: centred, at the reference size, in a window.
Engine::WindowPlacement RememberedWindowPlacement();
/// Stores the placement for the next run; false when the store could not be written.
bool RememberWindowPlacement(const Engine::WindowPlacement& placement);

/// How to open the window: the remembered placement (fitted to today's displays), unless the
/// command line says otherwise: `--window WxH` opens a centred window of that size,
/// `--fullscreen` opens fullscreen (leaving it returns to the remembered window).
Engine::WindowOptions WindowOptionsFor(const AppOptions& options, const Engine::WindowPlacement& remembered);

} // namespace Scrapfur
