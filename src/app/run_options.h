#pragma once

namespace Scrapfur {

struct AppOptions;

/// Applies the command line's settings of one run to the run's world, which must exist: the
/// channel (before anything asks the platform facade for itself), the demo channel's
/// advertisements and the analytics file. False, with one error line listing the channels,
/// when --channel names none.
bool ApplyRunOptions(const AppOptions& options);

} // namespace Scrapfur
