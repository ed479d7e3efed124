/*
 * Receives the ban notice's button messages from the broker between `Initialize` and `Dispose`,
 * and opens the support page or quits the game.
 */
#include "game/startup/notices/UseCasesConductorGlobal.h"

#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"

UseCasesConductorGlobal::UseCasesConductorGlobal(Ref<IMessageBrokerGlobal> broker) : broker(broker) {}

void UseCasesConductorGlobal::Initialize()
{
    // The bag keeps the subscription, so that `Dispose` can end it.
    broker->Receive<FromPlayerBannedWindowMessage>().Subscribe(BIND(OnBanWindowButton)).AddTo(subscriptions);
}

void UseCasesConductorGlobal::Dispose()
{
    subscriptions.Clear();
}

void UseCasesConductorGlobal::OnBanWindowButton(const FromPlayerBannedWindowMessage& message)
{
    using enum FromPlayerBannedWindowMessage::ButtonType;
    // Support leaves the game running; only OK quits it.
    if (message.button == btnSupport)
        Http::Manager::OpenURL(Http::Manager::ROUTE_SUPPORT);
    else if (message.button == btnOk)
        GameData::QuitGame();
}
