#pragma once

#include "engine/core/math.h"
#include "engine/scene/world.h"

#include <utility>

namespace Engine {

/// Device events asked about as "did it happen this frame": the device back key and a press of
/// the primary pointer anywhere on the screen (the home screen's tap effect). The window layer
/// reports the back key (Escape on the desktop); the event system reports primary presses as
/// they pass through it. A report made between frames counts for the next frame, one made in a
/// frame's input phase for that frame; both are forgotten once the frame ends.
class FrameInput final : public WorldSubsystem {
public:
    /// Made on first use.
    static FrameInput& Of(World& world);
    explicit FrameInput(World& world);
    ~FrameInput() override;
    FrameInput(const FrameInput&) = delete;
    FrameInput& operator=(const FrameInput&) = delete;

    void ReportBackKey() { m_BackKey = true; }
    /// `screen` in screen pixels (origin bottom-left, y up).
    void ReportPrimaryDown(Vector2 screen);

    bool backKeyDown() const { return m_BackKey; }
    /// The back key for whatever sits on top of the screen (an advertisement over the game):
    /// true when it was pressed this frame, and from then on this frame reads as not pressed, so
    /// nothing below acts on the same press. Take it before the frame's Update (a FrameStart
    /// handler), where the UI manager hands it to the exit dialog.
    bool TakeBackKey() { return std::exchange(m_BackKey, false); }
    bool primaryDown() const { return m_PrimaryDown; }
    /// Where the primary pointer last went down.
    Vector2 primaryPosition() const { return m_PrimaryPosition; }

    /// The pointer whose presses count: the mouse, or the first finger.
    static bool IsPrimaryPointer(int pointerId);

private:
    World& m_World;
    int m_FrameEndHandler = 0;
    bool m_BackKey = false;
    bool m_PrimaryDown = false;
    Vector2 m_PrimaryPosition;
};

} // namespace Engine
