#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Engine {

class RenderRegistry;

/// An orthographic view centred on its transform's position, looking down -z at the xy plane.
/// The world draws through its main camera: the enabled one made first. A camera rig moves the
/// transform and sets the size; the camera knows nothing of rigs.
class Camera : public Component {
public:
    /// Half the view's height, world units.
    float orthographicSize = 5.0f;
    /// Fills the view before anything is drawn.
    Color backgroundColor{0.33f, 0.62f, 0.84f, 1.0f};

    /// The visible rectangle in world units for a view of that width over height.
    Rect ViewRect(float aspect) const;
    /// Where a world point shows on a screen of `screenSize` pixels (origin bottom-left, y up).
    Vector2 WorldToScreenPoint(Vector3 point, Vector2 screenSize) const;
    /// The world point (on the xy plane) that shows at `screenPoint`; the inverse of the above.
    Vector3 ScreenToWorldPoint(Vector2 screenPoint, Vector2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderRegistry* m_Registry = nullptr;
};

} // namespace Engine
