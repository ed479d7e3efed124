/*
 * Shows the extra days of a VIP offer in two places: on the product's lot in the VIP shop and on
 * the offer frame. Initialize finds the lot, enters the view with the controller and then sets up
 * the frame. SetInfo does the central work after updates, language changes and shop openings,
 * choosing between the lengthened and the usual duration. The choice comes from IsOfferActive,
 * which goes through the controller's table back to this view's remaining time.
 */
#include "game/bank/offers/VipSpecialOffer.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/VipOffersController.h"
#include "game/bank/vip/VipManager.h"
#include "game/bank/vip/VipOfferPrefab.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

REGISTER_COMPONENT(VipSpecialOffer);

void VipSpecialOffer::Initialize(std::string offerProductId, int extraDays, double offerEndTime,
                                 Ref<SpecialOfferPrefab> frame)
{
    productId = std::move(offerProductId);
    diffDurationDays = extraDays;
    endTime = offerEndTime;
    offerFrame = frame;
    // A product without a lot leaves vipOfferFrame as it was, and while that is null SetInfo and
    // SetPrice do nothing.
    if (const Ref<VipManager> vip = VipManager::Instance())
        if (const Ref<VipOfferPrefab>* lot = vip->vipOffers.Find(productId))
            vipOfferFrame = *lot;
    // Entering comes before the frame is set up, because IsOfferActive looks the product up in the
    // controller. A SetInfo run before the entry would show the usual duration.
    if (const Ref<VipOffersController> controller = VipOffersController::Instance())
        controller->Enter(productId, this);
    if (offerFrame)
        InitializeOfferFrame();
}

void VipSpecialOffer::DoSubscription()
{
    SpecialOffer::DoSubscription();
    // The duration and the sticker both contain localised text, so both are written again in the
    // new language.
    broker->Receive<OnLanguageChangeMessage>().Subscribe({this, [this] {
                                                              if (!offerFrame)
                                                                  return;
                                                              SetInfo();
                                                              SetOfferSaleSticker();
                                                          }});
    broker->Receive<VipShopOpenMessage>().Subscribe({this, [this] {
                                                         if (offerFrame)
                                                             SetInfo();
                                                     }});
}

bool VipSpecialOffer::IsLimited() const
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->IsVipDiscountLimitReached();
}

bool VipSpecialOffer::IsOfferActive() const
{
    const Ref<VipOffersController> controller = VipOffersController::Instance();
    // A player who has reached the discount limit sees the usual duration even while the offer has
    // time left. Without a profile the limit counts as not reached.
    return !IsLimited() && controller && controller->CheckIfVipOfferOnSale(productId);
}

void VipSpecialOffer::UpdateItem()
{
    SpecialOffer::UpdateItem();
    // Repeating this at each update is what returns the lot to its usual duration after the offer
    // has run out.
    if (offerFrame)
        SetInfo();
}

void VipSpecialOffer::SetInfo()
{
    if (!vipOfferFrame)
        return;
    const Ref<Label>& duration = vipOfferFrame->ExpirationLabel();
    // No product has the id 0, so this is the text under the label's own name: the lot's usual length.
    const std::string usual = PriceLocalizationAgent::GetLocalizedString(Format("lblVipOfferTime{0}", id), *duration);
    const Ref<OldPriceRenderer>& lotOld = vipOfferFrame->GetOldPriceRenderer();
    if (IsOfferActive()) {
        // With a lot of 30 days and 5 extra days, the duration label and the frame's info read
        // "35", and the usual text moves to the old-price labels.
        const std::string days = std::to_string(vipOfferFrame->VipDurationDays() + diffDurationDays);
        if (lotOld) {
            lotOld->SetActive(true);
            lotOld->SetOldPriceAmount(usual);
        }
        if (const Ref<OldPriceRenderer>& frameOld = offerFrame->GetOldPriceRenderer()) {
            frameOld->SetActive(true);
            frameOld->SetOldPriceAmount(usual);
        }
        duration->SetText(days);
        if (const Ref<Label>& info = offerFrame->Info())
            info->SetText(days);
    } else {
        // The lot may still carry the lengthened text from an earlier update, so its old-price
        // label is hidden and its usual duration written back.
        if (lotOld)
            lotOld->SetActive(false);
        duration->SetText(usual);
    }
    // Both branches write the duration label, so it is realigned after either of them.
    vipOfferFrame->RealignDuration();
}

void VipSpecialOffer::SetPrice()
{
    if (!vipOfferFrame)
        return;
    // The offer changes the days and not the price, so the frame copies the price text that the
    // lot already shows. The frame must exist here, as it must for the sticker below.
    if (const Ref<Label>& amount = offerFrame->GetPriceRenderer()->amount)
        amount->SetText(vipOfferFrame->LocalizedPrice()->Text());
}

void VipSpecialOffer::SetOfferSaleSticker()
{
    if (const Ref<SaleSticker>& sticker = offerFrame->GetSaleSticker())
        sticker->SetTextWithFormatString(diffDurationDays, Localizer::GetText("lblFree"));
}

void VipSpecialOffer::BtnBuyClickHandler(Ref<Touchable> button)
{
    // The pressed object is kept for the callback, so the waiting indicator is switched off for
    // the same object it was switched on for.
    const Ref<SceneObject> pressed = &button->Object();
    // Switched on before the purchase starts, so a callback that comes at once still turns it off
    // last.
    splash->SetActiveWaitingIndicator(true, pressed);
    IapManager::Instance()->BuyProductId(
        productId, {this, [this, pressed] { splash->SetActiveWaitingIndicator(false, pressed); }});
}
