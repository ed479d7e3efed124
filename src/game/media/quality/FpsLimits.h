#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;

/// The frame rates of a limiter. Only the hangar's mobile one is applied.
struct FpsLimits {
    static constexpr int PLATFORMS_DEFAULT_FRAME_RATE = -1;
    static constexpr int NO_VERTICAL_SYNC = 0;
    static constexpr int EVERY_BLANK_SYNC = 1;

    /// Calls one rule on every message that means the hangar, and the other on the way to a battle.
    static void Subscribe(IMessageBrokerGlobal& broker, const Delegate<>& hangarRule, const Delegate<>& battleRule,
                          SubscriptionBag& subscriptions);

    void Describe(Fields& field);

    void ApplyHangarRule() const;

    int hangarMobile = 30;
    int hangarPc = 50;
    int battleMobile = PLATFORMS_DEFAULT_FRAME_RATE;
    int battlePc = 60;
};
