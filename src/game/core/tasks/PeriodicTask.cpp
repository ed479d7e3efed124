/*
 * Adds up frame time and calls back once it exceeds the delay; the timer starts at the delay, so
 * the first tick that adds any time fires.
 */
#include "game/core/tasks/PeriodicTask.h"

PeriodicTask::PeriodicTask(Delegate<> callback, float delay) : callback(std::move(callback)), delay(delay), timer(delay)
{
}

PeriodicTask::PeriodicTask(Delegate<> callback, float minDelay, float maxDelay)
    : callback(std::move(callback)), range{minDelay, maxDelay}, delay(range.RandWithinRange()), timer(delay)
{
}

void PeriodicTask::TryExecute(bool randomizeDelay)
{
    timer += Time::Delta();
    if (timer <= delay)
        return;
    Execute();
    if (randomizeDelay)
        delay = range.RandWithinRange();
}

void PeriodicTask::Execute()
{
    callback();
    // The overshoot is dropped: with a delay of 1, a timer at 1.3 goes on from 0, not 0.3.
    timer = 0;
}
