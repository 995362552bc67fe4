#pragma once

#include "engine/platform/letterbox.h"

#include <optional>
#include <span>

namespace Engine {

/// Window sizes the game accepts, in points: from a phone held sideways to an 8K screen.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;
inline constexpr int kMaxWindowWidth = 7680, kMaxWindowHeight = 4320;

/// Where the window goes and how big it is when it is not fullscreen, and whether it is. Points
/// on the desktop (all displays together), origin at the top-left.
struct WindowPlacement {
    /// The window's top-left corner; none: centred on the first display.
    struct Corner {
        int x = 0, y = 0;
        bool operator==(const Corner&) const = default;
    };
    std::optional<Corner> corner;
    int width = kReferenceWidth;
    int height = kReferenceHeight;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

/// A remembered placement made safe for the displays there are now (their usable bounds, the
/// first one the primary display): a size outside the accepted range is the reference size; a
/// corner that leaves no grip of the window's top edge on any display is dropped (centred); a
/// window larger than its display shrinks to it. With no display known only the size is checked.
WindowPlacement FitToDisplays(WindowPlacement wanted, std::span<const PixelRect> displays);

} // namespace Engine
