#pragma once

#include "engine/core/math.h"

namespace Engine {
class RectTransform;
}

namespace VantaFramework::RectTransformExtent {

/// The world position of the rectangle's centre, whatever its pivot: its local position plus
/// ((0.5 − pivot x) × width, (0.5 − pivot y) × height, 0), through its parent.
Engine::Vector3 ClearPivotOffset(const Engine::RectTransform* rect);

} // namespace VantaFramework::RectTransformExtent
