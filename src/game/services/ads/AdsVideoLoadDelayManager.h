#pragma once

#include "engine/async/Stream.h"
#include "game/Engine.h"

/// Blocks the loading of ads for a while when it has failed several times in quick succession.
class AdsVideoLoadDelayManager : public Tracked {
public:
    AdsVideoLoadDelayManager(float maxFailureAttempts, float blockSeconds, float secondsBetweenFailures)
        : maxFailureAttempts(maxFailureAttempts),
          blockSeconds(blockSeconds),
          secondsBetweenFailures(secondsBetweenFailures)
    {
    }

    const ObservableValue<bool>& IsBlocked() const { return isBlocked; }
    void RegisterLoadFailure();
    void BlockLoading();

    /// After a load that worked.
    void UnblockLoading();

private:
    float maxFailureAttempts;
    float blockSeconds;
    float secondsBetweenFailures;
    int attempts = 0;
    ObservableValue<bool> isBlocked;
    Subscription resetTimer;
    Subscription unblockTimer;
};
