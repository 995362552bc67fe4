#pragma once

namespace Engine {

/// The game is laid out for this view, in pixels; windows of other sizes show it scaled.
inline constexpr int kReferenceWidth = 1280;
inline constexpr int kReferenceHeight = 720;

/// A rectangle of whole pixels, origin at the top-left, y down (SDL's convention).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of the reference aspect centred in an output of that many pixels;
/// the rest of the output stays as bars (left and right, or top and bottom).
PixelRect Letterbox(int outputWidth, int outputHeight);

} // namespace Engine
