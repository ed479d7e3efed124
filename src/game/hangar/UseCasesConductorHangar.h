/*
 * Declares the link between the hangar's button messages and the objects that act on them. Its
 * owner calls Construct, then Initialize, and Dispose when the handlers must stop. The handlers
 * are private because they are reached through the subscriptions.
 */
#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"

class Achievments;
class ActionBoxManager;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class IWebPageManager;
class RewardedVideoController;

/// Decides what happens at the buttons of those hangar windows that only report a click.
class UseCasesConductorHangar : public Tracked {
public:
    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar, Ref<ActionBoxManager> boxes,
                   Ref<IWebPageManager> pages, Ref<RewardedVideoController> videos, Ref<Achievments> achievements);
    void Initialize();
    // Clears only the subscriptions; the references from Construct stay, so Initialize can
    // subscribe again afterwards.
    void Dispose() { subscriptions.Clear(); }

private:
    void OnRightPanelButton(const RightPanelButtonsMessage& message);
    void OnAfterBattleButton(const AfterBattleStatisticPageMessage& message);
    void OnRewardedVideoReport(const FromRewardedVideoControllerMessage& message);
    void OnDeliverBoxButton(const FromHangarDeliverBoxMessage& message);
    void OnStatisticsButton(const FromStatisticsPageMessages& message);
    void OnTestMessage(const TestMessage& message);
    void EnterVipShop();
    void Play(PlaySoundMessage::ButtonSounds sound);

    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
    Ref<ActionBoxManager> actionBoxManager;
    Ref<IWebPageManager> webPageManager;
    Ref<RewardedVideoController> rewardedVideoController;
    // May be null, which the statistics handler checks before use. The other references are used
    // unchecked, so Construct has to be given real objects for them.
    Ref<Achievments> achievments;
    SubscriptionBag subscriptions;
};
