/*
 * Fits a root rectangle to the screen and keeps it registered with the UI system while enabled.
 * The setters for resolution and match store their value and call Refresh, which recomputes the
 * scale factor and then the scale, size and position that follow from it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace Engine {

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // Blending logarithms gives a geometric mean: 2560x720 against 1280x720 yields 1 and 0, so a
    // match of 0.5 gives 2^0.5, about 1.41.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match)));
}

void Canvas::SetSortingOrder(int order) {
    m_SortingOrder = order;
    if (isActiveAndEnabled()) UISystem::Of(world()).Sort();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negated test so that NaN is refused too.
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Log::Error("Canvas " + name() + ": reference resolution must be positive");
        return;
    }
    m_ReferenceResolution = resolution;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    m_Match = Mathf::Clamp01(match);
    Refresh();
}

void Canvas::Refresh() {
    RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    Vector2 screen = UISystem::Of(world()).screenSize();
    m_ScaleFactor = ScaleFactorFor(screen, m_ReferenceResolution, m_Match);
    Transform* parent = rect->parent();
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Cancels the parent's scale: factor 2 under a parent scaled by 4 gives a local scale of 0.5.
    rect->SetLocalScale({m_ScaleFactor / parentScale.x, m_ScaleFactor / parentScale.y, 1});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / m_ScaleFactor);
    rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

void Canvas::OnEnable() {
    if (!gameObject()->rectTransform()) {
        Log::Error("Canvas " + name() + " needs a RectTransform (GameObject::CreateUI)");
        return;
    }
    UISystem::Of(world()).Add(this);
    Refresh();
}

void Canvas::OnDisable() { UISystem::Of(world()).Remove(this); }

Canvas* CanvasOf(const GameObject* object) { return object ? object->GetComponentInParent<Canvas>() : nullptr; }

} // namespace Engine
