#include "game/services/notifications/NotificationWindow.h"

#include "engine/content/Fields.h"
#include "engine/input/PlayerControls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Stack.h"
#include "game/services/notifications/Notification.h"
#include "game/services/notifications/NotificationWindowButton.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(NotificationWindow);

using namespace Notifications;

Ref<NotificationWindow> NotificationWindow::Instantiate(const Ref<SceneObject>& windowTemplate,
                                                        const Ref<SceneObject>& parent)
{
    const Ref<SceneObject> copy = windowTemplate->Copy({.parent = parent});
    copy->SetName(OBJECT_NAME);
    instance = copy->Get<NotificationWindow>();
    return instance;
}

void NotificationWindow::Describe(Fields& field)
{
    field.Required("lblHeader", lblHeader);
    field.Required("lblText", lblText);
    field.Required("scrollableArea", scrollableArea);
    field.Required("windowButtons", windowButtons);
    field.Required("buttonsUniAligner", buttonsUniAligner);
}

void NotificationWindow::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void NotificationWindow::FillData(std::shared_ptr<Notification> shown, Delegate<> clicked)
{
    notification = std::move(shown);
    clickedAction = clicked;
    lblHeader->SetText(notification->header);
    lblText->SetText(notification->text);
    scrollableArea->SetValue(0);

    for (const Ref<NotificationWindowButton>& button : windowButtons)
        button->Object().SetActive(false);
    for (const ActionButton& served : notification->buttons) {
        for (const Ref<NotificationWindowButton>& button : windowButtons) {
            if (button->Kind() != served.button)
                continue;
            button->Object().SetActive(true);
            button->Setup(served, notification->id, clicked);
        }
    }
    buttonsUniAligner->Arrange();
}

/// A notification without buttons is left with the back key, which answers it as "Close" would.
void NotificationWindow::OnUpdate()
{
    if (!notification || !notification->buttons.empty() || GUIPager::ActivePageName() != OBJECT_NAME)
        return;
    if (!PlayerControls::Get().WasPressed("Back"))
        return;
    for (const Ref<NotificationWindowButton>& button : windowButtons) {
        if (button->Kind() == Button::Close) {
            button->Setup(ActionButton(ValueDictionary{{"button", "Close"}}), notification->id, clickedAction);
            return button->ClickedHandler();
        }
    }
}
