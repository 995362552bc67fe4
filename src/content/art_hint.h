#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace Scrapfur::Content {

/// The picture a SpriteRenderer on the same object is meant to show, kept for drawing: the
/// templates are built before the pictures exist, so they name them instead of loading them.
class ArtHint : public Engine::Component {
public:
    /// A picture key without ".png" ("MapArt/grassland_floor").
    std::string spriteKey;
};

/// Sorting layers from back to front.
namespace SortingLayer {
inline constexpr const char* Background = "Background";
/// Behind the scenery: zombies while they rise.
inline constexpr const char* BG = "BG";
inline constexpr const char* Map = "Map";
inline constexpr const char* Player = "Player";
} // namespace SortingLayer

/// Orders within the "Map" layer.
namespace MapOrder {
inline constexpr int Windmill = -10;
inline constexpr int Ground = 0;
inline constexpr int Platform = 1;
inline constexpr int Spring = 2;
/// Flags, flag areas and the bomb site.
inline constexpr int Marker = 3;
inline constexpr int Crate = 4;
inline constexpr int Bird = 10;
} // namespace MapOrder

/// Orders within the "Player" layer, above the fighters' own parts.
namespace PlayerOrder {
inline constexpr int Projectile = 20;
inline constexpr int Effect = 30;
} // namespace PlayerOrder

/// A SpriteRenderer on `go` that names `spriteKey` and draws on `layer` at `order`. A non-zero
/// `size` draws it tiled at that size in world units, else at the picture's own size.
Engine::SpriteRenderer* AddArt(Engine::GameObject* go, const std::string& spriteKey, const char* layer, int order,
                               Engine::Vector2 size = Engine::Vector2::zero());

} // namespace Scrapfur::Content
