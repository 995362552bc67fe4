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
        width = static_cast<int>((static_cast<int64_t>(outputHeight) * kReferenceWidth + kReferenceHeight / 2) / kReferenceHeight);
    } else if (wide < tall) {
        height = static_cast<int>((static_cast<int64_t>(outputWidth) * kReferenceHeight + kReferenceWidth / 2) / kReferenceWidth);
    }
    width = std::clamp(width, 1, outputWidth);
    height = std::clamp(height, 1, outputHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

Vector2 OutputToView(const PixelRect& view, Vector2 output) {
    if (view.width <= 0 || view.height <= 0) return {};
    float x = (output.x - static_cast<float>(view.x)) * kReferenceWidth / static_cast<float>(view.width);
    float yDown = (output.y - static_cast<float>(view.y)) * kReferenceHeight / static_cast<float>(view.height);
    return {x, kReferenceHeight - yDown};
}

} // namespace Engine
