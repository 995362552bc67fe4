#pragma once

namespace VantaFramework {

enum class TimeUnit {
    Millisecond = 0,
    Second = 1,
    Minute = 2,
    Hour = 3,
    Day = 4,
};

} // namespace VantaFramework
