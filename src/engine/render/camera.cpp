/*
 * Maps between world units and screen pixels through the visible rectangle, and keeps the camera
 * listed in its world's RenderRegistry while enabled.
 */
#include "engine/render/camera.h"

#include "engine/object/transform.h"
#include "engine/render/render_registry.h"

namespace Engine {

Rect Camera::ViewRect(float aspect) const {
    Vector3 centre = transform()->position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect;
    // With size 5, aspect 1.6 and centre (0, 0) this gives x -8, y -5, width 16, height 10.
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Vector2 Camera::WorldToScreenPoint(Vector3 point, Vector2 screenSize) const {
    Rect view = ViewRect(screenSize.x / screenSize.y);
    return {(point.x - view.x) / view.width * screenSize.x, (point.y - view.y) / view.height * screenSize.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPoint, Vector2 screenSize) const {
    Rect view = ViewRect(screenSize.x / screenSize.y);
    return {view.x + screenPoint.x / screenSize.x * view.width, view.y + screenPoint.y / screenSize.y * view.height, 0};
}

void Camera::OnEnable() {
    m_Registry = &RenderRegistry::Of(world());
    m_Registry->Add(this);
}

void Camera::OnDisable() {
    // Uses the registry remembered by OnEnable; the null check lets a second disable pass.
    if (m_Registry) m_Registry->Remove(this);
    m_Registry = nullptr;
}

} // namespace Engine
