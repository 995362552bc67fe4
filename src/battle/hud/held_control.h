#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Scrapfur {

/// Who holds a control: a key, a controller input, a finger or the mouse on an on-screen button.
/// Each physical input has its own id, so several can hold one control without fighting.
using ControlHolder = uint64_t;

/// A control that is held (fire, the bomb hold): it goes down with the first holder and up with
/// the last, so a key and a finger on the same control never cancel each other.
class HeldControl {
public:
    /// True when this press put the control down (nobody held it before). A holder that already
    /// holds it changes nothing.
    bool Press(ControlHolder holder);
    /// True when this release let the control go (`holder` was the last one). A holder that does
    /// not hold it changes nothing.
    bool Release(ControlHolder holder);
    /// Lets go of every holder `match` picks; true when the control went up.
    bool ReleaseIf(const std::function<bool(ControlHolder)>& match);

    bool held() const { return !m_Holders.empty(); }
    bool IsHeldBy(ControlHolder holder) const;

private:
    std::vector<ControlHolder> m_Holders; // oldest press first
};

/// The walking direction that several inputs hold: the latest press still held wins, and when
/// it is let go the direction falls back to the one held before it.
class HeldDirection {
public:
    /// `x` is −1 or 1 to press and 0 to let go. A holder that presses a new side becomes the
    /// latest; pressing the side it already holds keeps its place. False when the direction
    /// stayed as it was.
    bool Set(ControlHolder holder, float x);
    /// Lets go of every holder `match` picks; false when the direction stayed as it was.
    bool ReleaseIf(const std::function<bool(ControlHolder)>& match);

    /// −1, 0 or 1.
    float x() const { return m_Holds.empty() ? 0.0f : m_Holds.back().x; }

private:
    struct Hold {
        ControlHolder holder;
        float x;
    };
    std::vector<Hold> m_Holds; // oldest press first
};

} // namespace Scrapfur
