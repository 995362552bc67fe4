/*
 * Turns the image's settings into triangles and hands them to the painter with the sprite and the
 * final colour. Paint rebuilds the mesh on each call, so the setters only store values and need no
 * dirty flag.
 */
#include "engine/ui/image.h"

#include "engine/object/game_object.h"
#include "engine/ui/ui_painter.h"

namespace Engine {

void Image::SetNativeSize() {
    RectTransform* rect = gameObject()->rectTransform();
    if (!m_Sprite || !rect) return;
    rect->SetSize(m_Sprite->size());
}

void Image::BuildMesh(UIMesh& mesh) const {
    mesh.Clear();
    RectTransform* rectTransform = gameObject()->rectTransform();
    if (!rectTransform) return;
    Rect rect = rectTransform->rect();
    Vector2 spriteSize = m_Sprite ? m_Sprite->size() : Vector2{};
    // Sliced and Tiled ignore the aspect setting and cover the full rectangle.
    bool fits = m_Sprite && m_PreserveAspect && (m_Type == Type::Simple || m_Type == Type::Filled);
    if (fits) rect = ImageGeometry::FitAspect(rect, spriteSize, rectTransform->pivot());
    // Slicing and tiling need a sprite's size; a plain rectangle still fills.
    Type type = !m_Sprite && (m_Type == Type::Sliced || m_Type == Type::Tiled) ? Type::Simple : m_Type;
    switch (type) {
    case Type::Simple: ImageGeometry::Simple(mesh, rect); break;
    // The sprite is set here: without one, the type has become Simple above.
    case Type::Sliced: ImageGeometry::Sliced(mesh, rect, m_Sprite->border(), spriteSize, m_FillCenter); break;
    case Type::Tiled: ImageGeometry::Tiled(mesh, rect, spriteSize); break;
    case Type::Filled:
        ImageGeometry::Filled(mesh, rect, m_FillMethod, m_FillOrigin, m_FillClockwise, m_FillAmount);
        break;
    }
}

void Image::Paint(UIPainter& painter, float groupAlpha) const {
    BuildMesh(m_Mesh);
    // A fill amount of 0 leaves no indices, and then nothing is drawn.
    if (!m_Mesh.indices.empty()) painter.DrawMesh(*transform(), m_Mesh, m_Sprite.get(), DrawColor(groupAlpha));
}

} // namespace Engine
