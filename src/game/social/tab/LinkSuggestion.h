#pragma once

#include "game/social/tab/SocialItemsWindow.h"

/// A hangar window that suggests linking the game to a social network or to an e-mail account, with a way out to
/// the main menu. The hangar's window queue decides when it shows.
class LinkSuggestion : public SocialItemsWindow {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void OnBtnOpenGameAccountPageClick();
    void Skip();

private:
    Manner Rebuilding() const override;
};
