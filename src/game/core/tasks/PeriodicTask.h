#pragma once

#include "game/Engine.h"
#include "game/bots/ParamsRange.h"

/// A callback that its owner ticks every frame, and that runs on the first tick and then every so many seconds.
class PeriodicTask {
public:
    PeriodicTask(Delegate<> callback, float delay);
    PeriodicTask(Delegate<> callback, float minDelay, float maxDelay);

    void TryExecute(bool randomizeDelay = false);
    void Execute();
    /// Has it run on the next tick.
    void Restart() { timer = delay; }

private:
    Delegate<> callback;
    ParamsRange range;
    float delay;
    float timer;
};
