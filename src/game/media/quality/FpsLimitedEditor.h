#pragma once

#include "game/media/quality/FpsLimits.h"

/// A limiter for a scene, in place of the `FpsLimiterHangar`: it leaves a battle's pace to the vertical sync.
class FpsLimitedEditor : public Component {
public:
    static int DefaultRefreshRate();

    void Describe(Fields& field) override { limits.Describe(field); }
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

private:
    void OnWake() override;

    void OnHangarInit() { limits.ApplyHangarRule(); }
    void OnWentToBattle();

    FpsLimits limits;
    Ref<IMessageBrokerGlobal> broker;
    SubscriptionBag subscriptions;
};
