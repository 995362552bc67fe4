/*
 * Follows one running stretch per fighter from frame to frame and keeps the longest duration seen,
 * with the place it began.
 */
#include "battle/headless/stuck_detector.h"

#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/object/transform.h"

#include <cmath>

namespace Scrapfur {

void StuckDetector::Sample(const GameManager& gm, double now) {
    bool running = gm.gameStatue == GameStatue::Running;
    for (const auto& slot : gm.roleList) {
        Role* role = slot.get();
        if (!role) continue;
        Stretch& s = m_Stretches[role];
        Engine::Vector3 p = role->transform()->position();
        bool counted = running && !role->IsDeath() && !role->isOutControl && !role->m_OnInstall &&
                       role->moveDir != Engine::Vector2::zero();
        // The anchor stays fixed while a stretch runs, so slow drift ends it too: begun at x 2, it
        // lasts while x is within 1.25 to 2.75. A break, or a fighter's first sample, restarts the
        // clock at this sample.
        if (!counted || !s.open || std::fabs(p.x - s.anchor.x) > Reach) {
            s.open = counted;
            s.anchor = {p.x, p.y};
            s.since = now;
            continue;
        }
        if (now - s.since > s.longest) {
            s.longest = now - s.since;
            s.longestAt = s.anchor;
        }
    }
}

double StuckDetector::Longest(const Role* role) const {
    auto it = m_Stretches.find(role);
    return it == m_Stretches.end() ? 0.0 : it->second.longest;
}

Engine::Vector2 StuckDetector::LongestAt(const Role* role) const {
    auto it = m_Stretches.find(role);
    return it == m_Stretches.end() ? Engine::Vector2{} : it->second.longestAt;
}

} // namespace Scrapfur
