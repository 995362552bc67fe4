/*
 * Moves a camera rig once a frame: it eases a stored centre towards the target, confines it, and
 * only then adds the shake to the position it writes. The stored centre carries over between
 * frames once a target has placed it. The first placement snaps, and damping starts after it.
 */
#include "engine/camera/camera_follow.h"

#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_impulse.h"
#include "engine/core/time.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

#include <cmath>

namespace Engine {

void CameraFollow::SetFollow(Transform* target) {
    m_Follow = target;
    m_Placed = false; // a new target: no damping across the cut
}

Rect CameraFollow::viewRect() const {
    Vector3 p = transform()->position();
    Vector2 h = halfExtents();
    return {p.x - h.x, p.y - h.y, 2 * h.x, 2 * h.y};
}

void CameraFollow::LateUpdate() {
    Vector3 here = transform()->position();
    if (!m_Placed) m_Centre = {here.x, here.y};
    if (Transform* target = m_Follow.get()) {
        Vector3 t = target->position();
        Vector2 goal{t.x, t.y};
        if (damping > 0 && m_Placed) {
            // Exponential easing multiplies up evenly over frames: after `damping` seconds the gap
            // to a still target has shrunk to exp(-3), about 5%, whatever the frame rate.
            float k = 1.0f - std::exp(-Time::deltaTime() * 3.0f / damping);
            m_Centre = Vector2::Lerp(m_Centre, goal, k);
        } else {
            m_Centre = goal;
        }
        m_Placed = true;
    }
    FindPartners();
    if (CameraConfiner* confiner = m_Confiner.get()) m_Centre = confiner->Confine(m_Centre, halfExtents());
    Vector2 shake;
    if (CameraImpulseListener* listener = m_Impulse.get()) shake = listener->Offset();
    // Once placed, the shake stays out of m_Centre, so it does not feed the next frame's easing.
    transform()->SetPosition({m_Centre.x + shake.x, m_Centre.y + shake.y, here.z});
    if (Camera* lens = m_Lens.get()) lens->orthographicSize = orthographicSize;
}

void CameraFollow::FindPartners() {
    const uint64_t at = transform()->latestHierarchyChange();
    if (at == m_PartnersAt) return;
    m_PartnersAt = at;
    m_Confiner = GetComponent<CameraConfiner>();
    m_Impulse = GetComponent<CameraImpulseListener>();
    m_Lens = GetComponent<Camera>();
}

} // namespace Engine
