/*
 * Moves a page's object to its configured place when asked, and hides it there when the
 * localization message arrives.
 */
#include "game/ui/pages/ShowHideGUIPage.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(ShowHideGUIPage);

void ShowHideGUIPage::Describe(Fields& field)
{
    field("defaultPagePosition", defaultPagePosition);
}

void ShowHideGUIPage::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<AfterLocalizationLoadMessage>().Subscribe(BIND(OnLocalizationLoaded));
}

void ShowHideGUIPage::MoveToDefaultPosition()
{
    Object().SetLocalPosition(defaultPagePosition);
}

void ShowHideGUIPage::MoveToDefaultPositionAndShow()
{
    MoveToDefaultPosition();
    Object().SetActive(true);
}

void ShowHideGUIPage::Hide()
{
    Object().SetActive(false);
}

void ShowHideGUIPage::OnLocalizationLoaded()
{
    // Runs whenever the message comes, so a page that is showing then is hidden as well.
    MoveToDefaultPosition();
    Hide();
}
