/*
 * Keeps the redirect state that the loaded options bring, and opens the payment page for one item.
 * RedirectToAccountShop doesn't look at that state itself.
 */
#include "game/server/pages/ExternalRedirectService.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/core/logging/Log.h"
#include "game/server/pages/IWebPageManager.h"
#include "game/startup/GameData.h"

ExternalRedirectService::ExternalRedirectService(Ref<IWebPageManager> webPageManager) : webPageManager(webPageManager)
{
    GameData::OnOptionsLoad += BIND(OnOptionsLoad);
}

// Undoes the constructor's subscription, so the event no longer calls this object.
void ExternalRedirectService::Dispose()
{
    GameData::OnOptionsLoad -= BIND(OnOptionsLoad);
}

void ExternalRedirectService::RedirectToAccountShop(std::string itemId) const
{
    webPageManager->OpenPageWithParams(PageRoute::Payment, {{"type", "purchase"}, {"itemId", std::move(itemId)}});
}

void ExternalRedirectService::OnOptionsLoad(const Value& options)
{
    int state = 0;
    if (!options.Has("RedirectProfile") || !CollectionExtensions::Extract(options, "RedirectProfile", state))
        return;
    // Checked before the cast, as the enum runs from -1 to 1: a 2 is logged and the present state
    // stays.
    if (state < static_cast<int>(State::Disable) || state > static_cast<int>(State::Force))
        return Log::Error("Invalid redirect profile value");
    currentState = static_cast<State>(state);
}
