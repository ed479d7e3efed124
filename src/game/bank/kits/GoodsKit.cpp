/*
 * Shows one newbie kit as a lot and keeps it current from two sources: the model's update event
 * redraws price and amount, and the hangar's timer tick redraws the remaining time. Initialize
 * moves the event subscription from the old model to the new one, and OnDestroy ends it.
 */
#include "game/bank/kits/GoodsKit.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/Bank.h"
#include "game/bank/kits/KitsDetails.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"

#include <cmath>

REGISTER_COMPONENT(GoodsKit);

namespace {

constexpr const char* GOLD_KIT_ID = "corvane.gold_kit";

} // namespace

void GoodsKit::Describe(Fields& field)
{
    BankLotBase::Describe(field);
    field("lblHeader", lblHeader);
    field("lblTimeRemains", lblTimeRemains);
    field("lblDisplayedAmount", lblDisplayedAmount);
    field("lblPrice", lblPrice);
    field.Method(BIND(ShowDetails));
    field.Method(BIND(OnItemPurchaseClick));
}

void GoodsKit::OnWake()
{
    messageBrokerGlobal->Receive<HangarTimerTickMessage>().Subscribe(BIND(Tick));
}

void GoodsKit::OnStart()
{
    // Draws the time now instead of leaving the label as it is until the first timer message.
    Tick();
}

void GoodsKit::OnDestroy()
{
    if (model)
        model->OnModelUpdate -= BIND(Redraw);
}

void GoodsKit::Initialize(const std::vector<std::any>& parameters)
{
    // Unsubscribing first keeps a former model from redrawing this lot, and leaves one
    // subscription when the same model is given again.
    if (model)
        model->OnModelUpdate -= BIND(Redraw);
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, so a shared_ptr to a base class of the model does not count.
    const auto* given = parameters.empty() ? nullptr : std::any_cast<std::shared_ptr<NewbieKitModel>>(&parameters[0]);
    model = given ? *given : nullptr;
    if (!model)
        return;
    model->OnModelUpdate += BIND(Redraw);
    Redraw();
    Tick();
}

void GoodsKit::UpdateDataModel(const std::shared_ptr<NewbieKitModel>& shown)
{
    if (shown == model)
        Redraw();
}

void GoodsKit::Redraw()
{
    if (model && lblPrice)
        lblPrice->SetText(PriceLocalizationAgent::GetLocalizedString(model->ItemId(), *lblPrice));
    if (model && lblDisplayedAmount && model->ItemId() == GOLD_KIT_ID)
        lblDisplayedAmount->SetText(std::to_string(model->displayedAmount));
}

void GoodsKit::Tick()
{
    if (!model || !Object().IsActiveInScene() || !lblTimeRemains)
        return;
    // The current time is cut to whole seconds: an end of 1000 at time 940.7 leaves 60.
    const auto left =
        model->AvailableTo() - static_cast<std::int64_t>(std::trunc(GameData::CorrectedCurrentTimeStamp()));
    lblTimeRemains->SetText(Localizer::GetText("lblTimeRemains") + " " + Clock::GetTimerString(left));
}

void GoodsKit::ShowDetails()
{
    if (!model)
        return;
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    KitsDetails::Show(model);
}

void GoodsKit::OnItemPurchaseClick(Ref<Touchable> clicked)
{
    if (const Ref<Bank> bank = Bank::Instance())
        bank->OnItemPurchaseClick(clicked);
}
