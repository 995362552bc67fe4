#include "engine/platform/frame_pacer.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double targetFps, bool vsync)
    : m_TargetInterval(1.0 / targetFps), m_Interval(m_TargetInterval), m_Limiting(!vsync) {}

void FramePacer::SetRate(double fps) { m_Interval = std::max(m_TargetInterval, 1.0 / fps); }

double FramePacer::WaitAfter(double now, bool presented) {
    if (!presented) m_Previous = -1;
    if (!m_Limiting && presented) {
        bool fast = m_Previous >= 0 && now - m_Previous < 0.6 * m_TargetInterval;
        m_Previous = now;
        m_FastFrames = fast ? m_FastFrames + 1 : 0;
        if (m_FastFrames >= kFastFramesForProof) {
            m_Limiting = true;
            Log::Info("Vsync does not hold the frame rate; the game limits it itself");
        } else if (m_Interval <= m_TargetInterval) {
            m_Next = -1; // vsync keeps the full rate; a slower one starts its schedule afresh
            return 0;
        }
    }
    // A frame that ran late starts a new schedule instead of rushing to catch up.
    m_Next = m_Next < 0 || now > m_Next + m_Interval ? now + m_Interval : m_Next + m_Interval;
    return std::max(0.0, m_Next - now);
}

} // namespace Engine
