/*
 * Keeps one badge and two tab indicators in step with the request counts that ChatManager
 * announces. OnWake subscribes and then replays the cached counts, so that nothing waits for the
 * next change; OnDestroy removes the same handlers. Both kinds of request share the badge, while a
 * tab's indicator shows its own kind alone.
 */
#include "game/social/chat/ChatButton.h"

#include "engine/content/Fields.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatManager.h"
#include "game/ui/indicators/NumericIndicator.h"

REGISTER_COMPONENT(ChatButton);

void ChatButton::Describe(Fields& field)
{
    field.Required("requestsIndicator", requestsIndicator);
}

void ChatButton::OnWake()
{
    ChatManager::RequestsFriendsNumberUpdated += BIND(OnFriendsRequests);
    ChatManager::RequestsTeamNumberUpdated += BIND(OnTeamRequests);
    OnFriendsRequests(ChatManager::CachedRequestsFriendsNumber());
    OnTeamRequests(ChatManager::CachedRequestsTeamNumber());
}

void ChatButton::OnDestroy()
{
    ChatManager::RequestsFriendsNumberUpdated -= BIND(OnFriendsRequests);
    ChatManager::RequestsTeamNumberUpdated -= BIND(OnTeamRequests);
}

void ChatButton::TakeTabIndicators(Ref<NumericIndicator> onFriendsTab, Ref<NumericIndicator> onTeamTab)
{
    requestsIndicatorOnFriendsTab = onFriendsTab;
    requestsIndicatorOnTeamTab = onTeamTab;
}

void ChatButton::OnFriendsRequests(int value)
{
    // With requests of both kinds the badge keeps the count that came first.
    if (ChatManager::CachedRequestsTeamNumber() == 0)
        requestsIndicator->SetValue(value);
    if (requestsIndicatorOnFriendsTab)
        requestsIndicatorOnFriendsTab->SetValue(value);
}

void ChatButton::OnTeamRequests(int value)
{
    const Ref<ChatManager> manager = ChatManager::Instance();
    // With 2 friend requests cached, 3 team requests leave the badge alone and go to the team tab
    // only.
    if (ChatManager::CachedRequestsFriendsNumber() == 0 && manager && !manager->IsShowIndicator())
        requestsIndicator->SetValue(value);
    // The clan tab is created by ChatController, possibly later than TakeTabIndicators ran, so its
    // indicator is fetched when first needed.
    if (!requestsIndicatorOnTeamTab && manager && manager->Controller())
        requestsIndicatorOnTeamTab = manager->Controller()->indicatorOnTeamTab;
    if (requestsIndicatorOnTeamTab)
        requestsIndicatorOnTeamTab->SetValue(value);
}
