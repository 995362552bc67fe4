#include "engine/input/frame_input.h"

#include "engine/ui/pointer_event.h"

namespace Engine {

FrameInput& FrameInput::Of(World& world) { return world.GetOrAddSubsystem<FrameInput>(world); }

FrameInput::FrameInput(World& world) : m_World(world) {
    m_FrameEndHandler = m_World.AddPhaseHandler(FramePhase::FrameEnd, [this] {
        m_BackKey = false;
        m_PrimaryDown = false;
    });
}

FrameInput::~FrameInput() { m_World.RemovePhaseHandler(m_FrameEndHandler); }

void FrameInput::ReportPrimaryDown(Vector2 screen) {
    m_PrimaryDown = true;
    m_PrimaryPosition = screen;
}

bool FrameInput::IsPrimaryPointer(int pointerId) { return pointerId == kMousePointerId || pointerId == 0; }

} // namespace Engine
