/*
 * Connects a limiter's two rules to the messages that trigger them and applies the hangar's rule
 * to the screen. The subscriptions go into the caller's bag, which decides how long they last.
 */
#include "game/media/quality/FpsLimits.h"

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

void FpsLimits::Describe(Fields& field)
{
    field("hangarLimitFPS_Mobile", hangarMobile);
    field("hangarLimitFPS_PC", hangarPc);
    field("battleLimitFPS_Mobile", battleMobile);
    field("battleLimitFPS_PC", battlePc);
}

void FpsLimits::Subscribe(IMessageBrokerGlobal& broker, const Delegate<>& hangarRule, const Delegate<>& battleRule,
                          SubscriptionBag& subscriptions)
{
    // The message type appears in no parameter, so each call below must name it explicitly.
    const auto on = [&]<class Message>(const Delegate<>& rule) {
        // The rule is copied into the handler, which outlives this call; the message's content is
        // dropped.
        broker.Receive<Message>().Subscribe({rule.Receiver(), [rule](const Message&) { rule(); }}).AddTo(subscriptions);
    };
    on.operator()<QualityLevelChangedMessage>(hangarRule);
    on.operator()<ProfileInfoLoadedFromServerMessage>(hangarRule);
    on.operator()<AfterLocalizationLoadMessage>(hangarRule);
    on.operator()<AfterHangarInitMessage>(hangarRule);
    on.operator()<WentToBattleMessage>(battleRule);
    on.operator()<SquadWentToBattleMessage>(battleRule);
}

void FpsLimits::ApplyHangarRule() const
{
    // A battle rule may have turned the sync on, so it is reset along with the rate.
    Screen::SetVerticalSyncCount(NO_VERTICAL_SYNC);
    Screen::SetTargetFrameRate(hangarMobile);
}
