/*
 * Keeps the holders of a control in press order and answers true to a press, release or new
 * direction only when the combined state changed, so a caller can act on that answer alone.
 */
#include "battle/hud/held_control.h"

#include <algorithm>

namespace Scrapfur {

bool HeldControl::IsHeldBy(ControlHolder holder) const {
    return std::find(m_Holders.begin(), m_Holders.end(), holder) != m_Holders.end();
}

bool HeldControl::Press(ControlHolder holder) {
    if (IsHeldBy(holder)) return false;
    m_Holders.push_back(holder);
    return m_Holders.size() == 1;
}

bool HeldControl::Release(ControlHolder holder) {
    // Without this check, a release by a stranger on an idle control would find the list empty and
    // report that it went up.
    if (!IsHeldBy(holder)) return false;
    std::erase(m_Holders, holder);
    return m_Holders.empty();
}

bool HeldControl::ReleaseIf(const std::function<bool(ControlHolder)>& match) {
    const bool wasHeld = held();
    std::erase_if(m_Holders, match);
    return wasHeld && !held();
}

bool HeldDirection::Set(ControlHolder holder, float x) {
    const float before = this->x();
    const auto held = std::find_if(m_Holds.begin(), m_Holds.end(), [&](const Hold& h) { return h.holder == holder; });
    if (held != m_Holds.end() && held->x == x) return false;
    if (held != m_Holds.end()) m_Holds.erase(held);
    if (x != 0) m_Holds.push_back({holder, x});
    // With A at −1 and then B at 1, releasing A leaves 1 and returns false, while releasing B
    // falls back to −1 and returns true.
    return this->x() != before;
}

bool HeldDirection::ReleaseIf(const std::function<bool(ControlHolder)>& match) {
    const float before = x();
    std::erase_if(m_Holds, [&](const Hold& h) { return match(h.holder); });
    return x() != before;
}

} // namespace Scrapfur
