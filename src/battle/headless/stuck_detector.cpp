#include "battle/headless/stuck_detector.h"

#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/object/transform.h"

#include <algorithm>
#include <cmath>

namespace Scrapfur {

void StuckDetector::Sample(const GameManager& gm, double now) {
    bool running = gm.gameStatue == GameStatue::Running;
    for (const auto& slot : gm.roleList) {
        Role* role = slot.get();
        if (!role) continue;
        Stretch& s = m_Stretches[role];
        float x = role->transform()->position().x;
        bool counted = running && !role->IsDeath() && !role->isOutControl && !role->m_OnInstall;
        if (!counted || !s.open || std::fabs(x - s.anchorX) > Reach) {
            s.open = counted;
            s.anchorX = x;
            s.since = now;
            continue;
        }
        s.longest = std::max(s.longest, now - s.since);
    }
}

double StuckDetector::Longest(const Role* role) const {
    auto it = m_Stretches.find(role);
    return it == m_Stretches.end() ? 0.0 : it->second.longest;
}

} // namespace Scrapfur
