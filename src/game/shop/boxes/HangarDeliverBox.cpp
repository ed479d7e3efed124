/*
 * Adds a countdown and a free delivery button to the buying box. Initialize has to run before a
 * click on that button does anything; the click is then published as a hangar message, and the box
 * itself decides nothing about the delivery.
 */
#include "game/shop/boxes/HangarDeliverBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/ui/buttons/RuntimeTools.h"

REGISTER_COMPONENT(HangarDeliverBox);

void HangarDeliverBox::Describe(Fields& field)
{
    HangarBuyingBox::Describe(field);
    bar.Describe(field);
    field("btnDeliverFree", btnDeliverFree);
}

void HangarDeliverBox::Initialize()
{
    // Collects the undo actions that OnDestroy runs, so the button holds no handler of a destroyed
    // box.
    RuntimeTools::Subscribe(btnDeliverFree, BIND(OnDeliverFreeClick), unsubscribeActions);
}

void HangarDeliverBox::OnDestroy()
{
    for (const Delegate<>& undo : unsubscribeActions)
        undo();
}

void HangarDeliverBox::OnDeliverFreeClick()
{
    hangarBroker->Publish(FromHangarDeliverBoxMessage{FromHangarDeliverBoxMessage::ButtonType::btnDeliverFree});
}

void HangarDeliverBox::SetActiveBtnDeliverFree(bool active)
{
    if (btnDeliverFree)
        btnDeliverFree->SetActive(active);
}

void HangarDeliverBox::SetRemain(std::int64_t seconds)
{
    // Zero is still shown, while a negative time leaves the last text. The label needs no null
    // check, as the bar describes it as required.
    if (seconds >= 0)
        bar.lblTimeRemain->SetText(Clock::GetTimerString(seconds));
}
