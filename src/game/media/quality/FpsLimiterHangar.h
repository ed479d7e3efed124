#pragma once

#include "game/media/quality/FpsLimits.h"

/// Saves power in the hangar, and lets a battle run as fast as the display can show it.
class FpsLimiterHangar : public Tracked {
public:
    FpsLimiterHangar(FpsLimits limits, Ref<IMessageBrokerGlobal> broker);

    void Dispose() { subscriptions.Clear(); }

private:
    void OnHangarInit() { limits.ApplyHangarRule(); }
    void OnWentToBattle();

    FpsLimits limits;
    SubscriptionBag subscriptions;
};
