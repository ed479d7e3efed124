#include "game/services/notifications/NotificationWindow.h"

#include "engine/content/Fields.h"
#include "engine/input/PlayerControls.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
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
    ShowPicture();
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

/// The picture goes above the text, at its own size, centred over it; one wider than the text is scaled down.
void NotificationWindow::ShowPicture()
{
    // Destruction waits for the end of the frame; until then the text's stack would still make room for it.
    if (sprBackground) {
        sprBackground->SetActive(false);
        sprBackground->Destroy();
    }
    sprBackground = nullptr;
    const std::shared_ptr<Texture>& texture = notification->texture;
    if (!texture)
        return;

    constexpr int PICTURE_SORTING_ORDER = 101;
    const float width = lblText->WrapWidth();
    const float scale = std::min(1.0f, width / static_cast<float>(texture->Width()));
    sprBackground = SceneObject::Create("sprBackground", lblText->Object().Parent());
    sprBackground->SetSiblingIndex(0);
    const Ref<Sprite> picture = sprBackground->Add<Sprite>();
    picture->SetTexture(texture);
    picture->SetFit(SpriteFit::Contain);
    picture->SetSize({width, static_cast<float>(texture->Height()) * scale});
    picture->SetSortingOrder(PICTURE_SORTING_ORDER);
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
