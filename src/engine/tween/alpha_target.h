#pragma once

namespace Engine {

/// Anything with an opacity a fade can drive: sprite renderers, UI images, texts, canvas groups.
/// Implemented by components, so a fade dies with its target.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    /// 0 (invisible) to 1 (opaque).
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace Engine
