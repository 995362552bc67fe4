/*
 * Adds up the time it is given and reports each completed period, with looping and pausing decided
 * by flags.
 */
#include "framework/timer/time_script.h"

void TimeScript::StartCountTime(float time, bool looping, int loops) {
    totalTime = time;
    currTime = 0.0f;
    isPause = false;
    isRuning = true;
    isLooping = looping;
    loopTime = loops;
}

bool TimeScript::CountTime(float time) {
    if (isPause || !isRuning) return false;
    currTime += time;
    if (currTime < totalTime) return false;
    currTime = 0.0f;
    if (isLooping) {
        if (loopTime < 0) return true;
        ++currLoopTime;
        // Counting from zero with `loopTime` 3, two ends return here and the third stops the
        // timer.
        if (currLoopTime < loopTime) return true;
    }
    isRuning = false;
    return true;
}
