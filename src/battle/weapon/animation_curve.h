#pragma once

#include "engine/core/curve.h"

namespace Scrapfur {

/// A curve through keys (time, value), straight between keys and flat beyond the first and the
/// last. An empty curve reads 0 everywhere.
using AnimationCurve = Engine::Curve;

} // namespace Scrapfur
