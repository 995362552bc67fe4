#include "engine/asset/sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Asset(kKind, texture->key(), texture->path()),
      m_Texture(std::move(texture)),
      m_Rect{0, 0, static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height())} {}

} // namespace Engine
