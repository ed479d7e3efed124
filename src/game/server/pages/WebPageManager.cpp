/*
 * Turns page routes into paths of the site and has Http::Manager open them. Whatever opens a page
 * also sets isSiteOpened, which the next gain of focus uses to decide on a profile refresh.
 */
#include "game/server/pages/WebPageManager.h"

#include "engine/content/Fields.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/social/clans/Clan.h"
#include "game/startup/GameData.h"

namespace {

std::string PathOf(PageRoute route)
{
    // PathOf has no fallback, so a route added to PageRoute needs an entry here.
    static const OrderedMap<PageRoute, const char*> PATHS = {
        {PageRoute::ClanInfo, "/public/profile/myClan"},
        {PageRoute::ClanSearch, "/public/profile/searchClans"},
        {PageRoute::Statistics, Http::Manager::ROUTE_PROFILE},
        {PageRoute::Shop, "/public/profile/shop"},
        {PageRoute::ClanContribution, "/public/profile/contribution"},
        {PageRoute::Support, Http::Manager::ROUTE_SUPPORT},
        {PageRoute::Payment, "/public/profile/paymentMethods"},
    };
    return PATHS.at(route);
}

} // namespace

REGISTER_COMPONENT(WebPageManager);

void WebPageManager::Construct(Ref<ProfileInfo> profile)
{
    this->profile = profile;
}

void WebPageManager::OpenParticularClanWebPage(const Clan& clan)
{
    isSiteOpened = true;
    // The name becomes part of the path, so a slash or a space in it must be escaped.
    Http::Manager::OpenURL(PathOf(PageRoute::ClanSearch) + "/" + EscapeUrl(clan.name));
}

void WebPageManager::OpenPage(PageRoute route)
{
    isSiteOpened = true;
    Http::Manager::OpenURL(PathOf(route));
}

void WebPageManager::OpenClansWebPage()
{
    OpenPage(profile->Clan() ? PageRoute::ClanInfo : PageRoute::ClanSearch);
}

void WebPageManager::OpenPageWithParams(PageRoute route, const WebForm& query)
{
    isSiteOpened = true;
    Http::Manager::OpenURL(PathOf(route), query);
}

void WebPageManager::OpenURL(std::string_view url)
{
    isSiteOpened = true;
    Http::Manager::OpenDirectURL(url);
}

void WebPageManager::OnFocus(bool focused)
{
    // Losing focus leaves the flag set. Gaining it clears the flag in whatever scene, so coming
    // back outside the hangar uses up the refresh.
    if (focused && std::exchange(isSiteOpened, false) && GameData::IsHangarScene())
        RefreshProfile();
}

Routine WebPageManager::RefreshProfile()
{
    co_await NextFrame();
    profile->SaveToServer();
}
