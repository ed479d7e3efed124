/*
 * Turns clicks on the shortcut column into hangar messages and decides whether the column is
 * visible. Clicks go out through the hangar broker, while requests to hide or show come in through
 * the global one. The column shows when no message box is open and the list of hiders is empty, so
 * one sender cannot reveal it while another still hides it.
 */
#include "game/hangar/panels/RightPanel.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/panels/ScrollableVerticalPanel.h"

REGISTER_COMPONENT(RightPanel);

bool RightPanel::IsSwiping()
{
    const Ref<ScrollArea> area = instance ? instance->ScrollableArea() : nullptr;
    return area && area->IsSwiping();
}

void RightPanel::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar)
{
    globalBroker = global;
    hangarBroker = hangar;
}

void RightPanel::Describe(Fields& field)
{
    // The order must match ButtonType, because OnWake casts a button's index to that type:
    // btnChat, at index 2, publishes the value 2.
    static constexpr std::array BUTTON_NAMES = {"btnBaseKit",        "btnSale",        "btnChat",
                                                "btnBuyVip",         "btnSocialLogin", "btnMoreGames",
                                                "btnWheelOfFortune", "btnSupport",     "btnDailyBonus"};
    field.Required("rightPanel", rightPanel);
    for (std::size_t index = 0; index < buttons.size(); ++index)
        field(BUTTON_NAMES[index], buttons[index]);
}

Ref<ScrollArea> RightPanel::ScrollableArea() const
{
    return ScrollArea::Above(rightPanel->Object());
}

void RightPanel::OnWake()
{
    instance = this;
    globalBroker->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(UpdateVisibility));
    globalBroker->Receive<ChangeElementStateRequestMessage>().Subscribe(BIND(OnStateRequest));
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // The handler below captures this by value, since the local is gone by the time a click
        // comes.
        const RightPanelButtonsMessage message{static_cast<RightPanelButtonsMessage::ButtonType>(index)};
        if (buttons[index])
            buttons[index]->clicked += {this, [this, message] { hangarBroker->Publish(message); }};
    }
}

void RightPanel::OnStateRequest(const ChangeElementStateRequestMessage& request)
{
    if (!request.ForMe(typeid(RightPanel)))
        return;

    // Removing the sender first keeps it in the list at most once, so a sender that hides twice
    // needs a single request to show again.
    std::erase(panelHiders, request.sender);
    if (!request.state)
        panelHiders.push_back(request.sender);
    UpdateVisibility();
}

void RightPanel::UpdateVisibility()
{
    Object().SetActive(!MessageBox::IsShown() && panelHiders.empty());
}
