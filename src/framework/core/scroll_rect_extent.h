#pragma once

#include "engine/core/math.h"

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace VantaFramework::ScrollRectExtent {

/// The normalised scroll position that brings the target's centre to the viewport's centre,
/// each axis clamped to 0..1. An axis along which the content is no larger than the viewport
/// cannot scroll and keeps its current position.
Engine::Vector2 CenterPoint(const Engine::ScrollRect* scrollRect, const Engine::RectTransform* target);

} // namespace VantaFramework::ScrollRectExtent
