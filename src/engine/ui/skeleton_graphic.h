#pragma once

#include "engine/asset/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class SkeletonAnimation;
struct SkeletonDrawItem;

/// Draws the SkeletonAnimation on its own object as part of a canvas, in sibling order with the
/// other graphics: a skeleton unit becomes `pixelsPerUnit` canvas units, so pictures show at
/// their own size, and the skeleton's origin sits at the rectangle's pivot. Pointers pass
/// through it unless it is made a raycast target (the hit area is then the rectangle).
/// Pictures load from the world's catalogue the first time they are drawn and are released with
/// the graphic, so headless runs never load them.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    float pixelsPerUnit = Sprite::kPixelsPerUnit;

    /// The skeleton drawn: the SkeletonAnimation on this object, or nullptr.
    SkeletonAnimation* skeleton() const;
    /// The quad of one draw item in the rectangle's local space, picture fractions as uv.
    void BuildQuad(const SkeletonDrawItem& item, UIMesh& mesh) const;
    /// One mesh per visible slot, back to front; slots whose picture does not load are skipped.
    void Paint(UIPainter& painter, float groupAlpha) const override;

protected:
    void OnDestroy() override;

private:
    const Sprite* Picture(const std::string& key) const;

    mutable std::map<std::string, std::shared_ptr<Sprite>> m_Pictures;  // nullptr: did not load
    mutable UIMesh m_Mesh;
};

} // namespace Engine
