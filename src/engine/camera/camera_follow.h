#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {

class Camera;
class CameraConfiner;
class CameraImpulseListener;

/// A headless camera-follow rig: its object's position is the centre of an orthographic view that
/// follows one transform, stays inside the CameraConfiner on the same object, and shakes with
/// the CameraImpulseListener on the same object. A Camera on the same object draws this view:
/// the rig hands it its orthographic size every LateUpdate.
class CameraFollow : public Component {
public:
    /// Half the view's height, world units.
    float orthographicSize = 5.0f;
    /// View width over height.
    float aspect = 16.0f / 9.0f;
    /// Seconds for the view to close most of the gap to its target (0: it snaps).
    float damping = 0.0f;

    void SetFollow(Transform* target);
    Transform* follow() const { return m_Follow.get(); }

    Vector2 halfExtents() const { return {orthographicSize * aspect, orthographicSize}; }
    /// The visible rectangle in world units, shake included.
    Rect viewRect() const;

    /// Moves the view after everything else has moved this frame.
    void LateUpdate() override;

private:
    /// Looks again for the confiner, the impulse listener and the camera on the object, when
    /// its components may have changed.
    void FindPartners();

    Ref<Transform> m_Follow;
    Ref<CameraConfiner> m_Confiner;
    Ref<CameraImpulseListener> m_Impulse;
    Ref<Camera> m_Lens;
    uint64_t m_PartnersAt = 0; // Transform::latestHierarchyChange() at the last look
    Vector2 m_Centre;          // confined centre without the shake
    bool m_Placed = false;
};

} // namespace Engine
