#pragma once

#include "engine/base/Enum.h"
#include "engine/web/WebForm.h"

class Clan;

NAMED_ENUM(PageRoute, ClanInfo, ClanSearch, Statistics, Shop, ClanContribution, Support, Payment);

/// Opens the pages of the game's site in the player's browser.
class IWebPageManager {
public:
    virtual ~IWebPageManager() = default;

    virtual void OpenParticularClanWebPage(const Clan& clan) = 0;
    virtual void OpenPage(PageRoute route) = 0;
    /// The player's own clan, or the search for one.
    virtual void OpenClansWebPage() = 0;
    virtual void OpenPageWithParams(PageRoute route, const engine::WebForm& query) = 0;
    /// Any full address, as it is.
    virtual void OpenURL(std::string_view url) = 0;
};
