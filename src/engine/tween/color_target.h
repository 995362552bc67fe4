#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Anything with a tint colour a colour tween can drive (sprite renderers, UI images, texts).
/// Implemented by components, so the tween dies with its target.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace Engine
