/*
 * Fills the frame of an offer on a gold or silver lot and starts its purchase. Initialize stores
 * the product's key, the offer's amount and the end time, and the Set methods then fill the frame
 * from them. The lot's regular data is looked up by that key on each use and not kept here, so a
 * lot that is absent just leaves its part of the frame as it was.
 */
#include "game/bank/offers/BankOffer.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/BankLot.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/products/BankData.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

REGISTER_COMPONENT(BankOffer);

namespace {

// Null for a product that the bank's prices do not list; each caller checks for it.
std::shared_ptr<BankItemPrice> LotOf(const std::string& productId)
{
    const std::shared_ptr<BankItemPrice>* found = BankData::prices.Find(productId);
    return found ? *found : nullptr;
}

} // namespace

void BankOffer::Initialize(std::string productId, const ::Price& offerPrice, double offerEndTime,
                           Ref<SpecialOfferPrefab> frame)
{
    // The fields are stored before the frame is set up, because the methods that fill it read
    // them. Without a frame, only the data is kept.
    corvaneKey = std::move(productId);
    price = offerPrice;
    endTime = offerEndTime;
    offerFrame = frame;
    if (offerFrame)
        InitializeOfferFrame();
}

void BankOffer::DoSubscription()
{
    SpecialOffer::DoSubscription();
    // The sticker's text is built from a localised format, so it has to be made again in the new
    // language. The frame is checked first, since SetOfferSaleSticker uses it unchecked.
    broker->Receive<OnLanguageChangeMessage>().Subscribe({this, [this] {
                                                              if (offerFrame)
                                                                  SetOfferSaleSticker();
                                                          }});
}

bool BankOffer::IsLimited() const
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    // With no profile there is nothing to count against, so the offer is not limited.
    if (!profile)
        return false;
    return price.currency == PriceCurrency::Gold ? profile->IsGoldDiscountLimitReached()
                                                 : profile->IsSilverDiscountLimitReached();
}

void BankOffer::UpdateItem()
{
    // The lot's own view in the bank is set up again before the base class updates the offer.
    if (const std::shared_ptr<BankItemPrice> lot = LotOf(corvaneKey); lot && lot->bankLot)
        lot->bankLot->Init();
    SpecialOffer::UpdateItem();
}

void BankOffer::SetBtn()
{
    if (const Ref<Label>& label = offerFrame->LblBuy())
        label->SetText(PriceLocalizationAgent::GetLocalizedString(corvaneKey, *label));
    // The button is bound even when the frame has no label for the price.
    BindBuyButton();
}

void BankOffer::SetPrice()
{
    // The frame must have a price renderer, while the old price and the label are optional. The
    // old price is the lot's regular amount, set against the larger one of the offer.
    offerFrame->GetPriceRenderer()->SetPrice(price);
    if (const Ref<OldPriceRenderer>& old = offerFrame->GetOldPriceRenderer()) {
        if (const std::shared_ptr<BankItemPrice> lot = LotOf(corvaneKey))
            old->SetOldPrice(lot->FullPrice());
    }
    if (const Ref<Label>& label = offerFrame->LblBuy())
        label->Object().SetActive(true);
}

void BankOffer::SetSprite()
{
    if (const std::shared_ptr<BankItemPrice> lot = LotOf(corvaneKey))
        offerFrame->SprProduct()->SetPicture(lot->SpriteName());
}

void BankOffer::SetOfferSaleSticker()
{
    const Ref<SaleSticker>& sticker = offerFrame->GetSaleSticker();
    const std::shared_ptr<BankItemPrice> lot = LotOf(corvaneKey);
    if (!sticker || !lot)
        return;
    // The sticker shows only the extra: an offer of 1500 on a lot that regularly gives 1000 shows
    // 500.
    sticker->SetTextWithFormatString(MiscTools::GetCultureSpecificFormatOfNumber(price.value - lot->FullPriceValue()),
                                     Localizer::GetText("lblFree"));
}

void BankOffer::BtnBuyClickHandler(Ref<Touchable> button)
{
    // The callback holds the same object, so the indicator is switched off exactly where it was
    // switched on. It is switched on before the purchase starts, so that even an immediate answer
    // finds it already showing.
    const Ref<SceneObject> pressed = &button->Object();
    splash->SetActiveWaitingIndicator(true, pressed);
    IapManager::Instance()->BuyProductId(
        corvaneKey, {this, [this, pressed] { splash->SetActiveWaitingIndicator(false, pressed); }});
}
