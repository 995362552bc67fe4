/*
 * Carries the window's placement from one run to the next through SaveKit and settles how the
 * window opens. Reading and writing share the same five keys, with the corner and the size each
 * read as a pair. The placement read back is then weighed against the command line, where a given
 * size replaces it entirely.
 */
#include "app/window_memory.h"

#include "app/options.h"
#include "framework/persistence/save_kit.h"

#include <limits>
#include <optional>

namespace Scrapfur {
namespace {

using VantaFramework::SaveKit;

constexpr const char* kXKey = "WindowX";
constexpr const char* kYKey = "WindowY";
constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";
constexpr const char* kFullscreenKey = "WindowFullscreen";

// Read as "not stored": a stored value of another type reads as the default too.
constexpr int kAbsent = std::numeric_limits<int>::min();

// Negative coordinates are valid, since only the smallest int means missing: (-1200, 40) comes
// back unchanged, while -1200 with no partner gives nothing.
std::optional<std::pair<int, int>> StoredPair(const char* first, const char* second) {
    const int a = SaveKit::GetInt(first, kAbsent);
    const int b = SaveKit::GetInt(second, kAbsent);
    if (a == kAbsent || b == kAbsent) return std::nullopt;
    return std::pair{a, b};
}

} // namespace

Engine::WindowPlacement RememberedWindowPlacement() {
    Engine::WindowPlacement placement;
    if (auto corner = StoredPair(kXKey, kYKey))
        placement.corner = Engine::WindowPlacement::Corner{corner->first, corner->second};
    if (auto size = StoredPair(kWidthKey, kHeightKey)) {
        placement.width = size->first;
        placement.height = size->second;
    }
    placement.fullscreen = SaveKit::GetBool(kFullscreenKey, false);
    return placement;
}

bool RememberWindowPlacement(const Engine::WindowPlacement& placement) {
    if (placement.corner) {
        SaveKit::SetInt(kXKey, placement.corner->x);
        SaveKit::SetInt(kYKey, placement.corner->y);
    } else {
        // Without the deletion, a corner from an earlier run would survive and be read back next
        // time.
        SaveKit::DeleteKey(kXKey);
        SaveKit::DeleteKey(kYKey);
    }
    SaveKit::SetInt(kWidthKey, placement.width);
    SaveKit::SetInt(kHeightKey, placement.height);
    SaveKit::SetBool(kFullscreenKey, placement.fullscreen);
    return SaveKit::Save();
}

Engine::WindowOptions WindowOptionsFor(const AppOptions& options, const Engine::WindowPlacement& remembered) {
    Engine::WindowOptions opened;
    // The width alone signals a command-line size, so windowHeight must be set with it. The
    // remembered fullscreen state is ignored on this path.
    if (options.windowWidth > 0) {
        opened.width = options.windowWidth;
        opened.height = options.windowHeight;
        opened.fullscreen = options.fullscreen;
        return opened;
    }
    opened.corner = remembered.corner;
    opened.width = remembered.width;
    opened.height = remembered.height;
    opened.fullscreen = remembered.fullscreen || options.fullscreen;
    opened.fitToDisplays = true;
    return opened;
}

} // namespace Scrapfur
