#pragma once

#include "game/social/tab/SocialItemsWindow.h"
#include "game/ui/pages/IQueueablePage.h"

#include <string>

struct PageChangedMessage;

/// A hangar window that suggests linking the game to a social network or to an e-mail account, with a way out to
/// the main menu. The hangar's window queue decides when it shows.
class LinkSuggestion : public SocialItemsWindow, public IQueueablePage {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void OnBtnOpenGameAccountPageClick();
    void Skip();

    void BeforeActivation() override;
    void Activated() override {}

private:
    Manner Rebuilding() const override;
    void OnStart() override;
    void OnPageChanged(const PageChangedMessage& change);

    /// The hangar page that shows this window, which the scene names.
    std::string pageName;
    /// Once a run.
    static inline bool offered = false;
};
