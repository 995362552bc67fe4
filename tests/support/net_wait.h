#pragma once

#include "support/test_world.h"

namespace Testing {

/// Runs frames, with short real sleeps between them, until the fetch service has handed over
/// every completion or `limitSeconds` of real time have passed. Returns whether it got there.
bool StepUntilFetchesDone(TestWorld& world, double limitSeconds = 30);

} // namespace Testing
