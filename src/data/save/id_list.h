#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Scrapfur {

/// The saved id lists (claimed days and ranks, gems, unlocked talents...).
inline bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Appends `id` unless present; true when it was added.
inline bool AddOnce(std::vector<std::int32_t>& ids, std::int32_t id) {
    if (Contains(ids, id)) return false;
    ids.push_back(id);
    return true;
}

} // namespace Scrapfur
