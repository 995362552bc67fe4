#pragma once

#include "app/options.h"

namespace Scrapfur {

/// The windowed game. Plain `scrapfur` starts on the launch scene: the platform login, the
/// services, the loading bar, then the home screen and its matches, one after another in one run.
/// `scrapfur --quick-match MODE` opens straight into a match of MODE with bots and goes home
/// after it. The player plays on the keyboard, mouse or a game controller; Escape is the
/// device's back key. `--screenshot FILE --frames N` saves the N-th frame and exits. Returns the
/// exit code: 2 for a mode or channel that does not exist.
int RunWindowApp(const AppOptions& options);

} // namespace Scrapfur
