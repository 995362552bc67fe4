#pragma once

#include "engine/core/time.h"

namespace Scrapfur {

/// The mode clocks' tick: adds each frame's duration and, once a whole second has gathered,
/// takes it off and reports one tick.
class ModeClock {
public:
    bool Advance() {
        m_Accumulator += Engine::Time::deltaTime();
        if (m_Accumulator < 1.0f) return false;
        m_Accumulator -= 1.0f;
        return true;
    }

private:
    float m_Accumulator = 0;
};

} // namespace Scrapfur
