#include "engine/platform/frame_pacer.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double targetFps, bool vsync) : m_Interval(1.0 / targetFps), m_Limiting(!vsync) {}

double FramePacer::WaitAfter(double now) {
    if (!m_Limiting) {
        bool fast = m_Previous >= 0 && now - m_Previous < 0.6 * m_Interval;
        m_Previous = now;
        m_FastFrames = fast ? m_FastFrames + 1 : 0;
        if (m_FastFrames < kFastFramesForProof) return 0;
        m_Limiting = true;
        Log::Info("Vsync does not hold the frame rate; the game limits it itself");
    }
    // A frame that ran late starts a new schedule instead of rushing to catch up.
    m_Next = m_Next < 0 || now > m_Next + m_Interval ? now + m_Interval : m_Next + m_Interval;
    return std::max(0.0, m_Next - now);
}

} // namespace Engine
