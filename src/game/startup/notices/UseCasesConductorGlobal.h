/*
 * Declares the link between the ban notice's messages and their effects, which works from
 * `Initialize` until `Dispose`.
 */
#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;
struct FromPlayerBannedWindowMessage;

/// Acts on the buttons of the ban notice.
class UseCasesConductorGlobal : public Tracked {
public:
    explicit UseCasesConductorGlobal(Ref<IMessageBrokerGlobal> broker);

    void Initialize();
    void Dispose();

private:
    void OnBanWindowButton(const FromPlayerBannedWindowMessage& message);

    Ref<IMessageBrokerGlobal> broker;
    // Filled by `Initialize` and emptied by `Dispose`.
    SubscriptionBag subscriptions;
};
