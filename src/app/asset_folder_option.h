#pragma once

#include <optional>

namespace Scrapfur {

struct AppOptions;

/// Settles the run's asset folder before anything loads: --assets-dir, else the one beside the
/// program. When there is none, one line on stderr says why and what to do; the exit code to use
/// (2) is returned.
std::optional<int> ChooseAssetFolder(const AppOptions& options);

} // namespace Scrapfur
