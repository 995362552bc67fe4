#pragma once

/// A countdown its owner advances by hand every frame: one-shot, or looping a number of periods
/// (negative: endlessly).
class TimeScript {
public:
    /// Starts a period of `time`; the count of completed periods is kept across restarts.
    void StartCountTime(float time, bool isLooping, int loopTime);
    /// Advances by `time`; true when a period ends. Time beyond the period is dropped.
    bool CountTime(float time);

    bool IsPause() const { return isPause; }
    void SetIsPause(bool pause) { isPause = pause; }

private:
    float currTime = 0.0f;
    float totalTime = 0.0f;
    bool isRuning = false;
    bool isLooping = false;
    int loopTime = 0;
    int currLoopTime = 0;
    bool isPause = false;
};
