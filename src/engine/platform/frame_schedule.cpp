/*
 * Picks a frame's rate and whether it is drawn: loading lifts the rate to full in every case, but
 * a hidden window still draws nothing.
 */
#include "engine/platform/frame_schedule.h"

namespace Engine {

FrameSchedule ScheduleFrame(WindowActivity activity, bool idle, bool loading) {
    switch (activity) {
    case WindowActivity::Hidden: return {loading ? kFullFrameRate : kHiddenFrameRate, false};
    case WindowActivity::Unfocused: return {loading ? kFullFrameRate : kQuietFrameRate, true};
    case WindowActivity::Focused: break;
    }
    return {idle && !loading ? kQuietFrameRate : kFullFrameRate, true};
}

} // namespace Engine
