#pragma once

#include "engine/core/math.h"
#include "engine/object/object.h"

#include <unordered_map>

namespace Scrapfur {

class GameManager;
class Role;

/// Watches every fighter while the match runs and measures the longest stretch each one stayed
/// in one place while trying to walk: alive, in control, not planting or defusing, with a walking
/// direction (a bot just reborn stands still until it first chooses one), and never more than
/// Reach units away sideways from where the stretch began (jumping on the spot counts as staying).
class StuckDetector {
public:
    static constexpr float Reach = 0.75f;    // world units
    static constexpr float StuckSeconds = 5; // longer than this counts as stuck

    /// Samples every fighter once; call once per frame.
    void Sample(const GameManager& gm, double now);
    /// Seconds of the longest stretch of a fighter so far, the one in progress included.
    double Longest(const Role* role) const;
    /// Where that stretch began.
    Engine::Vector2 LongestAt(const Role* role) const;

private:
    struct Stretch {
        Engine::Vector2 anchor;
        double since = 0;
        bool open = false;
        double longest = 0;
        Engine::Vector2 longestAt;
    };
    std::unordered_map<const Role*, Stretch> m_Stretches;
};

} // namespace Scrapfur
