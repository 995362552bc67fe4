/*
 * Builds a sprite spanning its whole texture and guards its scale.
 */
#include "engine/asset/sprite.h"

#include "engine/core/log.h"

#include <cmath>

namespace Engine {

// `texture` must not be null. m_Rect reads m_Texture, so m_Texture must stay declared before it.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Asset(kKind, texture->key(), texture->path()),
      m_Texture(std::move(texture)),
      m_Rect{0, 0, static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height())} {}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
    // Negated so that NaN is refused too.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Log::Warning("Sprite " + key() + ": pixels per unit must be above zero");
        return;
    }
    m_PixelsPerUnit = pixelsPerUnit;
}

} // namespace Engine
