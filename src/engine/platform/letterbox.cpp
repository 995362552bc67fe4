/*
 * Fits the largest rectangle of the reference aspect ratio into the output and centres it; an
 * output without area gets a default PixelRect.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>

namespace Engine {

PixelRect Letterbox(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    // Integer cross-multiplication: no rounding decides which side gets the bars.
    int64_t wide = static_cast<int64_t>(outputWidth) * kReferenceHeight;
    int64_t tall = static_cast<int64_t>(outputHeight) * kReferenceWidth;
    int width = outputWidth;
    int height = outputHeight;
    if (wide > tall) {
        // Adding half the divisor rounds to the nearest pixel instead of down.
        width = static_cast<int>((static_cast<int64_t>(outputHeight) * kReferenceWidth + kReferenceHeight / 2) /
                                 kReferenceHeight);
    } else if (wide < tall) {
        height = static_cast<int>((static_cast<int64_t>(outputWidth) * kReferenceHeight + kReferenceWidth / 2) /
                                  kReferenceWidth);
    }
    // A very thin output can round to 0, so at least one pixel is kept.
    width = std::clamp(width, 1, outputWidth);
    height = std::clamp(height, 1, outputHeight);
    // An odd remainder puts the extra pixel on the far side: 5 spare columns leave 2 before and 3
    // after.
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

} // namespace Engine
