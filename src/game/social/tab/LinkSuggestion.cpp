/*
 * Offers the player a window for linking a social network or a game account, building on the item
 * list of SocialItemsWindow. It listens for page changes and, once its conditions hold, puts its
 * page in the pager's queue instead of opening it at once. The two buttons lead to the account
 * page or back to the main menu.
 */
#include "game/social/tab/LinkSuggestion.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(LinkSuggestion);

namespace {

constexpr const char* AFTER_BATTLE_PAGE = "AfterBattleScreen";

} // namespace

void LinkSuggestion::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    messageBrokerGlobal = globalBroker;
    if (!messageBrokerGlobal)
        Logger::Error("[LinkSuggestion] The global message broker is missing");
}

void LinkSuggestion::Describe(Fields& field)
{
    SocialItemsWindow::Describe(field);
    field.Method(BIND(OnBtnOpenGameAccountPageClick));
    field.Method(BIND(Skip));
    field.Required("pageName", pageName);
}

void LinkSuggestion::OnStart()
{
    SocialItemsWindow::OnStart();
    if (messageBrokerGlobal)
        messageBrokerGlobal->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

/// Once a run, when the after-battle screen shows in a hangar whose tutorials are done, while the player has never
/// linked a network. The queue shows it after that screen.
void LinkSuggestion::OnPageChanged(const PageChangedMessage& change)
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    if (offered || change.activePageName != AFTER_BATTLE_PAGE || !profile || profile->isSocialActivated ||
        SocialSettings::IsLoggedIn())
        return;
    // The loaded flag is tested first because an empty tutorial list has no unfinished entry and
    // would otherwise pass as all done.
    if (!profile->isAccomplishedTutorialsLoaded ||
        std::ranges::any_of(profile->accomplishedTutorials, [](const auto& entry) { return !entry.second; }))
        return;
    // The flag is static, so a new instance of the window does not offer the page again.
    offered = true;
    GUIPager::EnqueuePage(pageName, true, true);
}

void LinkSuggestion::BeforeActivation()
{
    // The items are built just before the window shows, so they can reflect the login state of
    // that moment.
    Initialize();
}

SocialItemsWindow::Manner LinkSuggestion::Rebuilding() const
{
    return {.needsGroupTemplate = false,
            .spaceAroundAccountButton = spaceBetweenItems,
            .spaceAfterLoginItem = spaceBetweenItems,
            .alignsGroupsAtOnce = false};
}

void LinkSuggestion::OnBtnOpenGameAccountPageClick()
{
    GUIPager::SetActivePage("GameAccount", true, true);
}

void LinkSuggestion::Skip()
{
    GUIPager::SetActivePage("MainMenu", true, false);
}
