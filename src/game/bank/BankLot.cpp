/*
 * Fills the frame of a currency lot from the price table and keeps its amount in step with the
 * running sales. Init looks the product up, sets the parts that stay the same and leaves the
 * changing ones to CorrectionPrice, which a repeating call then runs again. The product id ties
 * everything together: the lot, its offer, its effect and the purchase are all found by it, so it
 * has to be set before Init. A click hands the id to the store manager, and the purchase callback
 * ends the waiting indicator.
 */
#include "game/bank/BankLot.h"

#include "engine/base/Logger.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/Bank.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/offers/BankOffer.h"
#include "game/bank/offers/BankOffersController.h"
#include "game/bank/products/BankData.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/core/tools/WidgetTools.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/layout/HorizontalLayout.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

REGISTER_COMPONENT(BankLot);

namespace {

constexpr float CORRECTION_PERIOD = 2; ///< Seconds between two corrections of the shown amount.

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void BankLot::EffectsDictionaryItem::Describe(Fields& field)
{
    field("ID", ID);
    field("Effect", Effect);
}

// The required parts are used without a null check in the methods below, while the optional ones
// are tested first. A part that becomes optional here needs such tests.
void BankLot::Describe(Fields& field)
{
    BankLotBase::Describe(field);
    field.Required("priceRenderer", priceRenderer);
    field("oldPriceRenderer", oldPriceRenderer);
    field("saleSticker", saleSticker);
    field.Required("localizedPrice", localizedPrice);
    field.Required("mainSprite", mainSprite);
    field("horizontalLayouts", horizontalLayouts);
    field("extraFreeCustomColor", extraFreeCustomColor);
    field("objectsActivatedForGold", objectsActivatedForGold);
    field("objectsActivatedForSilver", objectsActivatedForSilver);
    field("timer", timer);
    field("effects", effects);
    field.Method(BIND(OnClick));
}

void BankLot::Init()
{
    const std::shared_ptr<BankItemPrice>* found = BankData::prices.Find(UnibillerItemId);
    if (!found)
        return;
    const std::shared_ptr<BankItemPrice> lot = *found;
    mainSprite->SetPicture(lot->SpriteName());
    localizedPrice->SetText(PriceLocalizationAgent::GetLocalizedString(UnibillerItemId, *localizedPrice));
    SetAllActive(objectsActivatedForGold, lot->currency == PriceCurrency::Gold);
    SetAllActive(objectsActivatedForSilver, lot->currency == PriceCurrency::Silver);
    if (saleSticker)
        saleSticker->SetActive(false);
    if (oldPriceRenderer)
        oldPriceRenderer->SetActive(false);
    CorrectionPrice(*lot, IsLimitIsReached(*lot));

    // Init may run again on the same frame, and the flag keeps it from starting a second repeating
    // call. The first repeat comes only after a full period, which is why the price is also
    // corrected directly above. The record is looked up anew each time instead of being held.
    if (!streams) {
        streams = true;
        const std::string id = UnibillerItemId;
        CallRepeating(CORRECTION_PERIOD, CORRECTION_PERIOD,
                      {this, [this, id] {
                           if (const std::shared_ptr<BankItemPrice>* record = BankData::prices.Find(id))
                               CorrectionPrice(**record, IsLimitIsReached(**record));
                       }});
    }
    for (const Ref<HorizontalLayout>& layout : horizontalLayouts)
        if (layout)
            layout->Align();
}

// Each currency has its own discount limit. Without a profile the limit counts as not reached, so
// offers are shown.
bool BankLot::IsLimitIsReached(const BankItemPrice& lot) const
{
    if (!profileInfo)
        return false;
    return lot.currency == PriceCurrency::Gold ? profileInfo->IsGoldDiscountLimitReached()
                                               : profileInfo->IsSilverDiscountLimitReached();
}

// Chooses between three looks: no sale of this currency, with the bonus on the sticker; an offer
// for this lot, with the old amount beside the new one; and a sale that leaves this lot out, with
// the full amount alone.
void BankLot::CorrectionPrice(const BankItemPrice& lot, bool limitIsReached)
{
    const Ref<BankOffersController> controller = BankOffersController::Instance();
    const bool currencyOnSale = lot.currency == PriceCurrency::Gold ? BankOffersController::HasGoldSale()
                                                                    : BankOffersController::HasSilverSale();
    // A sale of the other currency alone, also once this currency's own offers are over, leaves this currency's lots
    // as they are without any sale.
    if (!controller || !controller->AnyItemIsOnSale() || !currencyOnSale) {
        priceRenderer->SetPrice(lot.FullPrice());
        if (oldPriceRenderer)
            oldPriceRenderer->SetActive(false);
        if (saleSticker) {
            saleSticker->SetActive(true);
            SetSaleStickerText(lot.ExtraFreeValue());
        }
        return;
    }

    const Ref<BankOffer>* offer = BankOffersController::GetBankOffersByCurrency(lot.currency).Find(UnibillerItemId);
    // An offer with less than 1 remaining already counts as over, even if it is still in the
    // table.
    if (offer && *offer && (*offer)->Remain() >= 1 && !limitIsReached) {
        if (oldPriceRenderer) {
            oldPriceRenderer->SetActive(true);
            oldPriceRenderer->SetOldPrice(lot.FullPrice());
        }
        if (saleSticker)
            saleSticker->SetActive(true);
        priceRenderer->SetPrice((*offer)->Price());
        // The sticker shows only what the sale adds: an offer of 1300 on a lot with a full value
        // of 1000 reads 300.
        SetSaleStickerText((*offer)->Price().value - lot.FullPriceValue());
        return;
    }

    // A sale of this currency runs, but not for this lot or not for this player: its whole amount, without the bonus
    // sticker, which would read as an offer beside the ones that are.
    priceRenderer->SetPrice(lot.FullPrice());
    if (oldPriceRenderer)
        oldPriceRenderer->SetActive(false);
    if (saleSticker)
        saleSticker->SetActive(false);
}

// The colour goes into the text only if the sticker styles inline; otherwise an empty string is
// passed.
void BankLot::SetSaleStickerText(int number)
{
    if (!saleSticker)
        return;
    const std::string color =
        saleSticker->UsesInlineStyling() ? HelpTools::ToInlineColorFormatString(extraFreeCustomColor) : "";
    saleSticker->SetTextWithFormatString(MiscTools::GetCultureSpecificFormatOfNumber(number), color,
                                         Localizer::GetText("lblFree"));
}

// The currency is read from the source's price renderer, so the source must have been filled
// first. The amount, the picture and UnibillerItemId are not taken over, and OnClick and
// ActivateEffects depend on that id.
void BankLot::Copy(const BankLot& source)
{
    localizedPrice->SetText(source.localizedPrice->Text());
    const PriceCurrency currency = source.priceRenderer->GetPrice().currency;
    SetAllActive(objectsActivatedForGold, currency == PriceCurrency::Gold);
    SetAllActive(objectsActivatedForSilver, currency == PriceCurrency::Silver);
}

void BankLot::SetTimerValue(const std::string& text)
{
    if (timer)
        timer->SetText(text);
}

// Stops at the first entry with this id, so a second one for the same product is never lit. It
// only switches effects on.
void BankLot::ActivateEffects()
{
    for (const EffectsDictionaryItem& item : effects) {
        if (item.ID == UnibillerItemId) {
            if (item.Effect)
                item.Effect->SetActive(true);
            return;
        }
    }
}

// A swipe that ends on the button must not start a purchase. The indicator goes on before the
// store is asked, so that OnPurchased can take it off again.
void BankLot::OnClick(Ref<Touchable> clicked)
{
    const Ref<Bank> bank = Bank::Instance();
    if (bank && bank->IsSwiping())
        return;
    if (corvaneSplashScreen)
        corvaneSplashScreen->SetActiveWaitingIndicator(true, Ref(&clicked->Object()));
    if (const Ref<IapManager> iap = IapManager::Instance())
        iap->BuyProductId(UnibillerItemId, {this, [this, clicked] { OnPurchased(clicked); }});
}

void BankLot::OnPurchased(Ref<Touchable>)
{
    if (messageBrokerGlobal)
        messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Buying});
    if (corvaneSplashScreen)
        corvaneSplashScreen->SetActiveWaitingIndicator(false);
}
