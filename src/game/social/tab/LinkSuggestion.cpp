#include "game/social/tab/LinkSuggestion.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(LinkSuggestion);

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
