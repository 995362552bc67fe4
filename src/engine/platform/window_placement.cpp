#include "engine/platform/window_placement.h"

#include <algorithm>

namespace Engine {
namespace {

// Enough of the top edge to take hold of the title bar and drag the window back.
constexpr int kGripWidth = 64;
constexpr int kGripHeight = 32;

bool InRange(int width, int height) {
    return width >= kMinWindowWidth && width <= kMaxWindowWidth && height >= kMinWindowHeight &&
           height <= kMaxWindowHeight;
}

/// The top edge of a window at `corner`, `width` wide, leaves a grip on `display`.
bool Grips(const WindowPlacement::Corner& corner, int width, const PixelRect& display) {
    const long left = std::max<long>(corner.x, display.x);
    const long right =
        std::min<long>(static_cast<long>(corner.x) + width, static_cast<long>(display.x) + display.width);
    const bool topOnIt = corner.y >= display.y &&
                         static_cast<long>(corner.y) + kGripHeight <= static_cast<long>(display.y) + display.height;
    return right - left >= kGripWidth && topOnIt;
}

} // namespace

WindowPlacement FitToDisplays(WindowPlacement wanted, std::span<const PixelRect> displays) {
    if (!InRange(wanted.width, wanted.height)) {
        wanted.width = kReferenceWidth;
        wanted.height = kReferenceHeight;
    }
    if (displays.empty()) return wanted;
    const PixelRect* home = &displays.front();
    if (wanted.corner) {
        const auto gripped = std::find_if(displays.begin(), displays.end(), [&wanted](const PixelRect& display) {
            return Grips(*wanted.corner, wanted.width, display);
        });
        if (gripped == displays.end()) wanted.corner.reset();
        else home = &*gripped;
    }
    // Never below the accepted minimum, even on a display smaller than that.
    wanted.width = std::clamp(wanted.width, kMinWindowWidth, std::max(kMinWindowWidth, home->width));
    wanted.height = std::clamp(wanted.height, kMinWindowHeight, std::max(kMinWindowHeight, home->height));
    return wanted;
}

} // namespace Engine
