#pragma once

#include "game/Engine.h"

/// Counts seconds down on the label of its object, also while that is hidden.
class Counter : public Component {
public:
    /// The first number shows with the next timed calls, not at once.
    void StartTimer(int count, bool showCounter);
    /// Without `OnStop`.
    void StopTimer();
    /// As if the time were up.
    void MoveToEnd();

    bool IsActive() const { return isActive; }
    int CountAtStart() const { return countAtStart; }
    int CurrentCount() const { return currentCount; }

    Event<> OnStop;

private:
    void Step();
    void ShowCount(int count);
    void Finish();

    bool isActive = false;
    int countAtStart = 0;
    int currentCount = 0;
};
