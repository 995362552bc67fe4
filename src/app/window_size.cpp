/*
 * Turns a size written as text into a checked pair of numbers, or nothing.
 */
#include "app/window_size.h"

#include "engine/platform/window_placement.h"

#include <charconv>

namespace Scrapfur {

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int size[2] = {0, 0};
    const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const auto [end, error] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), size[i]);
        // from_chars stops at the first character that is not a digit, so the end check rejects
        // trailing text: "1280x720x2" splits into "1280" and "720x2", and the second part ends
        // early.
        if (parts[i].empty() || error != std::errc() || end != parts[i].data() + parts[i].size()) return std::nullopt;
    }
    if (size[0] < Engine::kMinWindowWidth || size[0] > Engine::kMaxWindowWidth || size[1] < Engine::kMinWindowHeight ||
        size[1] > Engine::kMaxWindowHeight)
        return std::nullopt;
    return std::pair{size[0], size[1]};
}

} // namespace Scrapfur
