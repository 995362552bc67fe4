#pragma once

#include "engine/core/math.h"

namespace VantaFramework::Vector3Extent {

/// z set to 0.
constexpr Engine::Vector3 XY(Engine::Vector3 v) { return {v.x, v.y, 0}; }
/// y set to 0.
constexpr Engine::Vector3 XZ(Engine::Vector3 v) { return {v.x, 0, v.z}; }
/// x set to 0.
constexpr Engine::Vector3 YZ(Engine::Vector3 v) { return {0, v.y, v.z}; }

} // namespace VantaFramework::Vector3Extent
