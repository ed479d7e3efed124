/*
 * Holds the steps of a purchase, which the caller puts in order: check the price, send the
 * request, show a refusal. Sending marks the hangar busy and turns the box's button off, and the
 * answer undoes both.
 */
#include "game/customisation/Purchase.h"

#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/boxes/HangarBuyingBox.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

namespace Purchase {

bool IsAffordable(const Price& price)
{
    if (ProfileInfo::Instance()->CanBuy(price))
        return true;
    HangarController::Instance()->GoToBank(Bank::CurrencyToTab(price.currency), true, true);
    return false;
}

void Send(const std::string& path, const WebForm& form, const Ref<HangarBuyingBox>& box, FinishCallback finish)
{
    // Captured by value below, because the callback runs with them after this function's own
    // variables may be gone.
    const Ref<HangarController> hangar = HangarController::Instance();
    const auto setBusy = [hangar, box](bool busy) {
        hangar->isWaitingForSaving = busy;
        box->SetButtonActivated(!busy);
    };

    setBusy(true);
    Http::SendForResult(path, form, {&*hangar, [setBusy, finish](bool success, const Http::Response& answer) {
                                         // Lifted before `finish` runs, for success and failure
                                         // alike, so `finish` can start another request.
                                         setBusy(false);
                                         finish(answer, success);
                                     }});
}

void ShowRefusal(const Http::Response& answer, Delegate<> onClose)
{
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("ApplicationError", answer.ServerErrorCode()),
                     std::move(onClose));
}

} // namespace Purchase
