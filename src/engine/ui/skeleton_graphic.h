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
/// other graphics. As in the world, a skeleton unit is one unit of the object's local space and
/// the skeleton's origin is the object's (the rectangle's pivot): scale the object by 100 to show
/// the pictures at their own size. So the skeleton's world maps are canvas positions and bone
/// followers land where the bones are drawn. Pointers pass through it unless it is made a raycast
/// target (the hit area is then the rectangle). Pictures load from the world's catalogue the first
/// time they are drawn and are released with the graphic, so headless runs never load them.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    /// The skeleton drawn: the SkeletonAnimation on this object, or nullptr.
    SkeletonAnimation* skeleton() const;
    /// The quad of one draw item in the object's local space, picture fractions as uv.
    static void BuildQuad(const SkeletonDrawItem& item, UIMesh& mesh);
    /// One mesh per visible slot, back to front; slots whose picture does not load are skipped.
    void Paint(UIPainter& painter, float groupAlpha) const override;

protected:
    void OnDestroy() override;

private:
    const Sprite* Picture(const std::string& key) const;

    mutable std::map<std::string, std::shared_ptr<Sprite>> m_Pictures; // nullptr: did not load
    mutable UIMesh m_Mesh;
};

} // namespace Engine
