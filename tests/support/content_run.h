#pragma once

#include "app/game_run.h"

namespace Testing {

/// What whole matches in tests run on: the game's content (bare launch and home scenes), the
/// services started, a manual clock. The current preference store must be open (TempPrefs).
Scrapfur::RunSettings ContentRun();

} // namespace Testing
