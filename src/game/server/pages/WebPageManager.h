#pragma once

#include "game/Engine.h"
#include "game/server/pages/IWebPageManager.h"

class ProfileInfo;

/// Opens the game's site, and fetches what the player may have changed there once he is back.
class WebPageManager : public Component, public IWebPageManager {
public:
    void Construct(Ref<ProfileInfo> profile);

    void OpenParticularClanWebPage(const Clan& clan) override;
    void OpenPage(PageRoute route) override;
    void OpenClansWebPage() override;
    void OpenPageWithParams(PageRoute route, const WebForm& query) override;
    void OpenURL(std::string_view url) override;

private:
    void OnFocus(bool focused) override;
    Routine RefreshProfile();

    Ref<ProfileInfo> profile;
    bool isSiteOpened = false;
};
