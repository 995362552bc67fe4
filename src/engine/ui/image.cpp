#include "engine/ui/image.h"

#include "engine/object/game_object.h"

namespace Engine {

void Image::SetNativeSize() {
    RectTransform* rect = gameObject()->rectTransform();
    if (!m_Sprite || !rect) return;
    rect->SetSize(m_Sprite->size());
}

} // namespace Engine
